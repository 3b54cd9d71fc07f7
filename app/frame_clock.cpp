/*
 * Hands out frame lengths: a fixed clock returns the same number at each call, while a wall clock
 * returns the time since its last reading and then moves that reading on.
 */
#include "app/frame_clock.h"

namespace blindspot {

FrameClock::FrameClock(std::optional<double> fixed) : fixed_(fixed), last_(std::chrono::steady_clock::now()) {}

FrameClock FrameClock::fixed(double seconds) { return FrameClock(seconds); }

FrameClock FrameClock::wall() { return FrameClock(std::nullopt); }

double FrameClock::next_delta() {
    if (fixed_) return *fixed_;
    const auto now = std::chrono::steady_clock::now();
    const double delta = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return delta;
}

void FrameClock::restart() { last_ = std::chrono::steady_clock::now(); }

}  // namespace blindspot
