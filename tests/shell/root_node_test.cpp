/*
 * Checks what holds across rooms: which room opens first, which track plays and at what pitch,
 * where the map is centred after a win, and the upkeep of hidden panels and the pointer position.
 * request_room_swap only begins a transition, so frames must run until RoomIsSwap clears before
 * the new room can be checked. Tests that need particular settings write them before they build
 * the harness, which loads them at its start.
 */
#include <gtest/gtest.h>

#include "drive/harness.h"
#include "engine/audio_player.h"
#include "engine/storage.h"
#include "support/save_bytes.h"
#include "support/temp_dir.h"

using namespace blindspot::testing;

using blindspot::Harness;

namespace {

engine::AudioPlayer& player(Harness& h, const char* path) { return h.engine().root().get<engine::AudioPlayer>(path); }

void write_settings(const TempDir& dir, bool splash, bool splash_played, float sound = 1.0f, float music = 1.0f) {
    const SettingsBytes settings{
        .splash = splash, .sound = sound, .music = music, .splash_played = splash_played};
    dir.write("Settings.data", settings.bytes());
}

std::vector<std::string> shown_rooms(Harness& h) {
    std::vector<std::string> shown;
    // Collects every visible room instead of stopping at the first, so that two rooms shown at
    // once fail the comparison. Other children of the root, such as the music, are passed over by
    // name.
    for (const auto& room : h.engine().root().children()) {
        if (room->name().find("_room") != std::string::npos && room->self_visible()) shown.push_back(room->name());
    }
    return shown;
}

void go(Harness& h, engine::Node* from, engine::Node* to) {
    h.g().request_room_swap(from, to);
    h.finish_room_transition();
}

}  // namespace

TEST(RootNode, TheFirstRoomFollowsTheSplashSettings) {
    struct Case {
        bool splash, played;
        const char* first;
    };
    // Only a splash that is switched off and has been played before is skipped; a first start
    // shows it whatever the switch says.
    for (const Case c : {Case{false, false, "Splash_room"}, Case{false, true, "Start_room"}, Case{true, true, "Splash_room"},
                         Case{true, false, "Splash_room"}}) {
        TempDir dir;
        write_settings(dir, c.splash, c.played);
        Harness h(dir.path());
        EXPECT_EQ(shown_rooms(h), std::vector<std::string>{c.first}) << c.splash << c.played;
        // The music is chosen while a frame runs, so one is needed before asking what plays.
        h.frames(1);
        EXPECT_EQ(player(h, "GameMusic/BeginningMusic").is_playing(), std::string(c.first) == "Start_room");
    }
}

TEST(RootNode, TransitionsSilenceAllMusicAndTheNewRoomsTrackStartsFromTheBeginning) {
    TempDir dir;
    write_settings(dir, false, true);
    Harness h(dir.path());
    h.frames(30);
    auto& beginning = player(h, "GameMusic/BeginningMusic");
    auto& lobby = player(h, "GameMusic/LobbyMusic");
    EXPECT_TRUE(beginning.is_playing());
    h.g().request_room_swap(h.g().rooms().Start_room, h.g().rooms().Lobby_room);
    h.frames(1);
    // The loop ends right after the frame that cleared the flag, so the lobby's track can have
    // advanced by one frame at most. The bound of 1.5 / 60 leaves room for one step of 1 / 60 but
    // not for two.
    while (h.g().RoomIsSwap) {
        EXPECT_FALSE(beginning.is_playing());
        EXPECT_FALSE(lobby.is_playing());
        h.frames(1);
    }
    EXPECT_TRUE(lobby.is_playing());
    EXPECT_LT(lobby.playback_position(), 1.5 / 60) << "it started in the frame the transition ended";
}

TEST(RootNode, AMenuTrackThatEndsStartsAgainInTheNextFrame) {
    TempDir dir;
    write_settings(dir, false, true);
    Harness h(dir.path());
    auto& beginning = player(h, "GameMusic/BeginningMusic");
    h.frames(1);
    const double length = beginning.length();
    ASSERT_GT(length, 0.0) << "the music asset is missing";
    // Steps of a quarter of a second, enough to pass the end by more than one step: a track of 10
    // seconds gets 42 frames, or 10.5 seconds. That leaves a frame for the restart.
    for (int i = 0; i < int(length * 4) + 2; ++i) h.frames(1, 0.25);
    EXPECT_TRUE(beginning.is_playing());
    EXPECT_LT(beginning.playback_position(), length);
}

