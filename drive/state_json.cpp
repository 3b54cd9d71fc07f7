/*
 * Writes the game state as one JSON object ending in a newline. The shared field visitor supplies
 * names and values, and a compile-time choice by field type picks how each is written; facts about
 * the run follow.
 */
#include "drive/state_json.h"

#include <type_traits>

#include "drive/json_writer.h"
#include "drive/state_fields.h"
#include "drive/state_hash.h"

namespace blindspot {

std::string state_json(const GlobalVariableScope& g, const engine::Engine& engine, const std::filesystem::path& data_dir) {
    JsonWriter json;
    json.begin_object();
    visit_state_fields(g, [&json](const char* name, const auto& value) {
        using T = std::decay_t<decltype(value)>;
        json.key(name);
        // Node pointers are written by name, since an address would change from run to run.
        if constexpr (std::is_pointer_v<T>) {
            if (value) {
                json.value(value->name());
            } else {
                json.null();
            }
        } else if constexpr (std::is_same_v<T, PerLevel<std::int64_t>> || std::is_same_v<T, PerLevel<double>>) {
            json.array(value);
        } else {
            json.value(value);
        }
    });
    std::vector<std::string> shown;
    const auto& r = g.rooms();
    for (const engine::Node* room : {r.Splash_room, r.Start_room, r.Lobby_room, r.LevelSelection_room, r.Game_room}) {
        // Tests the room's own visibility flag; a room that is not set is skipped.
        if (room && room->self_visible()) shown.push_back(room->name());
    }
    json.key("shown_rooms").array(shown);
    json.member("frame", static_cast<std::int64_t>(engine.frames_run()));
    // Written as text because many JSON readers hold numbers as doubles, which are exact only up
    // to 2^53.
    json.member("state_hash", hash_text(state_hash(g)));
    json.member("data_dir", data_dir.string());
    json.end_object();
    return json.text() + "\n";
}

}  // namespace blindspot
