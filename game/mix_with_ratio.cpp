/*
 * Blends two positions or two angles linearly; a ratio outside 0 to 1 goes past the ends.
 */
#include "game/mix_with_ratio.h"

namespace blindspot {

engine::Vec2 position_mix_with_ratio(engine::Vec2 p1, engine::Vec2 p2, double ratio) {
    const auto r = static_cast<float>(ratio);
    return p1 * (1.0f - r) + p2 * r;
}

double rotate_mix_with_ratio(double p1, double p2, double ratio) { return p1 * (1.0 - ratio) + p2 * ratio; }

}  // namespace blindspot
