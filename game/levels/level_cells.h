#pragma once

#include "game/level_description.h"
#include "game/maze_geometry.h"

namespace blindspot::levels {

// The centre of cell (c, r) in level coordinates.
constexpr Vec2 cell(int c, int r) { return maze::cell_centre(c, r); }

}  // namespace blindspot::levels
