#pragma once

#include "game/level_description.h"

// One function per level, each in a file of its own; the catalogue lists them in order.
namespace blindspot::levels {

LevelDescription level_01();

}  // namespace blindspot::levels
