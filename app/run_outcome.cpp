/*
 * Writes the one-line summary of how a run stands, and reads such a line back from a recorded
 * script. The summary is chosen first by whether the game room is visible, then by the player's
 * game status, and it ends with the state hash in each case.
 */
#include "app/run_outcome.h"

#include <cstdio>
#include <fstream>

#include "drive/state_hash.h"

namespace blindspot {
namespace {

std::string seconds(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", t);
    return text;
}

}  // namespace

std::string run_outcome(const GlobalVariableScope& g, const engine::Engine& engine) {
    const std::string frame = " at frame " + std::to_string(engine.frames_run()) + ", ";
    const std::string hash = "state_hash " + hash_text(state_hash(g));
    const auto& rooms = g.rooms();
    if (!rooms.Game_room->self_visible()) {
        std::string shown = "no room";
        // With several rooms visible, the last one in this list is named.
        for (const engine::Node* room : {rooms.Splash_room, rooms.Start_room, rooms.Lobby_room, rooms.LevelSelection_room}) {
            if (room->self_visible()) shown = room->name();
        }
        return "in " + shown + frame + hash;
    }
    const std::string clock = seconds(g.PlayerConsumedTime) + ", ";
    if (g.PlayerGameStatus == GlobalVariableScope::PlayerGameStatusCompleted) {
        // The stars come from the slot of the level selected in LSSLevel.
        const std::int64_t stars = g.GameLSStar[GlobalVariableScope::level_index(g.LSSLevel)];
        return "accomplished" + frame + clock + std::to_string(stars) + (stars == 1 ? " star, " : " stars, ") + hash;
    }
    if (g.PlayerGameStatus == GlobalVariableScope::PlayerGameStatusFailed) return "failed" + frame + clock + hash;
    return "in play" + frame + clock + hash;
}

std::optional<std::string> recorded_outcome(const std::filesystem::path& script, std::string& error) {
    std::ifstream in(script);
    if (!in) {
        error = script.string() + ": cannot be read";
        return std::nullopt;
    }
    const std::string marker = std::string("# ") + kOutcomeComment;
    std::optional<std::string> outcome;
    for (std::string line; std::getline(in, line);) {
        // rfind with position 0 matches only at the start of the line. Later matches overwrite
        // earlier ones, so the last outcome comment counts.
        if (line.rfind(marker, 0) == 0) outcome = line.substr(marker.size());
    }
    // On success error is left as it was.
    if (!outcome) error = script.string() + ": no '" + marker + "' line";
    return outcome;
}

}  // namespace blindspot
