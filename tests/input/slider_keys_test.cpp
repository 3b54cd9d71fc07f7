#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>

#include "drive/harness.h"
#include "engine/audio_player.h"
#include "engine/sprite.h"
#include "input/pad_controls.h"
#include "shell/menu_support.h"
#include "support/control_names.h"
#include "support/program_run.h"

using namespace blindspot::testing;

namespace {

using blindspot::GlobalVariableScope;
using blindspot::Harness;
using blindspot::PadControls;
using engine::KeyEvent;
using Source = KeyEvent::Source;


// A slider as keys reach it: the room or panel it is on, the key presses from there to
// its focus, its knob, and what it sets.
struct Slider {
    const char* label;
    bool in_pause_panel;
    const char* path;
    const char* knob;
    double GlobalVariableScope::*level;
    // The player whose pitch follows the level.
    const char* player;
    // From the panel's first focus: how many times down (else up) reaches the slider.
    int steps_down;
};
const Slider kSliders[] = {
    {"lobby sound", false, "Lobby_room/LobbySettingsInterface/SoundSlider", "MoveButton",
     &GlobalVariableScope::GameSound, "ClickSound", 1},
    {"lobby music", false, "Lobby_room/LobbySettingsInterface/MusicSlider", "MoveButton",
     &GlobalVariableScope::GameMusic, "GameMusic/LobbyMusic", 2},
    {"pause sound", true, "Game_room/GameInterface/PauseInterface/SoundBar", "Button", &GlobalVariableScope::GameSound,
     "ClickSound", -2},
    {"pause music", true, "Game_room/GameInterface/PauseInterface/MusicBar", "Button", &GlobalVariableScope::GameMusic,
     "GameMusic/GameMusics", -1},
};

class SliderKeys : public ::testing::Test {
protected:
    void open(const Slider& slider, const ControlNames& keys, double sound, double music) {
        dir = std::make_unique<TempDir>();
        write_settings(*dir, sound, music);
        harness = std::make_unique<Harness>(dir->path());
        pad = {};
        if (slider.in_pause_panel) {
            h().start_level(1);
            h().frames(2);
            tap(keys.source, keys.confirm);  // closes level 1's first hint
            tap(keys.source, keys.back);     // pauses
            ASSERT_TRUE(h().node("Game_room/GameInterface/PauseInterface").is_shown());
        } else {
            enter(h(), h().g().rooms().Lobby_room);
            tap(keys.source, keys.down);
            tap(keys.source, keys.confirm);
            ASSERT_EQ(h().g().LobbyStatus, GlobalVariableScope::LobbySetting);
        }
        for (int i = 0; i < std::abs(slider.steps_down); ++i) tap(keys.source, slider.steps_down > 0 ? keys.down : keys.up);
        ASSERT_EQ(focused(), std::string("Root_Node/") + slider.path);
    }

    Harness& h() { return *harness; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            pad.apply(h().engine(), next);
            next = {};
            h().frames(1);
        }
    }
    void tap(Source source, const char* name) {
        next.events.push_back({source, name, true});
        next.events.push_back({source, name, false});
        frames(3);
    }
    void hold(Source source, const char* name, int for_frames) {
        next.events.push_back({source, name, true});
        frames(for_frames);
        next.events.push_back({source, name, false});
        frames(3);
    }
    std::string focused() { return pad.focused() ? pad.focused()->path_name() : "none"; }
    // The level a fresh game on the same data folder loads.
    double saved(const Slider& slider) { return Harness(dir->path()).g().*slider.level; }
    float knob_offset(const Slider& slider) {
        return h().node(std::string(slider.path) + "/" + slider.knob).world_position().x -
               h().node(slider.path).world_position().x;
    }

    std::unique_ptr<TempDir> dir;
    std::unique_ptr<Harness> harness;
    PadControls pad;
    engine::PadInput next;
};

}  // namespace

