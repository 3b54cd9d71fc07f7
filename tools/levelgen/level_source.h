#pragma once

#include <string>

#include "tools/levelgen/candidate.h"

namespace blindspot::levelgen {

// The C++ source of game/levels/level_NN.cpp for a chosen candidate.
std::string level_source(const Candidate& candidate);

}  // namespace blindspot::levelgen
