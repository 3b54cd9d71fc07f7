#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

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

// A play drawn over the maze: the agent's path, frame by frame in level coordinates, and
// for each of the room's lights whether it came into play.
struct RouteOverlay {
    std::vector<Vec2> path;
    std::vector<std::uint8_t> in_play;
};

// The same for a level under design, built as the game builds a designed level; with a
// route, its path is drawn, the lights in play ringed and the info point and exit marked.
bool render_level_picture(const LevelDescription& level, const std::filesystem::path& file, std::string& error,
                          const RouteOverlay* route = nullptr);

}  // namespace blindspot
