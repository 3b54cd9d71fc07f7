#pragma once

#include <array>

namespace engine {

// Watches how long each frame takes to draw and present against the screen's frame
// interval, and tells when drawing keeps falling behind: more than half of the last two
// seconds of frames took longer than the interval, so the screen's frames were missed. A
// few slow frames, such as those that load a room's pictures, never count.
class DrawPace {
public:
    static constexpr int kFrames = 120;

    // True on the frame that completes such a stretch; the watch then starts afresh.
    bool falls_behind(double draw_seconds, double interval_seconds);

private:
    std::array<bool, kFrames> over_{};
    int seen_ = 0;
    int next_ = 0;
    int overs_ = 0;
};

}  // namespace engine
