/*
 * Keeps the last 120 frames' verdicts in a ring with a running count, so each call costs the same
 * small work.
 */
#include "engine/draw_pace.h"

#include <cmath>

namespace engine {

bool DrawPace::falls_behind(double draw_seconds, double interval_seconds) {
    if (!std::isfinite(draw_seconds) || !std::isfinite(interval_seconds) || interval_seconds <= 0.0) return false;
    const bool over = draw_seconds > interval_seconds;
    if (seen_ == kFrames) {
        overs_ -= over_[next_];
    } else {
        ++seen_;
    }
    over_[next_] = over;
    overs_ += over;
    next_ = (next_ + 1) % kFrames;
    // Sixty slow frames of 120 are not enough; 61 are.
    if (seen_ < kFrames || overs_ * 2 <= kFrames) return false;
    *this = DrawPace{};
    return true;
}

}  // namespace engine
