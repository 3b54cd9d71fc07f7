#pragma once

#include <memory>

#include "engine/node.h"
#include "state/global_variable_scope.h"

namespace blindspot {

// The whole object tree of the game: Root_Node with every room, put together from the
// builders that each folder keeps beside its behaviours. Only this layer knows them all.
std::unique_ptr<engine::Node> build_game_tree(GlobalVariableScope& g);

}  // namespace blindspot
