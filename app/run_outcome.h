#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "state/global_variable_scope.h"

namespace blindspot {

// How a run stands at its end, in one line, for the last comment of a recorded script:
//   accomplished at frame 1712, 27.40 s, 3 stars, state_hash 0123456789abcdef
//   failed at frame 950, 15.80 s, state_hash ...
//   in play at frame 300, 4.50 s, state_hash ...      (a level without an outcome)
//   in Lobby_room at frame 120, state_hash ...        (no level shown)
std::string run_outcome(const GlobalVariableScope& g, const engine::Engine& engine);

// The comment that a recording ends with.
inline constexpr const char* kOutcomeComment = "outcome: ";

// The outcome that a recorded script states in its "# outcome: " comment; nothing, with
// `error` saying why, when the file cannot be read or holds no such comment.
std::optional<std::string> recorded_outcome(const std::filesystem::path& script, std::string& error);

}  // namespace blindspot
