#pragma once

#include <memory>

#include "engine/node.h"
#include "state/global_variable_scope.h"

namespace blindspot {

// The trees of the shell's rooms, each built in one readable place beside its room.
std::unique_ptr<engine::Node> build_splash_room(GlobalVariableScope& g);  // shell/splash_room_tree.cpp
std::unique_ptr<engine::Node> build_start_room(GlobalVariableScope& g);   // shell/start_room_tree.cpp
std::unique_ptr<engine::Node> build_lobby_room(GlobalVariableScope& g);   // shell/lobby_room_tree.cpp

// The five rooms that Root_Node holds, in its order.
struct RootRooms {
    std::unique_ptr<engine::Node> splash;
    std::unique_ptr<engine::Node> start;
    std::unique_ptr<engine::Node> lobby;
    std::unique_ptr<engine::Node> level_selection;
    std::unique_ptr<engine::Node> game;
};
// Root_Node with the rooms, the overlay, the camera, the music and the click.
std::unique_ptr<engine::Node> build_root_node(GlobalVariableScope& g, RootRooms rooms);  // shell/root_node_tree.cpp

}  // namespace blindspot
