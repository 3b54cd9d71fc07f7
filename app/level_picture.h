#pragma once

#include <filesystem>
#include <string>

#include "game/level_description.h"

namespace blindspot {

// The whole maze of a level as the game builds it, drawn with the game's own art into a
// PNG: walls, doors, the agent at its spawn, the info point, the exit (shown, though the
// game hides it until the information is taken), hint spots, and every light at its build
// position with its detecting shape outlined (interaction lights too, dark as they are at
// rest), a moving light's run as a line, the beams of the rotating lights as the level
// starts. The level is built in a headless game in a temporary data directory, and drawn
// at half a pixel per world unit.

// False with `error` saying why: no description for the level, or the file cannot be
// written.
bool render_level_picture(int level, const std::filesystem::path& file, std::string& error);
// The same for a level under design, built as the game builds a designed level.
bool render_level_picture(const LevelDescription& level, const std::filesystem::path& file, std::string& error);

}  // namespace blindspot
