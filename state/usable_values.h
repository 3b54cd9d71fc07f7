#pragma once

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"

namespace blindspot {

// Values loaded from a save file are kept as read, but one that cannot be used (a NaN
// or an infinity from a damaged file) is replaced where it is used: every comparison with
// a NaN is false, so no clamp or snap would ever bring it back.

inline bool is_finite(engine::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// A level map view centre, or the map's start when the saved one is not a place.
inline engine::Vec2 usable_map_centre(engine::Vec2 saved) {
    return is_finite(saved) ? saved : engine::Vec2{150.0f, 630.0f};
}

// A sound or music level within 0 to 1; a NaN counts as silence.
inline double usable_level(double level) { return std::isfinite(level) ? std::clamp(level, 0.0, 1.0) : 0.0; }

}  // namespace blindspot
