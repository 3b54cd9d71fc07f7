/*
 * Picks the room the program opens with, then steers music, panels and camera by polling the
 * rooms' visibility in every update. No room reports a change here: showing or hiding a room node,
 * together with g.RoomIsSwap, is enough to start or stop its track. The node pointers are looked
 * up once in set_up and used unchecked in update, so set_up has to run first, on a complete tree.
 */
#include "shell/root_node.h"

#include <string>

#include "engine/audio_player.h"

namespace blindspot {

void root_node::set_up() {
    // These paths must match the names given where the trees are built.
    Splash_room = &at("Splash_room");
    Start_room = &at("Start_room");
    Lobby_room = &at("Lobby_room");
    LevelSelection_room = &at("LevelSelection_room");
    Game_room = &at("Game_room");
    view_game = &at("view_game");
    BeginningMusic = &at<engine::AudioPlayer>("GameMusic/BeginningMusic");
    LobbyMusic = &at<engine::AudioPlayer>("GameMusic/LobbyMusic");
    LevelSelectionMusic = &at<engine::AudioPlayer>("GameMusic/LevelSelectionMusic");
    GameMusics = &at<engine::AudioPlayer>("GameMusic/GameMusics");
    ClickSound = &at<engine::AudioPlayer>("ClickSound");
    GamePrivacy = &at("Start_room/GamePrivacy");
    DetailInterface = &at("LevelSelection_room/DetailInterface");
    LevelInterface = &at("LevelSelection_room/LevelInterface");
    PauseInterface = &at("Game_room/GameInterface/PauseInterface");
    MapInterface = &at("Game_room/GameInterface/MapInterface");
    HintInterface = &at("Game_room/GameInterface/HintInterface");
    LevelAccomplishInterface = &at("Game_room/LevelAccomplishInterface");
    LevelFailedInterface = &at("Game_room/LevelFailedInterface");

    // The tree builder leaves the overlay hidden; this is what turns it on.
    at("Swap_animation").set_visible(true);
    if (g.GamePrivacyShown) disable_and_hide_node(*GamePrivacy);
    for (engine::Node* room : {Start_room, Lobby_room, LevelSelection_room, Game_room}) disable_and_hide_node(*room);
    // The splash is skipped only if it has once played to its end and the setting is off. With
    // GameSplashPlayed false it is shown even when GameSplash is false.
    if (g.GameSplashPlayed && !g.GameSplash) {
        disable_and_hide_node(*Splash_room);
        enable_and_show_node(*Start_room);
    } else {
        enable_and_show_node(*Splash_room);
    }
}

void root_node::update(double) {
    ClickSound->set_pitch_scale(g.GameSound);
    // Read before the camera is placed below, but recorded by g.touch only at the end of the
    // update.
    const Vec2 pointer = engine().pointer_world();

    const std::pair<engine::AudioPlayer*, engine::Node*> menu_music[] = {
        {BeginningMusic, Start_room}, {LobbyMusic, Lobby_room}, {LevelSelectionMusic, LevelSelection_room}};
    for (auto [player, room] : menu_music) {
        player->set_pitch_scale(g.GameMusic);
        // A room swap silences the track even while its room is still visible. A track that has
        // run out is started again by the next update.
        if (!room->self_visible() || g.RoomIsSwap) {
            player->stop();
        } else if (!player->is_playing()) {
            player->play();
        }
    }

    GameMusics->set_pitch_scale(g.GameMusic);
    if (!Game_room->self_visible() || g.RoomIsSwap) {
        // A level may be left while paused, so the pause is lifted along with the stop.
        GameMusics->set_paused(false);
        GameMusics->stop();
    } else if (g.LevelPaused) {
        GameMusics->set_paused(true);
    } else {
        GameMusics->set_paused(false);
        if (!GameMusics->is_playing()) GameMusics->play();
    }

    // The game's panels are cleared only while level selection is visible and the game room is
    // not; in the other menus they are left as they are.
    if (!LevelSelection_room->self_visible()) {
        disable_and_hide_node(*DetailInterface);
        disable_and_hide_node(*LevelInterface);
    } else if (!Game_room->self_visible()) {
        for (engine::Node* panel : {PauseInterface, MapInterface, HintInterface, LevelAccomplishInterface,
                                     LevelFailedInterface}) {
            disable_and_hide_node(*panel);
        }
    }

    // With only the game room visible, neither branch runs and the camera is left alone.
    if (Splash_room->self_visible() || Start_room->self_visible() || Lobby_room->self_visible()) {
        view_game->set_position({0.0f, 0.0f});
    } else if (LevelSelection_room->self_visible()) {
        // Centring comes first because it changes CPosition, which the next line applies in the
        // same frame. At kLevelCount there is no next level to centre on.
        if (g.GameNextLevel && g.GameProgress < kLevelCount) centre_map_on_next_level();
        view_game->set_position(g.CPosition);
    }

    g.touch(pointer);
}

void root_node::centre_map_on_next_level() {
    // A progress count read from a damaged file may name no button; then nothing is
    // centred and the flag waits for a sound count.
    if (g.GameProgress < 0) return;
    // Buttons count from 1: a progress of 3 looks for Button_level4.
    engine::Node* button = LevelSelection_room->child("Button_level" + std::to_string(g.GameProgress + 1));
    if (!button) return;
    g.GameLSSelection = button->world_position();
    // Without this the map would jump back to the button, and save, in every frame.
    g.GameNextLevel = false;
    g.SaveLevel();
    g.CPosition = g.GameLSSelection;
}

}  // namespace blindspot
