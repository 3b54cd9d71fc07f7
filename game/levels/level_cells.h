#pragma once

#include "game/level_description.h"

namespace blindspot::levels {

// The centre of cell (c, r) in level coordinates.
constexpr Vec2 cell(int c, int r) {
    return {240.0f + 360.0f * static_cast<float>(c), 240.0f + 360.0f * static_cast<float>(r)};
}

}  // namespace blindspot::levels