TEST(RootNode, SettingsBecomePitchScalesAndNoVolume) {
    TempDir dir;
    write_settings(dir, false, true, 0.5f, 0.25f);
    Harness h(dir.path());
    h.frames(1);
    EXPECT_EQ(player(h, "ClickSound").pitch_scale(), 0.5);
    for (const char* track : {"BeginningMusic", "LobbyMusic", "LevelSelectionMusic", "GameMusics"}) {
        EXPECT_EQ(player(h, (std::string("GameMusic/") + track).c_str()).pitch_scale(), 0.25) << track;
    }
    // Changed in the globals while running, without a file, and picked up in the next frame.
    h.g().GameMusic = 0.0;
    h.frames(1);
    auto& beginning = player(h, "GameMusic/BeginningMusic");
    const double held = beginning.playback_position();
    h.frames(10);
    // The player still counts as playing at a pitch scale of 0; only its position stands still.
    EXPECT_TRUE(beginning.is_playing());
    EXPECT_EQ(beginning.playback_position(), held) << "a level of 0 freezes the music silently";
}

TEST(RootNode, TheGameMusicHoldsWhilePausedAndStopsInTransitions) {
    Harness h;
    h.start_level(1);
    auto& music = player(h, "GameMusic/GameMusics");
    h.frames(2);
    h.tap("game_hint_button");
    h.frames(30);
    ASSERT_TRUE(music.is_playing());
    h.g().LevelPaused = true;
    h.frames(1);
    // Taken one frame after the pause was set, so that this frame's own step cannot upset the
    // comparison.
    const double held = music.playback_position();
    h.frames(30);
    EXPECT_EQ(music.playback_position(), held);
    h.g().LevelPaused = false;
    h.frames(30);
    EXPECT_GT(music.playback_position(), held);
    // A swap from a room to itself is still a transition and stops the music. The player must end
    // up stopped and not merely paused, hence both checks.
    h.g().request_room_swap(h.g().rooms().Game_room, h.g().rooms().Game_room);
    h.frames(1);
    EXPECT_FALSE(music.is_playing());
    EXPECT_FALSE(music.paused());
}

TEST(RootNode, AWonLevelCentresTheMapOnTheNextButtonOnceAndSavesIt) {
    Harness h;
    auto& g = h.g();
    // With one level won, the next button is that of level 2. The flag asks for the centring and
    // is cleared by it, which is what makes it happen only once.
    g.GameNextLevel = true;
    g.GameProgress = 1;
    go(h, g.rooms().Splash_room, g.rooms().LevelSelection_room);
    const engine::Vec2 button = h.node("LevelSelection_room/Button_level2").world_position();
    EXPECT_EQ(g.CPosition, button);
    EXPECT_EQ(g.GameLSSelection, button);
    EXPECT_FALSE(g.GameNextLevel);
    // Reads the saved file from the data directory, since the flag in memory says nothing about
    // what was written.
    engine::Storage storage(h.data_dir());
    EXPECT_EQ(storage.read("GameData.data")->at(0), 0) << "the cleared flag was saved";
    EXPECT_EQ(h.engine().view_centre(), g.CPosition);
}

TEST(RootNode, NothingIsCentredOnceAllThirtyAreWon) {
    Harness h;
    auto& g = h.g();
    g.GameNextLevel = true;
    // After level 30 there is no next button, so nothing uses up the flag and it stays set.
    g.GameProgress = 30;
    g.CPosition = {150, 630};
    go(h, g.rooms().Splash_room, g.rooms().LevelSelection_room);
    EXPECT_TRUE(g.GameNextLevel);
}

TEST(RootNode, HiddenRoomsHaveTheirPanelsClearedAndThePointerIsRecorded) {
    Harness h;
    auto& g = h.g();
    go(h, g.rooms().Splash_room, g.rooms().LevelSelection_room);
    // This panel belongs to the game room, which is hidden while the map is shown. It is opened by
    // hand, and a single frame has to close it again.
    auto& pause = h.node("Game_room/GameInterface/PauseInterface");
    pause.set_suspended(false);
    pause.set_visible(true);
    h.press({700, 300});
    h.frames(1);
    EXPECT_FALSE(pause.self_visible());
    // The pointer is recorded in world units, relative to the camera: the press at (700, 300) lies
    // 100 right of and 30 below the view's centre at (600, 270).
    EXPECT_NEAR(g.TouchPosition.x, g.CPosition.x + 100.0f, 1e-3);
    EXPECT_NEAR(g.TouchPosition.y, g.CPosition.y + 30.0f, 1e-3);
}
