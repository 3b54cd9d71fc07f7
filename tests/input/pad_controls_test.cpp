/*
 * Sends key and pad events to the game's rooms and checks what comes of them: walking, pausing,
 * scrolling, moving the focus and answering the notice. A test opens a room or starts a level,
 * feeds input through the fixture, lets frames pass so that the game takes it in, and then reads
 * the game's state, its nodes and the focus. The frame counts matter, since they decide whether a
 * press is short or held and whether a change of room or panel has had time to happen. Tests that
 * run several cases call restart() between them.
 */
#include <gtest/gtest.h>

#include "drive/harness.h"
#include "input/pad_controls.h"
#include "support/control_names.h"
#include "support/pad_fixture.h"

using namespace blindspot::testing;

using blindspot::GlobalVariableScope;
using blindspot::Harness;
using blindspot::PadControls;
using engine::KeyEvent;

namespace {

using Source = KeyEvent::Source;

}  // namespace

// Follows one level through the hint, a walk, a pause and stealth. The order counts: the level
// stands paused under its first hint, so that has to be closed before a held key can move the
// player.
TEST_F(PadFixture, KeysPlayTheGameRoomThroughItsOwnButtons) {
    h().start_level(1);
    h().frames(2);
    ASSERT_TRUE(h().g().LevelPaused) << "level 1 opens its first hint at the spawn";
    tap(Source::key, "return");
    EXPECT_FALSE(h().g().LevelPaused) << "confirm closed the hint";

    const engine::Vec2 start = h().node("Game_room/Player").position();
    down(Source::key, "down");
    frames(60);
    EXPECT_TRUE(h().g().PlayerMoving);
    EXPECT_FALSE(h().g().PlayerDashing);
    // y grows downwards, so walking down raises it. The 60 frames held must bring more than 50
    // units, enough to show a walk and not a single step.
    EXPECT_GT(h().node("Game_room/Player").position().y, start.y + 50.0f);
    up(Source::key, "down");
    frames(2);
    EXPECT_FALSE(h().g().PlayerMoving);

    tap(Source::key, "escape");
    EXPECT_TRUE(h().g().LevelPaused) << "Esc in play pauses";
    EXPECT_TRUE(h().node("Game_room/GameInterface/PauseInterface").is_shown());
    tap(Source::key, "escape");
    EXPECT_FALSE(h().g().LevelPaused) << "Esc on the pause panel resumes";

    tap(Source::pad, "x", 0);
    // The status is read one frame after the press, while the player is still entering stealth.
    frames(1);
    EXPECT_EQ(h().g().PlayerStatus, GlobalVariableScope::PlayerStatusEnterStealth);
}

// Key presses are events: one that goes down and up within a frame still steers.
TEST_F(PadFixture, AKeyTapShorterThanAFrameStillSteersForAFrame) {
    h().start_level(1);
    h().frames(2);
    tap(Source::key, "return");
    // The 0 makes tap() run no frame of its own, so the press and the release both wait for the
    // single frame on the next line. That frame must move the player, and the two after it must
    // find the player at rest.
    tap(Source::key, "right", 0);
    frames(1);
    EXPECT_TRUE(h().g().PlayerMoving);
    frames(2);
    EXPECT_FALSE(h().g().PlayerMoving);
}

