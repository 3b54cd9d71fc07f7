/*
 * Plays through the ways a panel or room can close and open again, and checks each time that no
 * button still looks pressed. The check walks the node tree from the root and lists the offending
 * sprites, so an empty list is the pass. It sees only what is on screen, which is why many tests
 * first assert that the panel is open. The level tests share a fixture, while the menu tests build
 * their own harness.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/touch_button.h"
#include "player/level_one_fixture.h"
#include "shell/menu_support.h"

namespace blindspot::testing {
namespace {

using G = GlobalVariableScope;

// Every button on screen whose picture shows a pressed frame (the odd frame of its pair)
// while no finger is down. The joystick and the stealth button are left out: their frames
// show what the agent does, not a press.
void collect_pressed(engine::Node& node, std::vector<std::string>& out) {
    // A stopped or hidden node ends the walk for everything below it, so a closed panel adds
    // nothing to the list.
    if (!node.is_running() || !node.is_shown()) return;
    if (auto* button = dynamic_cast<engine::TouchButton*>(&node)) {
        // A button without a behaviour gets an empty name and is still checked.
        const std::string_view behaviour = button->behaviour() ? button->behaviour()->name() : "";
        if (behaviour != "moving_button" && behaviour != "stealth_button") {
            for (const char* look : {"BaseButton", "Button"}) {
                // A button may have either child or neither; a missing one, or one that is no
                // sprite, is passed over.
                auto* sprite = dynamic_cast<engine::Sprite*>(button->child(look));
                if (sprite && sprite->is_shown() && sprite->frame() % 2 == 1) {
                    out.push_back(sprite->path_name() + " frame " + std::to_string(sprite->frame()));
                }
            }
        }
    }
    for (const auto& child : node.children()) collect_pressed(*child, out);
}

// The entries name the sprite and its frame, so a failed comparison with the empty list tells
// which button is stuck.
std::vector<std::string> pressed_looks(Harness& h) {
    std::vector<std::string> out;
    collect_pressed(h.engine().root(), out);
    return out;
}

using Pressed = std::vector<std::string>;

// Adds to the level fixture the steps these tests repeat: asking whether a node is really on
// screen, waiting out a room change, and ending a level at will.
class ButtonLooks : public LevelOne {
protected:
    bool open(const std::string& path) { return h.node(path).is_running() && h.node(path).is_shown(); }
    void settle() {
        h.finish_room_transition();
        h.frames(2);
    }
    // Sets the outcome directly instead of playing to it, and gives the game one frame to act on
    // it. The assertion leaves only this helper when it fails, not the test that called it.
    void end_level(std::int64_t outcome) {
        g().PlayerConsumedTime = 20.0;
        g().PlayerGameStatus = outcome;
        h.frames(1);
        ASSERT_TRUE(g().LevelPaused);
    }
};

// Three ways out of the panel are tried in turn, each by a tap on another of its buttons, and the
// panel is opened again after each.
TEST_F(ButtonLooks, ThePausePanelOpensAtRestAfterResumeRestartAndExit) {
    start();
    h.tap("pause_button");
    h.tap("game_node_back_button");
    h.tap("pause_button");
    // A closed panel would be skipped by the walk, and the check after it would pass without
    // having looked at anything.
    ASSERT_TRUE(open("Game_room/GameInterface/PauseInterface"));
    EXPECT_EQ(pressed_looks(h), Pressed{}) << "after resume";

    h.tap("game_restart_button");
    settle();
    h.tap("pause_button");
    ASSERT_TRUE(open("Game_room/GameInterface/PauseInterface"));
    EXPECT_EQ(pressed_looks(h), Pressed{}) << "after restart";

    h.tap("game_node_exit_button");
    settle();
    h.start_level(1);
    h.tap("pause_button");
    ASSERT_TRUE(open("Game_room/GameInterface/PauseInterface"));
    EXPECT_EQ(pressed_looks(h), Pressed{}) << "after exit and a new start";
}

TEST_F(ButtonLooks, AFingerHeldOnAPanelButtonWhileThePanelClosesLeavesNoPressedLook) {
    start();
    h.tap("pause_button");
    // The finger stays down on Resume; the panel closes under it.
    h.press(h.target_centre("game_node_back_button"));
    h.frames(2);
    // The panel has to be gone before the finger lifts, or this would be an ordinary tap.
    ASSERT_FALSE(open("Game_room/GameInterface/PauseInterface"));
    h.release();
    h.frames(1);
    h.tap("pause_button");
    EXPECT_EQ(pressed_looks(h), Pressed{});
}

// One row of the table: the status that ends the level, the button tapped on the panel that
// follows, and a name for the test.
struct ResultCase {
    const char* name;
    std::int64_t outcome;
    const char* button;
};
// GoogleTest finds this by its name and prints the row as its name instead of as raw bytes.
void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.name; }

// The fixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ResultPanelLooks : public ButtonLooks, public ::testing::WithParamInterface<ResultCase> {};

// The level ends twice with the same outcome. The button tapped on the first panel is the one that
// could still look pressed when the panel opens the second time.
TEST_P(ResultPanelLooks, TheResultPanelOpensAtRestAfterItsButtonRestartedTheLevel) {
    const ResultCase& c = GetParam();
    start();
    end_level(c.outcome);
    h.tap(c.button);
    settle();
    // The level must be under way again, or the second ending would not be a new one.
    ASSERT_EQ(g().PlayerGameStatus, G::PlayerGameStatusProceeding);
    end_level(c.outcome);
    h.frames(60);
    EXPECT_EQ(pressed_looks(h), Pressed{});
}

// The two Completed rows differ only in the button. The names become part of the test names, so
// they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ResultPanelLooks,
    ::testing::Values(ResultCase{"FailedRestart", G::PlayerGameStatusFailed,
                                 "Game_room/LevelFailedInterface/RestartButton"},
                      ResultCase{"AccomplishedRestart", G::PlayerGameStatusCompleted,
                                 "Game_room/LevelAccomplishInterface/RestartButton"},
                      ResultCase{"AccomplishedNext", G::PlayerGameStatusCompleted,
                                 "Game_room/LevelAccomplishInterface/NormalAccomplish/NextButton"}),
    [](const auto& run) { return std::string(run.param.name); });

// The first page is closed by a tap, then the agent is steered on until another page opens.
TEST_F(ButtonLooks, TheNextHintPageOpensAtRest) {
    start(/*first_play=*/true);
    ASSERT_TRUE(open("Game_room/GameInterface/HintInterface"));
    EXPECT_EQ(pressed_looks(h), Pressed{});
    h.tap("game_hint_button");
    hold_joystick({0.0f, 100.0f});
    // Stops at the first frame that shows the panel, after at most 120; the assertion below
    // catches the case where it never came.
    for (int i = 0; i < 120 && !open("Game_room/GameInterface/HintInterface"); ++i) h.frames(1);
    h.release();
    h.frames(1);
    ASSERT_TRUE(open("Game_room/GameInterface/HintInterface"));
    EXPECT_EQ(pressed_looks(h), Pressed{});
}

