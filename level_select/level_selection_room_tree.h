#pragma once

#include <memory>

#include "engine/node.h"
#include "state/global_variable_scope.h"

namespace blindspot {

// LevelSelection_room: the map of levels with its scroll buttons, the level panel, the
// how-to-play page and the story.
std::unique_ptr<engine::Node> build_level_selection_room(GlobalVariableScope& g);

}  // namespace blindspot