// Confirm has two uses here: held, it scrolls the notice; pressed afresh at the end, it accepts.
// The test splits the reading into two holds, of 60 and 400 frames, to show that neither of them,
// nor letting go, counts as the answer.
TEST_F(PadFixture, HoldingConfirmReadsTheNoticeToItsEndAndAPressThereAccepts) {
    open_room(h().g().rooms().Start_room);
    down(Source::key, "return");
    frames(60);
    up(Source::key, "return");
    frames(1);
    EXPECT_FALSE(h().g().GamePrivacyShown) << "half way through the notice";
    down(Source::key, "return");
    frames(400);
    // The notice moves up as it is read, so its y falls; this is where it stops, however long the
    // key stays down.
    EXPECT_EQ(h().node("Start_room/GamePrivacy").position().y, -2430.0f) << "holding again read on to the end";
    EXPECT_FALSE(h().g().GamePrivacyShown) << "the press that scrolled there answers nothing";
    up(Source::key, "return");
    frames(1);
    EXPECT_FALSE(h().g().GamePrivacyShown);
    hold(Source::key, "return", 2);
    EXPECT_TRUE(h().g().GamePrivacyShown) << "a press begun at the end accepts";
    tap(Source::key, "return", 40);
    EXPECT_TRUE(h().g().rooms().Lobby_room->self_visible());
}

// Down reads the notice to its end without answering; there confirm accepts and back
// declines, and back before the end does nothing.
TEST_F(PadFixture, TheNoticeIsReadWithDownAndAnsweredAtItsEnd) {
    for (const ControlNames& keys : {kArrowKeys, kDpad}) {
        for (const bool accept : {true, false}) {
            // Each of the four passes, two sets of controls times two answers, ends in an accepted
            // notice or a request to quit. Without a new game the next pass would start with that
            // answer already given.
            restart();
            open_room(h().g().rooms().Start_room);
            hold(keys.source, keys.back, 10);
            EXPECT_FALSE(h().engine().quit_requested()) << "no answer before the end";
            hold(keys.source, keys.down, 600);
            const engine::Node& notice = h().node("Start_room/GamePrivacy");
            EXPECT_TRUE(notice.is_shown()) << "read to the end, not answered";
            // A copy, because `notice` is a reference to the live node and its position changes
            // with the next hold.
            const float end = notice.position().y;
            hold(keys.source, keys.up, 30);
            EXPECT_GT(notice.position().y, end + 100.0f) << "up reads back";
            // Twice as long as the hold upwards, to bring the notice back to its end. Only there
            // does the short press that follows count as an answer.
            hold(keys.source, keys.down, 60);
            hold(keys.source, accept ? keys.confirm : keys.back, 2);
            EXPECT_EQ(h().g().GamePrivacyShown, accept);
            // Exactly one of the two may happen: accepting must not quit, and declining must not
            // mark the notice as accepted.
            EXPECT_EQ(h().engine().quit_requested(), !accept);
        }
    }
}

TEST_F(PadFixture, TheFocusMovesOverTheLobbyAndComesBackWhenAPanelCloses) {
    for (const ControlNames& keys : {kArrowKeys, kDpad}) {
        restart();
        open_room(h().g().rooms().Lobby_room);
        tap(keys.source, keys.down);
        EXPECT_EQ(focused(), "Root_Node/Lobby_room/SettingsButton") << "the start button has the focus first";
        tap(keys.source, keys.right);
        EXPECT_EQ(focused(), "Root_Node/Lobby_room/CopyrightButton");
        tap(keys.source, keys.right);
        EXPECT_EQ(focused(), "Root_Node/Lobby_room/CopyrightButton") << "nothing further right";
        tap(keys.source, keys.confirm);
        EXPECT_EQ(h().g().LobbyStatus, GlobalVariableScope::LobbyCopyRight) << "the credits opened";
        EXPECT_EQ(focused(), "Root_Node/Lobby_room/LobbyCopyrightInterface/CloseButton");
        tap(keys.source, keys.back);
        EXPECT_EQ(h().g().LobbyStatus, GlobalVariableScope::LobbyMain);
        EXPECT_EQ(focused(), "Root_Node/Lobby_room/CopyrightButton");
        // Up from the credits button leads to the start button. No check follows at once; the map
        // showing after confirm proves it.
        tap(keys.source, keys.up);
        tap(keys.source, keys.confirm, 40);
        EXPECT_TRUE(h().g().rooms().LevelSelection_room->self_visible()) << "start leads to the map";
    }
}

