#include "drive/stop_signals.h"

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace blindspot {
namespace {

volatile std::sig_atomic_t caught_signal = 0;

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void note_stop_signal(int number) {
    // A second signal while the first is handled means the user wants out at once.
    if (caught_signal != 0) {
        std::signal(number, SIG_DFL);
        std::raise(number);
        return;
    }
    caught_signal = number;
}

}  // namespace

void StopSignals::install() {
    for (int number : kStopSignals) {
        struct sigaction action {};
        action.sa_handler = note_stop_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(number, &action, nullptr);
    }
}

int StopSignals::caught() { return caught_signal; }

void StopSignals::end_by_caught_signal() {
    const int number = caught_signal;
    // The reports written so far must get out before the signal ends the program.
    std::cout.flush();
    std::cerr.flush();
    std::signal(number, SIG_DFL);
    std::raise(number);
    std::_Exit(128 + number);
}

}  // namespace blindspot
