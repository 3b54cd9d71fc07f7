/*
 * Drives the in-level interface by touch and checks what it shows: the clock, the pause panel with
 * its buttons and sliders, and the hint pages. The tests start a level, press named targets, step
 * frames so the game can react, then read nodes and the shared globals from g(). LevelPaused links
 * the panels, since both the pause and the hint page halt the level through it. Results of a
 * restart or exit are read once the room transition has finished.
 */
#include <string>

#include "engine/label.h"
#include "player/level_one_fixture.h"

namespace blindspot::testing {
namespace {

using G = GlobalVariableScope;

class GameHud : public LevelOne {
protected:
    std::string time_text() { return static_cast<engine::Label&>(hud("TimeLabel")).text(); }
    // Open needs the panel both running and shown, so a false result tells only that at least one
    // of the two is off.
    bool open(const std::string& panel) { return hud(panel).is_running() && hud(panel).is_shown(); }
    int look(const std::string& button) { return sprite("Game_room/GameInterface/" + button + "/BaseButton").frame(); }
};

TEST_F(GameHud, TimeLabelShowsTheClockAndStandsWhilePaused) {
    start();
    // The label drops fractions: 65.5 s reads 01:05, and 31 frames at 60 a second bring the clock
    // to about 66.02 s, so 01:06.
    g().PlayerConsumedTime = 65.5;
    h.frames(1);
    EXPECT_EQ(time_text(), "01:05");
    h.frames(30);
    EXPECT_EQ(time_text(), "01:06");

    h.tap("pause_button");
    const std::string paused_at = time_text();
    h.frames(120);
    EXPECT_EQ(time_text(), paused_at);
    h.tap("game_node_back_button");
    h.frames(60);
    EXPECT_NE(time_text(), paused_at);
}

TEST_F(GameHud, PauseOpensThePanelAndResumeClosesItAtRest) {
    start();
    ASSERT_FALSE(open("PauseInterface"));
    h.tap("pause_button");
    EXPECT_TRUE(g().LevelPaused);
    EXPECT_TRUE(open("PauseInterface"));
    EXPECT_EQ(sprite("Game_room/GameInterface/PauseButton/Button").frame(), 0);

    // A second press on pause while halted changes nothing.
    h.tap("pause_button");
    EXPECT_TRUE(open("PauseInterface"));

    // Press and release are split so the checks run with the finger still down: resume acts on the
    // press. The release comes after the panel has closed, so the panel is opened again to see the
    // button at rest.
    h.press(h.target_centre("game_node_back_button"));
    h.frames(1);
    EXPECT_FALSE(g().LevelPaused);
    EXPECT_FALSE(open("PauseInterface"));
    h.release();
    h.frames(1);

    h.tap("pause_button");
    EXPECT_EQ(look("PauseInterface/ResumeButton"), 0);
}

TEST_F(GameHud, RestartFromThePauseRebuildsTheLevelFromTheStart) {
    start();
    // Walks the agent off the spawn point first; otherwise the position check at the end would
    // pass without a rebuild.
    hold_joystick({0.0f, 100.0f});
    h.frames(60);
    h.release();
    h.tap("pause_button");
    h.tap("game_restart_button");
    ASSERT_TRUE(g().RoomIsSwap);
    h.finish_room_transition();
    EXPECT_LT(g().PlayerConsumedTime, 2 * kFrame);
    EXPECT_FALSE(g().LevelPaused);
    EXPECT_FALSE(open("PauseInterface"));
    EXPECT_FALSE(open("HintInterface"));
    EXPECT_EQ(agent().position(), kSpawn);
    EXPECT_EQ(look("PauseInterface/RestartButton"), 0);
}

TEST_F(GameHud, ExitFromThePauseLeavesForTheLevelMap) {
    start();
    // A recognisable value, so that finding it in GameLSSelection proves the exit copied it.
    g().CPosition = {950.0f, 630.0f};
    h.tap("pause_button");
    h.tap("game_node_exit_button");
    EXPECT_EQ(g().GameLSSelection, (engine::Vec2{950.0f, 630.0f}));
    EXPECT_EQ(g().RoomSwapDestination, g().rooms().LevelSelection_room);
    h.finish_room_transition();
    EXPECT_TRUE(h.node("LevelSelection_room").self_visible());
    EXPECT_FALSE(h.node("Game_room").self_visible());
}

TEST_F(GameHud, HintPageHaltsTheLevelUntilClosedAndPauseWaits) {
    start(/*first_play=*/true);
    // The first hint stands on the spawn point.
    ASSERT_TRUE(open("HintInterface"));
    ASSERT_TRUE(g().LevelPaused);
    EXPECT_EQ(sprite("Game_room/GameInterface/HintInterface/HintContent").frame(), 0);

    h.tap("pause_button");
    EXPECT_FALSE(open("PauseInterface"));

    h.tap("game_hint_button");
    EXPECT_FALSE(open("HintInterface"));
    EXPECT_FALSE(g().LevelPaused);

    // Down into cell (0, 1), where the second hint waits.
    hold_joystick({0.0f, 100.0f});
    // Stops on the frame the hint opens; the cap of 120 frames keeps a hint that never comes from
    // hanging the test.
    for (int i = 0; i < 120 && !open("HintInterface"); ++i) h.frames(1);
    h.release();
    ASSERT_TRUE(open("HintInterface"));
    EXPECT_EQ(sprite("Game_room/GameInterface/HintInterface/HintContent").frame(), 1);
    // The close button greets the second page at rest.
    EXPECT_EQ(look("HintInterface/CloseButton"), 0);
    EXPECT_EQ(sprite("Game_room/GameInterface/HintInterface/CloseButton/Button").frame(), 0);
}

// The track is 520 units wide around the slider's centre, so value = (finger + 260) / 520, held
// within 0 to 1: 130 gives 390 / 520 = 0.75, and -300 gives 0.
struct SliderCase {
    const char* name;
    const char* slider;
    float finger;  // horizontal offset from the slider's centre
    double value;
    bool view_at_far_right;
};
void PrintTo(const SliderCase& c, std::ostream* out) { *out << c.name; }

class PauseSlider : public GameHud, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(PauseSlider, TakesTheValueUnderTheFingerAndSavesIt) {
    const SliderCase& c = GetParam();
    start();
    if (c.view_at_far_right) {
        // Moves the player, and the view with it, to x = 1080, so the slider has to measure the
        // finger from where the view now puts it.
        g().PlayerRestartPosition = {1080.0f, 330.0f};
        g().PlayerRestartSwitch = true;
        h.frames(2);
        ASSERT_EQ(h.node("view_game").position().x, 1080.0f);
    }
    h.tap("pause_button");
    const std::string path = std::string("Game_room/GameInterface/PauseInterface/") + c.slider;
    h.press(h.target_centre(path) + engine::Vec2{c.finger, 0.0f});
    h.frames(2);
    h.release();
    h.frames(1);

