#pragma once

#include <cstdint>

#include "game/level_description.h"

namespace blindspot {

// The description of level `level`, or null for any number outside 1 to 30.
const LevelDescription* level_description(std::int64_t level);

}  // namespace blindspot
