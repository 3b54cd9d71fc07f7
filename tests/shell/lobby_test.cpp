/*
 * Drives the lobby by touch and checks its panels, switches, sliders and start button against the
 * state in the globals, what is shown on screen and, for settings, what reached Settings.data. The
 * fixture writes the settings, starts the harness and enters the lobby through a real transition,
 * in that order. The test of the knobs at rest builds a harness for each case instead, because the
 * levels it checks are loaded from the file.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "shell/menu_support.h"

using blindspot::GlobalVariableScope;
using namespace blindspot::testing;

namespace {

constexpr const char* kSettingsPanel = "Lobby_room/LobbySettingsInterface";
constexpr const char* kRightsPanel = "Lobby_room/LobbyCopyrightInterface";

class Lobby : public ::testing::Test {
protected:
    Lobby() {
        write_settings(dir);
        h = std::make_unique<Harness>(dir.path());
        enter(*h, h->g().rooms().Lobby_room);
    }

    // Reads the file afresh on each call, so it sees what has been saved and not what is in
    // memory. The floats start at offsets 2 and 6, which are not aligned for a float, hence the
    // memcpy. The file must hold at least four bytes from `offset` on.
    float settings_float(std::size_t offset) {
        const auto bytes = dir.read("Settings.data");
        float value = 0.0f;
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    }

    TempDir dir;
    // Held by pointer because it can be built only after the settings are in `dir`. Declared after
    // `dir`, it is destroyed first, while the directory still exists.
    std::unique_ptr<Harness> h;
};

}  // namespace

TEST_F(Lobby, EachPanelOpensAndClosesOnlyFromItsOwnState) {
    struct Step {
        const char* tap;
        std::int64_t status;
        bool settings_open;
        bool rights_open;
    };
    // Open panels do not keep touches from the buttons beneath: those check the state.
    const Step steps[] = {
        {"lobby_settings", GlobalVariableScope::LobbySetting, true, false},
        {"lobby_copy_right", GlobalVariableScope::LobbySetting, true, false},
        {"lobby_start", GlobalVariableScope::LobbySetting, true, false},
        {"lobby_settings", GlobalVariableScope::LobbySetting, true, false},
        {"right_corner_button", GlobalVariableScope::LobbyMain, false, false},
        {"lobby_copy_right", GlobalVariableScope::LobbyCopyRight, false, true},
        {"lobby_settings", GlobalVariableScope::LobbyCopyRight, false, true},
        {"right_corner_button2", GlobalVariableScope::LobbyMain, false, false},
        {"lobby_settings", GlobalVariableScope::LobbySetting, true, false},
    };
    // Each step starts from the state the last one left, so the order of the table is part of the
    // test. Tapping lobby_start with the settings open, for example, must neither change the
    // status nor begin a room swap.
    for (const Step& s : steps) {
        h->tap(s.tap);
        EXPECT_EQ(h->g().LobbyStatus, s.status) << s.tap;
        EXPECT_EQ(shown(*h, kSettingsPanel), s.settings_open) << s.tap;
        EXPECT_EQ(shown(*h, kRightsPanel), s.rights_open) << s.tap;
        EXPECT_FALSE(h->g().RoomIsSwap) << s.tap;
        for (const char* button : {"StartButton", "SettingsButton", "CopyrightButton"}) {
            EXPECT_EQ(sprite(*h, std::string("Lobby_room/") + button + "/BaseButton").frame(), 0) << s.tap;
        }
    }
    // The finger that closed the settings panel let go while it hid, so it opens at rest.
    EXPECT_EQ(sprite(*h, std::string(kSettingsPanel) + "/CloseButton/BaseButton").frame(), 0);
}

TEST_F(Lobby, EachSwitchPressInvertsItsSettingOnceAndSavesIt) {
    struct Case {
        const char* behaviour;
        const char* on_mark;
        // A pointer to a member lets one loop read either setting from the globals.
        bool GlobalVariableScope::*setting;
        std::size_t byte;
    };
    const Case cases[] = {
        {"game_splash_button", "SplashSwitch/Button", &GlobalVariableScope::GameSplash, 0},
        {"game_effect_button", "EffectSwitch/Button", &GlobalVariableScope::GameElement, 1},
    };
    h->tap("lobby_settings");
    for (const Case& c : cases) {
        const std::string mark = std::string(kSettingsPanel) + "/" + c.on_mark;
        // Two presses cover both directions whatever the starting value, and leave the setting as
        // it was. If it was on, the first press must save 0 and hide the mark, and the second must
        // save 1 and show it again.
        for (int press = 0; press < 2; ++press) {
            const bool before = h->g().*c.setting;
            h->tap(c.behaviour);
            EXPECT_EQ(h->g().*c.setting, !before) << c.behaviour;
            EXPECT_EQ(dir.read("Settings.data").at(c.byte), before ? 0 : 1) << c.behaviour;
            EXPECT_EQ(h->node(mark).opacity(), before ? 0.0f : 1.0f) << c.behaviour;
        }
    }
}

TEST_F(Lobby, ASliderFollowsTheFingerClampedToItsEndsAndSavesEveryFrame) {
    struct Case {
        const char* behaviour;
        const char* knob;
        double GlobalVariableScope::*level;
        std::size_t offset;
    };
    const Case sliders[] = {
        {"game_sound_bar", "SoundSlider/MoveButton", &GlobalVariableScope::GameSound, 2},
        {"game_music_bar", "MusicSlider/MoveButton", &GlobalVariableScope::GameMusic, 6},
    };
    // The level is the finger's distance from the left end at x = 15 over the length of 330: at
    // 97.5 that is 82.5 / 330 = 0.25. Positions beyond the ends, such as -500 and 590, give 0 and
    // 1.
    struct Drag {
        float world_x;
        double level;
    };
    // The sliders are centred at world x 180 and 330 long; the lobby's camera is at 0.
    const Drag drags[] = {{15.0f, 0.0}, {-500.0f, 0.0}, {97.5f, 0.25}, {180.0f, 0.5}, {345.0f, 1.0}, {590.0f, 1.0}};
    h->tap("lobby_settings");
    for (const Case& c : sliders) {
        const std::string knob = std::string(kSettingsPanel) + "/" + c.knob;
        // One press holds the knob through all the drags, including those far past the ends of the
        // track.
        h->press(h->target_centre(c.behaviour));
        for (const Drag& d : drags) {
            h->move(h->engine().world_to_view({d.world_x, 0.0f}));
            h->frames(1);
            // The expected levels are 0, 0.25, 0.5 and 1, which a float and a double both hold
            // exactly, so they can be compared without a tolerance.
            EXPECT_EQ(h->g().*c.level, d.level) << c.behaviour << " at " << d.world_x;
            EXPECT_EQ(settings_float(c.offset), static_cast<float>(d.level)) << c.behaviour;
            EXPECT_NEAR(h->node(knob).world_position().x, 15.0f + 330.0f * d.level, 1e-3) << "under the finger";
        }
        EXPECT_EQ(sprite(*h, knob).frame(), 1);
        // Ends away from the last drag's position, so that the check after the release shows the
        // knob staying where it was let go.
        h->move(h->engine().world_to_view({97.5f, 0.0f}));
        h->frames(1);
        h->release();
        h->frames(2);
        EXPECT_EQ(sprite(*h, knob).frame(), 0);
        EXPECT_NEAR(h->node(knob).world_position().x, 97.5f, 1e-3) << "the knob rests where it was let go";
    }
    // Both sliders were left at x = 97.5, that is at 0.25. The sound level sets the pitch scale of
    // the click, and the music level that of the lobby's track.
    EXPECT_EQ(click(*h).pitch_scale(), 0.25);
    EXPECT_EQ(h->node("GameMusic/LobbyMusic").get<engine::AudioPlayer>("").pitch_scale(), 0.25);
}

TEST(LobbySliders, AtRestTheKnobsShowTheLoadedLevelsAndStayOnTheirTracks) {
    struct Case {
        float sound, music;
        float sound_x, music_x;  // knob world x
    };
    const Case cases[] = {
        {0.25f, 0.75f, 97.5f, 262.5f},
        {1.0f, 0.0f, 345.0f, 15.0f},
        {3.0f, -2.0f, 345.0f, 15.0f},                                    // hand-edited file
        {std::numeric_limits<float>::quiet_NaN(), 0.5f, 15.0f, 180.0f},  // not a number
    };
    // Out-of-range levels must land on the nearer end of the track: 3.0 at 15 + 330 = 345 and -2.0
    // at 15. NaN fails every ordered comparison, so a clamp made of plain comparisons can let it
    // through; here it has to show as 0, with the knob at 15.
    for (const Case& c : cases) {
        TempDir dir;
        write_settings(dir, c.sound, c.music);
        Harness h(dir.path());
        enter(h, h.g().rooms().Lobby_room);
        h.tap("lobby_settings");
        EXPECT_NEAR(h.node(std::string(kSettingsPanel) + "/SoundSlider/MoveButton").world_position().x, c.sound_x, 1e-3);
        EXPECT_NEAR(h.node(std::string(kSettingsPanel) + "/MusicSlider/MoveButton").world_position().x, c.music_x, 1e-3);
    }
}

TEST_F(Lobby, StartReloadsTheProgressFromTheFileAndLeadsToTheMap) {
    // Set in memory only, so the zeros after the tap show that the progress was loaded again.
    h->g().GameProgress = 7;
    h->g().GameLevelUnlock[3] = 2;
    h->tap("lobby_start");
    EXPECT_EQ(h->g().GameProgress, 0);
    EXPECT_EQ(h->g().GameLevelUnlock[3], 0);
    EXPECT_TRUE(h->g().RoomIsSwap);
    EXPECT_EQ(h->g().RoomSwapDestination, h->g().rooms().LevelSelection_room);
    EXPECT_TRUE(click(*h).is_playing());
    // The tap only starts the swap; the map is shown once the transition has had its frames.
    h->frames(40);
    EXPECT_EQ(shown_room_name(*h), "LevelSelection_room");
    EXPECT_EQ(h->g().LobbyStatus, GlobalVariableScope::LobbyMain);
}
