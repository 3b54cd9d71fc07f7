#pragma once

#include <string>

#include "tools/levelgen/candidate.h"

namespace blindspot::levelgen {

// The maze as text: walls, the special cells, the way and the lights, with a legend.
std::string ascii_map(const Candidate& candidate);

}  // namespace blindspot::levelgen
