#pragma once

#include <string>

#include "drive/harness.h"
#include "engine/audio_player.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/storage.h"
#include "support/save_bytes.h"
#include "support/temp_dir.h"

// Shared by the menu rooms' tests.
namespace blindspot::testing {

using blindspot::Harness;

// Settings that open on the start screen, with the splash already seen.
inline void write_settings(const TempDir& dir, double sound = 1.0, double music = 1.0) {
    const SettingsBytes settings{.sound = static_cast<float>(sound), .music = static_cast<float>(music)};
    dir.write("Settings.data", settings.bytes());
}

inline engine::Node* shown_room(Harness& h) {
    const auto& r = h.g().rooms();
    for (engine::Node* room : {r.Splash_room, r.Start_room, r.Lobby_room, r.LevelSelection_room, r.Game_room}) {
        if (room->self_visible()) return room;
    }
    return nullptr;
}

inline std::string shown_room_name(Harness& h) {
    engine::Node* room = shown_room(h);
    return room ? room->name() : "none";
}

// A real transition from the room shown now into `room`, run to its end.
inline void enter(Harness& h, engine::Node* room) {
    h.g().request_room_swap(shown_room(h), room);
    h.finish_room_transition();
}

// The level map after the opening story has been closed by touch.
inline void enter_map_past_story(Harness& h) {
    enter(h, h.g().rooms().LevelSelection_room);
    if (h.g().LSStatus == GlobalVariableScope::LSStory) h.tap("story_button");
}

inline engine::Sprite& sprite(Harness& h, const std::string& path) { return h.node(path).get<engine::Sprite>(""); }
inline std::string text(Harness& h, const std::string& path) { return h.node(path).get<engine::Label>("").text(); }
inline engine::AudioPlayer& click(Harness& h) { return h.node("ClickSound").get<engine::AudioPlayer>(""); }
inline bool shown(Harness& h, const std::string& path) { return h.node(path).is_shown(); }
inline bool running(Harness& h, const std::string& path) { return h.node(path).is_running(); }

// Presses a world position (the camera's view) with `finger`, without releasing it.
inline void press_world(Harness& h, engine::Vec2 world, int finger = 0) {
    h.press(h.engine().world_to_view(world), finger);
}

}  // namespace blindspot::testing
