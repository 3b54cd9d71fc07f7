#include <string>

#include "player/level_one_fixture.h"

namespace blindspot::testing {
namespace {

// The map of the pause panel, opened and closed by touch. The mouse is finger 0; another
// finger is a touch of the screen.
class PauseMap : public LevelOne, public ::testing::WithParamInterface<int> {
protected:
    bool open(const std::string& panel) { return hud(panel).is_running() && hud(panel).is_shown(); }
    int look(const std::string& button) { return sprite("Game_room/GameInterface/" + button + "/BaseButton").frame(); }
    void pause_and_open_map() {
        h.tap("pause_button", GetParam());
        h.tap("game_node_map_button", GetParam());
        ASSERT_TRUE(open("MapInterface"));
    }
};

TEST_P(PauseMap, OpensInThePausePanelsPlaceAndClosesBackToItWithTheLevelHalted) {
    start();
    hold_joystick({0.0f, 100.0f}, GetParam());
    h.frames(20);
    h.release(GetParam());
    pause_and_open_map();
    EXPECT_FALSE(open("PauseInterface")) << "the map takes the panel's place";
    EXPECT_TRUE(g().LevelPaused);
    EXPECT_EQ(look("PauseInterface/MapButton"), 0) << "its release came as the panel closed";
    const double clock = g().PlayerConsumedTime;
    const engine::Vec2 at = agent().position();
    h.frames(120);
    EXPECT_EQ(g().PlayerConsumedTime, clock) << "the level waits while the map is read";
    EXPECT_EQ(agent().position(), at);

    h.tap("game_map_close_button", GetParam());
    EXPECT_FALSE(open("MapInterface"));
    EXPECT_TRUE(open("PauseInterface"));
    EXPECT_TRUE(g().LevelPaused);
    EXPECT_EQ(look("MapInterface/CloseButton"), 0);

    // The panel goes on as before: the map again, then resume.
    h.tap("game_node_map_button", GetParam());
    EXPECT_TRUE(open("MapInterface"));
    h.tap("game_map_close_button", GetParam());
    h.tap("game_node_back_button", GetParam());
    EXPECT_FALSE(g().LevelPaused);
    EXPECT_FALSE(open("PauseInterface"));
    EXPECT_FALSE(open("MapInterface"));
    h.frames(30);
    EXPECT_GT(g().PlayerConsumedTime, clock);
}

// The map covers the panel: a press where its resume, restart or exit button lies does
// nothing until the map is closed; the pause button's place is the map's close button.
TEST_P(PauseMap, ThePanelsButtonsWaitUnderTheMap) {
    start();
    h.tap("pause_button", GetParam());
    const std::string panel = "Game_room/GameInterface/PauseInterface/";
    const engine::Vec2 resume = h.target_centre(panel + "ResumeButton");
    const engine::Vec2 restart = h.target_centre(panel + "RestartButton");
    const engine::Vec2 exit = h.target_centre(panel + "ExitButton");
    const engine::Vec2 pause = h.target_centre("pause_button");
    h.tap("game_node_map_button", GetParam());
    for (engine::Vec2 place : {resume, restart, exit}) {
        h.press(place, GetParam());
        h.frames(1);
        h.release(GetParam());
        h.frames(1);
        EXPECT_TRUE(g().LevelPaused);
        EXPECT_FALSE(g().RoomIsSwap);
        EXPECT_TRUE(open("MapInterface"));
    }
    h.press(pause, GetParam());
    h.frames(1);
    h.release(GetParam());
    h.frames(1);
    EXPECT_TRUE(open("PauseInterface")) << "the close button, where the pause button stands";
    EXPECT_TRUE(g().LevelPaused);
}

// With the map opened and closed, restart and exit still work; and whatever closes the
// pause panel (a level build, leaving the room) closes the map too.
TEST_P(PauseMap, RestartAndExitStillWorkAndTakeTheMapAway) {
    start();
    pause_and_open_map();
    h.tap("game_map_close_button", GetParam());
    h.tap("game_restart_button", GetParam());
    ASSERT_TRUE(g().RoomIsSwap);
    h.finish_room_transition();
    EXPECT_LT(g().PlayerConsumedTime, 2 * kFrame);
    EXPECT_FALSE(g().LevelPaused);

    pause_and_open_map();
    g().request_room_swap(g().rooms().Game_room, g().rooms().Game_room);
    h.finish_room_transition();
    EXPECT_FALSE(open("MapInterface")) << "a level build closes the map";
    EXPECT_FALSE(g().LevelPaused);

    pause_and_open_map();
    h.tap("game_map_close_button", GetParam());
    h.tap("game_node_exit_button", GetParam());
    h.finish_room_transition();
    EXPECT_TRUE(h.node("LevelSelection_room").self_visible());
    EXPECT_FALSE(open("MapInterface"));
    EXPECT_FALSE(open("PauseInterface"));
}

// Guarded as the panel's other buttons: while the level plays the map button does nothing.
TEST_P(PauseMap, TheMapButtonDoesNothingWhileTheLevelPlays) {
    start();
    h.tap("pause_button", GetParam());
    g().LevelPaused = false;
    h.tap("game_node_map_button", GetParam());
    EXPECT_FALSE(open("MapInterface"));
    EXPECT_TRUE(open("PauseInterface"));
    EXPECT_EQ(look("PauseInterface/MapButton"), 0);
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, PauseMap, ::testing::Values(0, 3),
                         [](const auto& finger) { return finger.param == 0 ? "Mouse" : "Touch"; });

}  // namespace
}  // namespace blindspot::testing
