#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/level_file.h"

namespace blindspot {

// Reads a level's text file (game/levels/README.md). For bad text it gives nothing, and
// `error` says on which line and what is wrong ("line 12: ...").
std::optional<LevelFile> parse_level_text(std::string_view text, std::string& error);

}  // namespace blindspot