// The map's focus goes from level to level and the map scrolls to keep it in view.
TEST_F(PadFixture, TheMapScrollsToKeepTheFocusedLevelInView) {
    // Opens up every level, so that each press of right finds another one to go to.
    for (auto& unlock : h().g().GameLevelUnlock) unlock = 1;
    h().g().GameStartHintShown = true;
    open_room(h().g().rooms().LevelSelection_room);
    const engine::Vec2 camera = h().engine().view_centre();
    std::string before = focused();
    int level_of_last_focus = 0;
    for (int i = 0; i < 8; ++i) {
        tap(Source::key, "right", 40);
        // The level's number is read from the button's name: "Button_level9" gives 9. Should the
        // focus land on a control without such a name, substr or stoi would throw and the test
        // would fail.
        level_of_last_focus = std::stoi(pad.focused()->name().substr(std::string("Button_level").size()));
        // The node's place in the world says nothing about whether it can be seen, so it is
        // converted to view coordinates, after the 40 frames that give the scroll time to follow.
        const engine::Vec2 at = h().engine().world_to_view(pad.focused()->world_position());
        ASSERT_TRUE(at.x > 0 && at.x < 1200 && at.y > 0 && at.y < 540) << focused() << " out of view";
    }
    EXPECT_NE(focused(), before);
    EXPECT_GT(h().engine().view_centre().x, camera.x + 300.0f) << "the map scrolled along";
    EXPECT_EQ(h().g().LSStatus, GlobalVariableScope::LSMain) << "no level opened on the way";
    tap(Source::key, "return");
    EXPECT_EQ(h().g().LSStatus, GlobalVariableScope::LSLevel);
    EXPECT_EQ(focused(), "Root_Node/LevelSelection_room/LevelInterface/StartButton");
    // Compared with the last level focused rather than a fixed number, so the test does not depend
    // on how the map's levels are laid out.
    EXPECT_EQ(h().g().LSSLevel, level_of_last_focus) << "the focused level opened";
}

TEST_F(PadFixture, TheFocusShowsAfterAKeyAndHidesAtATouch) {
    open_room(h().g().rooms().Lobby_room);
    frames(1);
    EXPECT_TRUE(pad.focus_outline().empty()) << "no key used yet";
    tap(Source::key, "down");
    EXPECT_FALSE(pad.focus_outline().empty());
    h().press({50.0f, 50.0f});
    frames(1);
    h().release();
    frames(1);
    EXPECT_TRUE(pad.focus_outline().empty());
}

// A window that loses the focus pauses a level in play as its pause button would, before
// the frame's keys; a level already paused (its pause panel, a hint page) and every other
// room stay as they are, and the key focus stays shown.
TEST_F(PadFixture, LosingTheWindowPausesALevelInPlayAndNothingElse) {
    // node() takes its path without the leading "Root_Node/" that focused() reports, so the prefix
    // is added where the two are compared.
    const std::string pause_panel = "Game_room/GameInterface/PauseInterface";
    h().start_level(1);
    h().frames(2);
    pad.pause_play(h().engine());
    frames(3);
    EXPECT_FALSE(h().node(pause_panel).is_shown()) << "a hint page holds the level: no pause panel over it";
    tap(Source::key, "return");
    ASSERT_FALSE(h().g().LevelPaused) << "the hint closed";
    frames(30);

    pad.pause_play(h().engine());
    frames(3);
    EXPECT_TRUE(h().g().LevelPaused);
    EXPECT_TRUE(h().node(pause_panel).is_shown());
    EXPECT_FALSE(pad.focus_outline().empty()) << "the pause's own tap does not hide the key focus";
    EXPECT_EQ(focused(), "Root_Node/" + pause_panel + "/ResumeButton");
    const double clock = h().g().PlayerConsumedTime;
    // A second call must not act like a second press of the pause button, which would resume the
    // level. The clock, equal after 120 frames, shows that it never ran on in between.
    pad.pause_play(h().engine());
    frames(120);
    EXPECT_TRUE(h().node(pause_panel).is_shown()) << "losing the window again leaves the panel up";
    EXPECT_EQ(h().g().PlayerConsumedTime, clock) << "the level waits";
    tap(Source::key, "return");
    EXPECT_FALSE(h().g().LevelPaused) << "Enter on the panel's first focus resumes";

    restart();
    open_room(h().g().rooms().Lobby_room);
    pad.pause_play(h().engine());
    frames(3);
    EXPECT_EQ(h().g().LobbyStatus, GlobalVariableScope::LobbyMain);
    EXPECT_TRUE(h().g().rooms().Lobby_room->is_running());
}

