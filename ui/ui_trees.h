#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"
#include "state/global_variable_scope.h"

namespace blindspot {

// Game_room/GameInterface: the HUD (time, pause, the touch controls given), PauseInterface
// and HintInterface.
std::unique_ptr<engine::Node> build_game_interface(GlobalVariableScope& g,
                                                   std::vector<std::unique_ptr<engine::Node>> touch_controls);
// Game_room/LevelAccomplishInterface and Game_room/LevelFailedInterface.
std::unique_ptr<engine::Node> build_level_accomplish_interface(GlobalVariableScope& g);
std::unique_ptr<engine::Node> build_level_failed_interface(GlobalVariableScope& g);

}  // namespace blindspot
