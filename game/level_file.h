#pragma once

#include <string>
#include <vector>

#include "game/level_description.h"

namespace blindspot {

// A level as its text file holds it: the description the game builds, and the notes that
// only a reader of the file sees.
struct LevelFile {
    LevelDescription description;
    std::string origin;                    // who made the level and how: the first line's comment
    std::vector<std::string> light_notes;  // per light, the comment at the end of its line ("" for none)
    bool operator==(const LevelFile&) const = default;
};

}  // namespace blindspot
