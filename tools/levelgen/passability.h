#pragma once

#include "game/level_description.h"

namespace blindspot::levelgen {

// Whether a body with some room to spare can still reach every cell and pass every open
// passage once the static lights stand: they may narrow the way but never close it.
bool statics_leave_way(const LevelDescription& level);

}  // namespace blindspot::levelgen
