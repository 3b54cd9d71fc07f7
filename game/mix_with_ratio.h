#pragma once

#include "engine/geometry.h"

namespace blindspot {

// p1 × (1 − ratio) + p2 × ratio. The ratio is not clamped.
engine::Vec2 position_mix_with_ratio(engine::Vec2 p1, engine::Vec2 p2, double ratio);
// The same for angles in radians, mixed as plain numbers: no wrapping, so a turn from 0
// to 2π goes the whole way round.
double rotate_mix_with_ratio(double p1, double p2, double ratio);

}  // namespace blindspot
