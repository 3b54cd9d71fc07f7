#pragma once

#include <memory>

#include "engine/node.h"
#include "state/global_variable_scope.h"

namespace blindspot {

// The trees that Game_room holds from the folders above it, in the room's order.
struct GameRoomParts {
    std::unique_ptr<engine::Node> player;
    std::unique_ptr<engine::Node> game_interface;
    std::unique_ptr<engine::Node> level_accomplish_interface;
    std::unique_ptr<engine::Node> level_failed_interface;
};

// Game_room: the parts, the mission pointer, the capture highlight and the objectives'
// sounds.
std::unique_ptr<engine::Node> build_game_room(GlobalVariableScope& g, GameRoomParts parts);

}  // namespace blindspot
