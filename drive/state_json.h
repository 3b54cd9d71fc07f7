#pragma once

#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "state/global_variable_scope.h"

namespace blindspot {

// Every field of the game state under its own name, plus "shown_rooms", "frame",
// "state_hash" and "data_dir", as one JSON object.
std::string state_json(const GlobalVariableScope& g, const engine::Engine& engine, const std::filesystem::path& data_dir);

}  // namespace blindspot