// The pause panel's map, from the keyboard and from a gamepad: the map control opens it
// from play or from the panel and closes it again; back and pause close it one step out,
// to the panel, whose focus is back on the map button; the panel resumes as ever.
TEST_F(PadFixture, TheMapOpensAndClosesFromKeysAndPadOneStepOutAtATime) {
    struct MapControls {
        Source source;
        const char* map;
        const char* up;
        const char* confirm;
        const char* back;
        const char* pause;
    };
    const std::string panel = "Game_room/GameInterface/PauseInterface";
    const std::string map = "Game_room/GameInterface/MapInterface";
    for (const MapControls& keys : {MapControls{Source::key, "m", "up", "return", "escape", "p"},
                                    MapControls{Source::pad, "y", "dpup", "a", "b", "start"}}) {
        SCOPED_TRACE(keys.map);
        restart();
        h().g().GameLevelUnlock[0] = 2;
        h().start_level(1);
        h().frames(2);
        const auto shown = [&](const std::string& path) { return h().node(path).is_shown(); };

        // One press does two things in play: it pauses the level and opens the map over it. The
        // pause panel must not be left showing underneath.
        tap(keys.source, keys.map, 4);
        EXPECT_TRUE(h().g().LevelPaused) << "in play the map control pauses first";
        EXPECT_TRUE(shown(map));
        EXPECT_FALSE(shown(panel));
        EXPECT_EQ(focused(), "Root_Node/" + map + "/CloseButton");

        tap(keys.source, keys.map);
        EXPECT_TRUE(shown(panel));
        EXPECT_FALSE(shown(map));
        EXPECT_EQ(focused(), "Root_Node/" + panel + "/ResumeButton") << "the panel's way on, as when it opens";

        // Up past the sliders to the map button at the card's upper right.
        for (int i = 0; i < 4 && focused() != "Root_Node/" + panel + "/MapButton"; ++i) tap(keys.source, keys.up);
        // The loop above stops at the map button, or after four presses without reaching it. In
        // that case confirm would act on some other control, and the check for the map below would
        // fail.
        tap(keys.source, keys.confirm);
        EXPECT_TRUE(shown(map));
        tap(keys.source, keys.back);
        EXPECT_TRUE(shown(panel));
        EXPECT_TRUE(h().g().LevelPaused) << "back leaves the map, not the pause";
        // The map was opened from its button this time, yet the focus returns to resume, just as
        // it did when the map had been opened from play.
        EXPECT_EQ(focused(), "Root_Node/" + panel + "/ResumeButton") << "the pause panel comes back on its way on";

        tap(keys.source, keys.map);
        EXPECT_TRUE(shown(map));
        // The same control pressed twice takes two steps: from the map to the panel, still paused,
        // and then from the panel back into play.
        tap(keys.source, keys.pause);
        EXPECT_TRUE(shown(panel));
        EXPECT_TRUE(h().g().LevelPaused);
        tap(keys.source, keys.pause);
        EXPECT_FALSE(h().g().LevelPaused) << "pause on the panel resumes";
        EXPECT_FALSE(shown(panel));
        EXPECT_FALSE(shown(map));
    }
}
