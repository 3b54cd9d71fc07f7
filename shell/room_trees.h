#pragma once

#include <memory>

#include "engine/node.h"
#include "state/global_variable_scope.h"

namespace blindspot {

// Each room's object tree is built in one readable place, in its own folder.
std::unique_ptr<engine::Node> build_splash_room(GlobalVariableScope& g);           // shell/splash_room_tree.cpp
std::unique_ptr<engine::Node> build_start_room(GlobalVariableScope& g);            // shell/start_room_tree.cpp
std::unique_ptr<engine::Node> build_lobby_room(GlobalVariableScope& g);            // shell/lobby_room_tree.cpp
std::unique_ptr<engine::Node> build_level_selection_room(GlobalVariableScope& g);  // level_select/level_selection_room_tree.cpp
std::unique_ptr<engine::Node> build_game_room(GlobalVariableScope& g);             // game/game_room_tree.cpp
// Root_Node with the five rooms, the overlay, the camera, the music and the click.
std::unique_ptr<engine::Node> build_root_node(GlobalVariableScope& g);             // shell/root_node_tree.cpp

}  // namespace blindspot