// Each press moves the knob a twentieth of its track, as a finger pressing there would:
// the level is set, saved, heard and shown, and the knob rests again after.
TEST_F(SliderKeys, LeftAndRightStepEachSliderAndSaveIt) {
    for (const Slider& slider : kSliders) {
        for (const ControlNames& keys : {kArrowKeys, kLetterKeys, kDpad}) {
            SCOPED_TRACE(std::string(slider.label) + " by " + keys.label);
            open(slider, keys, 0.5, 0.5);
            const double other_before =
                h().g().*(slider.level == &GlobalVariableScope::GameSound ? &GlobalVariableScope::GameMusic
                                                                           : &GlobalVariableScope::GameSound);
            for (const auto& [key, level] : {std::pair{keys.right, 0.55}, {keys.right, 0.6}, {keys.left, 0.55}}) {
                tap(keys.source, key);
                EXPECT_NEAR(h().g().*slider.level, level, 1e-5) << key;
                EXPECT_NEAR(saved(slider), level, 1e-5) << key;
                EXPECT_NEAR(h().node(slider.player).get<engine::AudioPlayer>("").pitch_scale(), level, 1e-5);
                EXPECT_EQ(sprite(h(), std::string(slider.path) + "/" + slider.knob).frame(), 0);
            }
            EXPECT_EQ(focused(), std::string("Root_Node/") + slider.path) << "left and right keep the focus";
            tap(keys.source, keys.confirm);
            EXPECT_NEAR(h().g().*slider.level, 0.55, 1e-5) << "confirm leaves a slider as it is";
            EXPECT_EQ(h().g().*(slider.level == &GlobalVariableScope::GameSound ? &GlobalVariableScope::GameMusic
                                                                                 : &GlobalVariableScope::GameSound),
                      other_before)
                << "the other slider stays";
        }
    }
}

// A held key steps at once, again after a delay and then at a steady rate, and stops at
// the track's ends, where the level is exactly 0 or 1 and the knob at the end.
TEST_F(SliderKeys, AHeldKeyRepeatsSteadilyAndClampsAtTheEnds) {
    for (const Slider& slider : kSliders) {
        for (const ControlNames& keys : {kArrowKeys, kDpad}) {
            SCOPED_TRACE(std::string(slider.label) + " by " + keys.label);
            open(slider, keys, 0.33, 0.33);
            hold(keys.source, keys.right, 1);
            EXPECT_NEAR(h().g().*slider.level, 0.35, 1e-5) << "a level off the steps goes to the next step";

            const int held = PadControls::kSliderRepeatDelay + 4 * PadControls::kSliderRepeatEvery + 1;
            hold(keys.source, keys.right, held);
            EXPECT_NEAR(h().g().*slider.level, 0.35 + 6 * 0.05, 1e-5) << "one step, then five more while held";

            hold(keys.source, keys.right, 80);
            EXPECT_EQ(h().g().*slider.level, 1.0);
            EXPECT_EQ(saved(slider), 1.0);
            const float end = knob_offset(slider);
            hold(keys.source, keys.right, 1);
            EXPECT_EQ(h().g().*slider.level, 1.0) << "clamped at the right end";
            EXPECT_EQ(knob_offset(slider), end);

            hold(keys.source, keys.left, 150);
            EXPECT_EQ(h().g().*slider.level, 0.0);
            EXPECT_EQ(saved(slider), 0.0);
            EXPECT_NEAR(knob_offset(slider), -end, 1e-3) << "the knob at the other end";
            hold(keys.source, keys.left, 1);
            EXPECT_EQ(h().g().*slider.level, 0.0) << "clamped at the left end";
        }
    }
}

// The system's own key repeats do not add steps to the slider's rate.
TEST_F(SliderKeys, TheSystemsKeyRepeatsAddNoSteps) {
    open(kSliders[0], kArrowKeys, 0.5, 0.5);
    next.events.push_back({Source::key, "right", true});
    frames(1);
    for (int i = 0; i < 10; ++i) {
        next.events.push_back({Source::key, "right", true, true});
        frames(1);
    }
    next.events.push_back({Source::key, "right", false});
    frames(3);
    EXPECT_NEAR(h().g().GameSound, 0.55, 1e-5);
}

// Up and down leave a slider for the controls above and below it, and the outline is
// drawn around the slider lying across the screen.
TEST_F(SliderKeys, UpAndDownLeaveASliderWhoseOutlineLiesAcross) {
    for (const Slider& slider : kSliders) {
        SCOPED_TRACE(slider.label);
        open(slider, kArrowKeys, 0.5, 0.5);
        const auto outline = pad.focus_outline();
        ASSERT_FALSE(outline.empty());
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        for (const engine::DrawItem& item : outline) {
            left = std::min(left, item.world.t.x - item.size.x / 2);
            right = std::max(right, item.world.t.x + item.size.x / 2);
            top = std::min(top, item.world.t.y - item.size.y / 2);
            bottom = std::max(bottom, item.world.t.y + item.size.y / 2);
        }
        EXPECT_GT(right - left, 3.0f * (bottom - top)) << "wide, as the slider lies";
        const engine::Vec2 centre = h().node(slider.path).world_position();
        EXPECT_NEAR((left + right) / 2, centre.x, 1.0f);
        EXPECT_NEAR((top + bottom) / 2, centre.y, 1.0f);

        // Back the way the focus came, then again towards the slider.
        const bool came_down = slider.steps_down > 0;
        const std::string on_slider = focused();
        tap(Source::key, came_down ? "up" : "down");
        EXPECT_NE(focused(), on_slider);
        tap(Source::key, came_down ? "down" : "up");
        EXPECT_EQ(focused(), on_slider);
        EXPECT_EQ(h().g().*slider.level, 0.5) << "moving the focus moves no knob";
    }
}