// Opens each panel, leaves it by its own button and opens it again; the map itself is checked too,
// after a level and after the detail panel.
TEST(MenuButtonLooks, TheLevelPanelAndTheDetailPanelOpenAtRestEveryTime) {
    Harness h;
    enter_map_past_story(h);
    h.g().CPosition = {500.0f, 630.0f};
    h.frames(1);

    h.tap("button_level_1");
    h.tap("level_back_button");
    h.tap("button_level_1");
    EXPECT_EQ(pressed_looks(h), Pressed{}) << "after back";

    h.tap("level_start_button");
    h.finish_room_transition();
    enter(h, h.g().rooms().LevelSelection_room);
    h.frames(2);
    EXPECT_EQ(pressed_looks(h), Pressed{}) << "the map after a level";
    h.tap("button_level_1");
    EXPECT_EQ(pressed_looks(h), Pressed{}) << "the level panel after a start";
    h.tap("level_back_button");

    h.tap("detail_button");
    h.tap("detail_back_button");
    h.frames(1);
    EXPECT_EQ(pressed_looks(h), Pressed{}) << "the map after the detail panel";
    h.tap("detail_button");
    EXPECT_EQ(pressed_looks(h), Pressed{}) << "the detail panel again";
}

TEST(MenuButtonLooks, TheLobbyAndItsPanelsOpenAtRestEveryTime) {
    Harness h;
    enter(h, h.g().rooms().Lobby_room);
    struct Panel {
        const char* opener;
        const char* close;
    };
    // Each panel is opened twice, since a leftover look would show only the second time. The last
    // tap closes it, so the next row starts from the plain lobby.
    for (const Panel& panel : {Panel{"lobby_settings", "right_corner_button"},
                               Panel{"lobby_copy_right", "right_corner_button2"}}) {
        h.tap(panel.opener);
        h.tap(panel.close);
        h.frames(1);
        EXPECT_EQ(pressed_looks(h), Pressed{}) << "the lobby after " << panel.opener;
        h.tap(panel.opener);
        EXPECT_EQ(pressed_looks(h), Pressed{}) << panel.opener << " again";
        h.tap(panel.close);
    }
    h.tap("lobby_start");
    h.finish_room_transition();
    // The story may come up before the map; it is tapped away only when it is there, so the test
    // holds either way.
    if (h.g().LSStatus == G::LSStory) h.tap("story_button");
    h.tap("back_button");
    h.finish_room_transition();
    h.frames(2);
    EXPECT_EQ(pressed_looks(h), Pressed{}) << "the lobby after the map";
}

}  // namespace
}  // namespace blindspot::testing
