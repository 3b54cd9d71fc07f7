#pragma once

#include <stdexcept>

namespace blindspot {

// SIGINT, SIGTERM, SIGHUP and SIGQUIT end a run as its last frame would: the frame in
// flight finishes, the recording and the state are written, then the program ends with
// the signal's own status. Until installed, the signals keep their default action.
class StopSignals {
public:
    static void install();
    // The signal that asked the run to stop, or 0.
    static int caught();
    // Ends the program as the caught signal would have at once.
    [[noreturn]] static void end_by_caught_signal();
};

// Thrown by the harness before a frame once a stop signal has come, so that a run that
// plays frames in loops of its own (the bot) stops at the next frame and unwinds, taking
// its temporary folders with it.
class RunStopped : public std::runtime_error {
public:
    RunStopped() : std::runtime_error("stopped by a signal") {}
};

}  // namespace blindspot
