#pragma once

#include <chrono>
#include <optional>

namespace blindspot {

// The length of each frame: fixed, for a run that must replay exactly, or the time that
// really passed since the last frame.
class FrameClock {
public:
    static FrameClock fixed(double seconds);
    // Measures from now.
    static FrameClock wall();

    double next_delta();
    // Measures afresh from now: time spent asleep belongs to no frame.
    void restart();

private:
    explicit FrameClock(std::optional<double> fixed);

    std::optional<double> fixed_;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace blindspot
