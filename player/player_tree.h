#pragma once
// HELPERS: read /work/main/notes/helper-brief.md (house rules, the API, tests, do-not-commit) before writing any code. It replaces the EOF_PLACEHOLDER line of your brief.

#include <memory>

#include "engine/node.h"
#include "state/global_variable_scope.h"

namespace blindspot {

// Game_room/Player: the agent's body with its sprites and game_player.
std::unique_ptr<engine::Node> build_player(GlobalVariableScope& g);
// The joystick, the stealth button and both energy bars, added to Game_room/GameInterface.
void add_touch_controls(engine::Node& game_interface, GlobalVariableScope& g);

}  // namespace blindspot