namespace {

// A script of `key` or `pad` lines from (frame, control) pairs, each a tap of one frame.
std::string tap_script(const ControlNames& keys, std::initializer_list<std::pair<int, const char* ControlNames::*>> taps) {
    const std::string command = keys.source == Source::key ? " key " : " pad ";
    std::string text = "# " + std::string(keys.label) + " alone\n";
    for (const auto& [frame, control] : taps) {
        text += std::to_string(frame) + command + keys.*control + " down\n";
        text += std::to_string(frame + 1) + command + keys.*control + " up\n";
    }
    return text;
}

// The music level as Settings.data holds it: a little-endian float at byte 6.
float saved_music(const TempDir& dir) {
    const std::vector<std::uint8_t> bytes = dir.read("Settings.data");
    if (bytes.size() != 11) return -1.0f;
    const std::uint32_t bits = std::uint32_t(bytes[6]) | std::uint32_t(bytes[7]) << 8 | std::uint32_t(bytes[8]) << 16 |
                               std::uint32_t(bytes[9]) << 24;
    float level = 0.0f;
    std::memcpy(&level, &bits, sizeof level);
    return level;
}

}  // namespace

// The real program driven by a script of keys alone, and of gamepad buttons alone: from a
// fresh start into the lobby's settings, where the music slider goes down three steps,
// then in a second run into level 1's pause panel, where it goes down two more. Each run
// leaves the level in the settings file, and the next run starts from it.
TEST(SliderKeysEndToEnd, ScriptedKeysOrPadButtonsMoveTheMusicInTheLobbyAndThePausePanelAndItIsSaved) {
    using K = ControlNames;
    for (const ControlNames& keys : {kArrowKeys, kDpad}) {
        SCOPED_TRACE(keys.label);
        TempDir dir;
        // Confirm held on the notice reads it to its end, pressed again accepts it; a tap on the start
        // screen goes to the lobby, whose focus starts on its start button, above settings.
        std::string lobby = tap_script(keys, {{365, &K::confirm},
                                              {420, &K::down},
                                              {430, &K::confirm},
                                              {440, &K::down},
                                              {450, &K::down},
                                              {460, &K::left},
                                              {470, &K::left},
                                              {480, &K::left},
                                              {500, &K::back}});
        const std::string held_confirm = keys.source == Source::key ? "key return" : "pad a";
        lobby += "215 " + held_confirm + " down\n355 " + held_confirm + " up\n357 " + held_confirm + " down\n358 " +
                 held_confirm + " up\n";
        std::ofstream(dir / "lobby.script") << lobby;
        // Level 1 opens on a hint page: confirm closes it, back pauses, and the music bar
        // lies just above the panel's first focus.
        std::ofstream(dir / "pause.script") << tap_script(
            keys, {{60, &K::confirm}, {75, &K::back}, {90, &K::up}, {100, &K::left}, {110, &K::left}});

        const std::string data = " --headless --print-state --data-dir " + dir.path().string();
        const ProgramRun in_lobby = run_blindspot("--script " + (dir / "lobby.script").string() + data);
        ASSERT_EQ(in_lobby.exit_code, 0) << in_lobby.out;
        EXPECT_EQ(state_field(in_lobby.out, "LobbyStatus"), std::to_string(GlobalVariableScope::LobbyMain))
            << "back closed the settings";
        EXPECT_NEAR(std::stod(state_field(in_lobby.out, "GameMusic")), 0.85, 1e-5);
        EXPECT_NEAR(saved_music(dir), 0.85f, 1e-5f);
        EXPECT_NEAR(std::stod(state_field(in_lobby.out, "GameSound")), 1.0, 1e-9) << "the sound slider stays";

        const ProgramRun in_pause = run_blindspot("--level 1 --script " + (dir / "pause.script").string() + data);
        ASSERT_EQ(in_pause.exit_code, 0) << in_pause.out;
        EXPECT_EQ(state_field(in_pause.out, "LevelPaused"), "true") << "still in the pause panel";
        EXPECT_NEAR(std::stod(state_field(in_pause.out, "GameMusic")), 0.75, 1e-5);
        EXPECT_NEAR(saved_music(dir), 0.75f, 1e-5f);
    }
}