    double& setting = std::string(c.slider) == "MusicBar" ? g().GameMusic : g().GameSound;
    EXPECT_NEAR(setting, c.value, 1e-6);
    // At rest the knob stays where the finger let go, pinned to the track's ends.
    const float knob_x = h.node(path + "/Button").world_position().x - h.node(path).world_position().x;
    EXPECT_NEAR(knob_x, c.value * 520.0 - 260.0, 0.01);
    // -1 lies outside the slider's range, so the value checked next can only come from what was
    // saved.
    setting = -1.0;
    g().LoadSettings();
    EXPECT_NEAR(setting, c.value, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, PauseSlider,
    ::testing::Values(SliderCase{"MusicAtTheMiddle", "MusicBar", 0.0f, 0.5, false},
                      SliderCase{"MusicAQuarterRight", "MusicBar", 130.0f, 0.75, false},
                      SliderCase{"MusicPastTheLeftEnd", "MusicBar", -300.0f, 0.0, false},
                      SliderCase{"SoundPastTheRightEnd", "SoundBar", 290.0f, 1.0, false},
                      SliderCase{"SoundWithTheViewMoved", "SoundBar", -130.0f, 0.25, true}),
    [](const auto& slider) { return std::string(slider.param.name); });

TEST_F(GameHud, SliderFollowsADragAndPinsAtBothEnds) {
    start();
    h.tap("pause_button");
    const engine::Vec2 centre = h.target_centre("game_node_game_music_bar");
    h.press(centre);
    h.frames(1);
    // One press carries through all three moves: 65 gives 325 / 520 = 0.625, and 400 either way
    // runs past the ends.
    for (auto [offset, value] : {std::pair{-400.0f, 0.0}, {65.0f, 0.625}, {400.0f, 1.0}}) {
        h.move(centre + engine::Vec2{offset, 0.0f});
        h.frames(1);
        EXPECT_NEAR(g().GameMusic, value, 1e-6) << "offset " << offset;
    }
    h.release();
    h.frames(1);
    EXPECT_EQ(sprite("Game_room/GameInterface/PauseInterface/MusicBar/Button").frame(), 0);
}

}  // namespace
}  // namespace blindspot::testing
