#pragma once

#include <string_view>

#include "engine/engine.h"

namespace blindspot {

// A touch target: an object path below Root_Node, or a behaviour name (the first touch
// button in tree order that carries it).
engine::Node* find_target(engine::Engine& engine, std::string_view target);
// The centre of the target's touch area in view coordinates. Throws std::runtime_error
// naming the target when it is missing, not a touch button, or not in view.
engine::Vec2 target_centre(engine::Engine& engine, std::string_view target);

}  // namespace blindspot
