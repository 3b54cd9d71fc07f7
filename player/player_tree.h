#pragma once

#include <memory>

#include "engine/node.h"
#include "state/global_variable_scope.h"

namespace blindspot {

// Game_room/Player: the agent's body with its sprites and game_player.
std::unique_ptr<engine::Node> build_player(GlobalVariableScope& g);
// The joystick, the stealth button and both energy bars, added to Game_room/GameInterface.
void add_touch_controls(engine::Node& game_interface, GlobalVariableScope& g);

}  // namespace blindspot
