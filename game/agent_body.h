#pragma once

#include "engine/node.h"

namespace blindspot {

// Sensors count only the agent, Root_Node/Game_room/Player; walls and other bodies are
// ignored.
inline bool is_agent_body(const engine::Node& body) {
    return body.name() == "Player" && body.parent() && body.parent()->name() == "Game_room";
}

}  // namespace blindspot
