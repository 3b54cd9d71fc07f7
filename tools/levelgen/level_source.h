#pragma once

#include <string>

#include "game/level_file.h"
#include "tools/levelgen/candidate.h"

namespace blindspot::levelgen {

// The text of game/levels/level_NN.txt, in the one form that the game's parser reads back
// as the same file (game/levels/README.md).
std::string level_text(const LevelFile& file);

// A chosen candidate as its file: its description, its seed and what each light guards.
LevelFile level_file(const Candidate& candidate);

// level_text(level_file(candidate)).
std::string level_source(const Candidate& candidate);

}  // namespace blindspot::levelgen
