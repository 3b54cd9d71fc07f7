#pragma once

#include <span>
#include <string_view>

namespace blindspot {

struct EmbeddedLevelText {
    std::string_view name;  // its file's name, such as "level_05.txt"
    std::string_view text;
};

// The files game/levels/level_*.txt in the order of their names, built into the program
// (cmake/embedded_levels.cmake writes the definition).
std::span<const EmbeddedLevelText> embedded_level_texts();

}  // namespace blindspot
