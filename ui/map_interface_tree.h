#pragma once

#include <memory>

#include "engine/node.h"
#include "state/global_variable_scope.h"

namespace blindspot {

// The pause panel's map button, at the card's upper right.
void add_map_button(engine::Node& pause_panel, GlobalVariableScope& g);
// Game_room/GameInterface/MapInterface: the map of the whole maze over the level, with
// its close button where the pause button stands; built closed, as every panel.
std::unique_ptr<engine::Node> build_map_interface(GlobalVariableScope& g);

}  // namespace blindspot
