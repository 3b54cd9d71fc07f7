#pragma once

#include <string>

#include "game/level_description.h"

namespace blindspot {

// A level description as one JSON object, as a fresh game would build it (with all its
// hint spots): positions in level coordinates, blocks as [top, bottom, left, right] in
// the order of the add_block calls, door rotations in radians as handed to add_door,
// every other angle in degrees, lights in builder order.
std::string level_json(const LevelDescription& level);

}  // namespace blindspot
