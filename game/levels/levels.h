#pragma once

#include "game/level_description.h"

// One function per level, each in a file of its own; the catalogue lists them in order.
namespace blindspot::levels {

LevelDescription level_01();
LevelDescription level_02();
LevelDescription level_03();
LevelDescription level_04();
LevelDescription level_05();
LevelDescription level_06();
LevelDescription level_07();
LevelDescription level_08();
LevelDescription level_09();
LevelDescription level_10();
LevelDescription level_11();
LevelDescription level_12();
LevelDescription level_13();
LevelDescription level_14();
LevelDescription level_15();
LevelDescription level_16();
LevelDescription level_17();
LevelDescription level_18();
LevelDescription level_19();
LevelDescription level_20();
LevelDescription level_21();
LevelDescription level_22();
LevelDescription level_23();
LevelDescription level_24();
LevelDescription level_25();
LevelDescription level_26();
LevelDescription level_27();
LevelDescription level_28();
LevelDescription level_29();
LevelDescription level_30();

}  // namespace blindspot::levels
