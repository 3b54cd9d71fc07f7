#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"
#include "state/global_variable_scope.h"

namespace blindspot {

// Game_room/Player: the agent's body with its sprites and game_player.
std::unique_ptr<engine::Node> build_player(GlobalVariableScope& g);
// The joystick, the stealth button, the fade of the controls and both energy bars with their
// captions, in the order Game_room/GameInterface holds them.
std::vector<std::unique_ptr<engine::Node>> build_touch_controls(GlobalVariableScope& g);

}  // namespace blindspot
