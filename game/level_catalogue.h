#pragma once

#include <cstdint>

#include "game/level_description.h"

namespace blindspot {

// The description of level `level`, or null for a level that has none (any number
// outside 1 to 30, and the levels not written yet).
const LevelDescription* level_description(std::int64_t level);

}  // namespace blindspot
