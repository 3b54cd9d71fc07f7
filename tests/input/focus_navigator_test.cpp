/*
 * Plays levels and menus with simulated keys and pad buttons and checks, by node path, which
 * control has the focus each time a panel opens. A level test starts a level, forces its outcome
 * or pauses it, moves the focus off the panel's first control, leaves the panel, and brings it up
 * again. What the second opening shows is the point: the focus must not stay where the earlier
 * keys left it. Tests that loop over cases call restart() first in each pass, so one case leaves
 * nothing to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/harness.h"
#include "support/control_names.h"
#include "support/pad_fixture.h"

using namespace blindspot::testing;

using blindspot::GlobalVariableScope;
using G = GlobalVariableScope;

namespace {

// Each panel of a level, opened twice with keys: at the second visit the focus is on the
// panel's way on again, whatever the keys left focused at the first.
struct PanelFocus : PadFixture {
    static constexpr const char* kPause = "Root_Node/Game_room/GameInterface/PauseInterface/";
    static constexpr const char* kFailed = "Root_Node/Game_room/LevelFailedInterface/";
    static constexpr const char* kAccomplished = "Root_Node/Game_room/LevelAccomplishInterface/";

    // Levels count from 1 and the array from 0: start(2) writes entries 0 and 1, so the level's
    // own entry is set too. The index is not checked here, so the array needs at least `level`
    // entries, 30 for the last level used below.
    void start(int level) {
        for (int i = 0; i < level; ++i) h().g().GameLevelUnlock[std::size_t(i)] = 2;
        h().start_level(level);
        frames(30);
    }
    // Writes the outcome straight into the game's state, so a test gets an end panel without
    // playing the level to its end. The frames after it give the game time to react.
    void end_level(std::int64_t outcome) {
        h().g().PlayerGameStatus = outcome;
        frames(5);
    }
    // Back on the map, then into the level again, as a player would.
    void leave_and_start_again(int level) {
        // Leaving the level takes time, so the map is checked only after 60 frames. A failed
        // ASSERT_TRUE returns from this helper alone: the test that called it runs on, with the
        // failure recorded.
        frames(60);
        ASSERT_TRUE(h().g().rooms().LevelSelection_room->is_running());
        h().start_level(level);
        frames(30);
    }
};

TEST_F(PanelFocus, ThePausePanelOpensOnResumeAfterAVisitToRestart) {
    for (const ControlNames& keys : {kArrowKeys, kDpad}) {
        SCOPED_TRACE(keys.label);
        restart();
        start(2);
        const char* pause = keys.source == engine::KeyEvent::Source::pad ? "start" : "p";
        tap(keys.source, pause);
        ASSERT_TRUE(h().g().LevelPaused);
        EXPECT_EQ(focused(), std::string(kPause) + "ResumeButton");
        tap(keys.source, keys.left);
        EXPECT_EQ(focused(), std::string(kPause) + "RestartButton");
        tap(keys.source, keys.back);
        ASSERT_FALSE(h().g().LevelPaused) << "back resumes";
        frames(30);
        // Resume and restart both end the pause, so LevelPaused cannot tell them apart. The played
        // time can: a restarted level would show less than this value.
        const double played = h().g().PlayerConsumedTime;

        tap(keys.source, pause);
        EXPECT_EQ(focused(), std::string(kPause) + "ResumeButton");
        tap(keys.source, keys.confirm, 40);
        EXPECT_FALSE(h().g().LevelPaused) << "confirm resumed";
        EXPECT_GE(h().g().PlayerConsumedTime, played) << "and did not restart";
    }
}

TEST_F(PanelFocus, TheFailedPanelOpensOnRestartAfterAVisitToExit) {
    start(2);
    end_level(G::PlayerGameStatusFailed);
    EXPECT_EQ(focused(), "none") << "no focus before a key";
    tap(engine::KeyEvent::Source::key, "left");
    EXPECT_EQ(focused(), std::string(kFailed) + "ExitButton") << "the focus came in on restart, left of it is exit";
    tap(engine::KeyEvent::Source::key, "return");
    leave_and_start_again(2);

    // This time no key is pressed before the check. Keys were already in use, so the panel takes
    // the focus as it comes in, and it must be on restart, not on the exit button used last.
    end_level(G::PlayerGameStatusFailed);
    frames(60);
    EXPECT_EQ(focused(), std::string(kFailed) + "RestartButton");
}

TEST_F(PanelFocus, AKeyHeldWhileAPanelComesInMovesNoFocus) {
    start(2);
    down(engine::KeyEvent::Source::key, "left");
    frames(20);
    end_level(G::PlayerGameStatusFailed);
    // The system repeats a held key: the panel that came in under it stays put.
    for (int i = 0; i < 40; ++i) {
        // end_level() ran 5 frames, so these repeats, one a frame, cover frames 6 to 45 after the
        // outcome was set.
        next.events.push_back({engine::KeyEvent::Source::key, "left", true, true});
        frames(1);
    }
    EXPECT_EQ(focused(), std::string(kFailed) + "RestartButton");
    up(engine::KeyEvent::Source::key, "left");
    // The release gets a frame of its own, so the press that follows counts as a new one.
    frames(1);
    tap(engine::KeyEvent::Source::key, "left");
    EXPECT_EQ(focused(), std::string(kFailed) + "ExitButton") << "a new press moves it";
}

TEST_F(PanelFocus, TheAccomplishedPanelOpensOnNextOrAfterTheLastLevelOnExit) {
    const struct {
        int level;
        const char* way_on;
    } cases[] = {{2, "NormalAccomplish/NextButton"}, {30, "ExitButton"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        restart();
        start(c.level);
        end_level(G::PlayerGameStatusCompleted);
        tap(engine::KeyEvent::Source::key, "down");
        EXPECT_EQ(focused(), std::string(kAccomplished) + c.way_on);
        // To the restart button, and replay the level from it.
        tap(engine::KeyEvent::Source::key, c.level == 30 ? "right" : "left");
        // Restart lies left of the next button but right of the exit button, which is why the key
        // depends on the level.
        EXPECT_EQ(focused(), std::string(kAccomplished) + "RestartButton");
        tap(engine::KeyEvent::Source::key, "return", 40);
        ASSERT_EQ(h().g().PlayerGameStatus, G::PlayerGameStatusProceeding) << "restarted";

        end_level(G::PlayerGameStatusCompleted);
        EXPECT_EQ(focused(), std::string(kAccomplished) + c.way_on);
    }
}

// The menus' panels likewise: each opens on its first focus again after keys moved it.
TEST_F(PadFixture, MenuPanelsOpenOnTheirFirstFocusAtEveryVisit) {
    const struct {
        const char* name;
        // A function rather than a stored pointer: it is called after restart(), so it yields the
        // room of the game as it then is.
        engine::Node* (*room)(const GlobalVariableScope::Rooms&);
        // Keys that lead from the room's first focus to the button that opens the panel. Empty for
        // the map, where that button has the focus from the start.
        std::vector<const char*> to_the_opener;
        std::vector<const char*> moves;
        const char* opener;
    } cases[] = {
        {"settings", [](const GlobalVariableScope::Rooms& r) { return r.Lobby_room; }, {"down"}, {"down", "down"},
         "SettingsButton"},
        {"level panel", [](const GlobalVariableScope::Rooms& r) { return r.LevelSelection_room; }, {}, {"left"},
         "Button_level1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        h().g().GameStartHintShown = true;
        open_room(c.room(h().g().rooms()));
        for (const char* key : c.to_the_opener) tap(engine::KeyEvent::Source::key, key);
        tap(engine::KeyEvent::Source::key, "return", 10);
        // Remembered rather than spelt out: the test asks only that the second opening gives the
        // same control as the first.
        const std::string first = focused();
        for (const char* key : c.moves) tap(engine::KeyEvent::Source::key, key);
        EXPECT_NE(focused(), first) << "the keys moved the focus";
        tap(engine::KeyEvent::Source::key, "escape", 10);
        EXPECT_NE(focused().find(c.opener), std::string::npos) << "closed, back on the button that opened it";
        tap(engine::KeyEvent::Source::key, "return", 10);
        EXPECT_EQ(focused(), first);
    }
}

}  // namespace
