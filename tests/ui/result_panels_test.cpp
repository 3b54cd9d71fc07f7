/*
 * Checks the panels that close a level, one for a win and one for a catch: their stars, times,
 * sounds and buttons, and the saved progress. The tests do not play a level through; they start
 * it, write a time and an outcome into the shared globals, and let one frame pass for the room to
 * halt and open the matching panel. Buttons then act by starting a room swap, so the state they
 * lead to is read after the transition has finished. A restart and a next level both rebuild the
 * same room, while an exit goes to the level map.
 */
#include <string>

#include "engine/audio_player.h"
#include "engine/label.h"
#include "player/level_one_fixture.h"

namespace blindspot::testing {
namespace {

using G = GlobalVariableScope;

class ResultPanels : public LevelOne {
protected:
    // The outcome as the level would set it, at a chosen time; the room shows the panel on
    // its next frame.
    void end_level(std::int64_t outcome, double seconds) {
        g().PlayerConsumedTime = seconds;
        g().PlayerGameStatus = outcome;
        h.frames(1);
        // Proves that the room has seen the outcome. A failed ASSERT leaves only this helper, so
        // the calling test would carry on.
        ASSERT_TRUE(g().LevelPaused);
    }
    // Takes the full node path and wants the node both running and shown.
    bool open(const std::string& path) { return h.node(path).is_running() && h.node(path).is_shown(); }
    bool star(const char* name) {
        return h.node(std::string("Game_room/LevelAccomplishInterface/AccomplishStar/") + name).is_shown();
    }
    // Counts the stars shown, 0 to 3, without telling which ones.
    int stars() { return int(star("FirstStar")) + int(star("SecondStar")) + int(star("ThirdStar")); }

    static constexpr const char* kAccomplished = "Game_room/LevelAccomplishInterface";
    static constexpr const char* kFailed = "Game_room/LevelFailedInterface";
};

// earlier_stars is what level 1 already holds, while stars is what the panel must show for this
// run alone: with 3 held, a run of 45.5 s still shows 1.
struct FinishedRun {
    const char* name;
    double seconds;
    std::int64_t earlier_stars;
    int stars;
    const char* time;
    const char* next_star;
};
void PrintTo(const FinishedRun& c, std::ostream* out) { *out << c.name; }

class AccomplishedRun : public ResultPanels, public ::testing::WithParamInterface<FinishedRun> {};

// Level 1 gives three stars up to 30 s and two up to 40 s.
TEST_P(AccomplishedRun, ShowsThisRunsStarsAndTime) {
    const FinishedRun& run = GetParam();
    start();
    g().GameLSStar[0] = run.earlier_stars;
    end_level(G::PlayerGameStatusCompleted, run.seconds);
    ASSERT_TRUE(open(kAccomplished));
    EXPECT_FALSE(open(kFailed));
    EXPECT_EQ(stars(), run.stars);
    EXPECT_EQ(static_cast<engine::Label&>(h.node(std::string(kAccomplished) + "/ConsumedTime")).text(), run.time);
    EXPECT_EQ(static_cast<engine::Label&>(h.node(std::string(kAccomplished) + "/NextStar")).text(), run.next_star);
    EXPECT_TRUE(open(std::string(kAccomplished) + "/NormalAccomplish"));
    EXPECT_FALSE(open(std::string(kAccomplished) + "/LastAccomplish"));
    EXPECT_TRUE(g().GameNextLevel);
    EXPECT_TRUE(static_cast<engine::AudioPlayer&>(h.node(std::string(kAccomplished) + "/CompletedSound")).is_playing());
}

// 30.0 and 30.01 s sit on either side of the three-star limit. Both read 00:30, since the label
// drops fractions, yet the second earns two stars.
INSTANTIATE_TEST_SUITE_P(Times, AccomplishedRun,
                         ::testing::Values(FinishedRun{"Quick", 25.0, 0, 3, "00:25", "Three stars"},
                                           FinishedRun{"OnTheThreeStarTime", 30.0, 0, 3, "00:30", "Three stars"},
                                           FinishedRun{"JustOver", 30.01, 0, 2, "00:30", "Third star at 00:30 or less"},
                                           FinishedRun{"SlowAfterABetterRun", 45.5, 3, 1, "00:45",
                                                       "Second star at 00:40 or less"}),
                         [](const auto& run) { return std::string(run.param.name); });

// The count goes up only when the level won is the one right after it: level 3 over a count of 2
// gives 3, while level 2 over 5 stays 5.
struct Progress {
    const char* name;
    std::int64_t level;
    int accomplished_before;  // levels 1 .. n already accomplished
    std::int64_t progress_before;
    std::int64_t progress_after;
};
void PrintTo(const Progress& c, std::ostream* out) { *out << c.name; }

class ProgressCount : public ResultPanels, public ::testing::WithParamInterface<Progress> {};

TEST_P(ProgressCount, GrowsOnlyForTheNextLevelInOrder) {
    const Progress& p = GetParam();
    start();
    // Level i + 1 sits at index i, and 2 marks it as accomplished.
    for (int i = 0; i < p.accomplished_before; ++i) g().GameLevelUnlock[std::size_t(i)] = 2;
    g().GameProgress = p.progress_before;
    // Changes the level number under the running room, so the win counts for this level without
    // building it.
    g().LSSLevel = p.level;
    end_level(G::PlayerGameStatusCompleted, 20.0);
    EXPECT_EQ(g().GameProgress, p.progress_after);
    // Spoils the count in memory, so the second check passes only if the saved count is read back.
    g().GameProgress = -1;
    g().LoadLevel();
    EXPECT_EQ(g().GameProgress, p.progress_after);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ProgressCount,
    ::testing::Values(Progress{"FirstWinOfLevelOne", 1, 0, 0, 1}, Progress{"ReplayOfLevelOne", 1, 1, 1, 1},
                      Progress{"FirstWinOfLevelThree", 3, 2, 2, 3}, Progress{"ReplayAfterLaterLevels", 2, 5, 5, 5},
                      Progress{"LastLevelCompletesTheCount", 30, 29, 29, 30},
                      // A damaged progress file must not make the panel read outside the levels.
                      Progress{"DamagedCountIsLeftAlone", 1, 0, -5, -5}),
    [](const auto& progress) { return std::string(progress.param.name); });

TEST_F(ResultPanels, LastLevelOffersNoNextLevel) {
    start();
    g().LSSLevel = 30;
    end_level(G::PlayerGameStatusCompleted, 100.0);
    EXPECT_TRUE(open(std::string(kAccomplished) + "/LastAccomplish"));
    EXPECT_FALSE(open(std::string(kAccomplished) + "/NormalAccomplish"));
    EXPECT_FALSE(g().GameNextLevel);

    const std::string next = std::string(kAccomplished) + "/NormalAccomplish/NextButton";
    // The button's panel is hidden, so a tap at its place must change neither the level nor the
    // room.
    h.tap(next);
    EXPECT_EQ(g().LSSLevel, 30);
    EXPECT_FALSE(g().RoomIsSwap);

    // The sub-panels follow the level at every opening.
    g().PlayerGameStatus = G::PlayerGameStatusProceeding;
    h.frames(1);
    ASSERT_FALSE(open(kAccomplished));
    // end_level asserts LevelPaused; left true from the first win, that check would pass without a
    // new halt.
    g().LevelPaused = false;
    g().LSSLevel = 1;
    end_level(G::PlayerGameStatusCompleted, 20.0);
    EXPECT_TRUE(open(std::string(kAccomplished) + "/NormalAccomplish"));
    EXPECT_FALSE(open(std::string(kAccomplished) + "/LastAccomplish"));
    EXPECT_TRUE(g().GameNextLevel);
}

TEST_F(ResultPanels, NextStartsTheFollowingLevelThroughARebuild) {
    start();
    g().CPosition = {550.0f, 630.0f};
    end_level(G::PlayerGameStatusCompleted, 20.0);
    h.tap("next_button");
    EXPECT_EQ(g().LSSLevel, 2);
    EXPECT_EQ(g().GameLSSelection, (engine::Vec2{550.0f, 630.0f}));
    // Source and destination are the same room, which makes the swap a rebuild in place.
    EXPECT_EQ(g().RoomSwapSource, g().rooms().Game_room);
    EXPECT_EQ(g().RoomSwapDestination, g().rooms().Game_room);
    h.finish_room_transition();
    // The old outcome must be gone, or the panel would open again over the new level.
    EXPECT_EQ(g().PlayerGameStatus, G::PlayerGameStatusProceeding);
    EXPECT_FALSE(open(kAccomplished));
    EXPECT_LT(g().PlayerConsumedTime, 2 * kFrame);
}

// A second tap on Next while the first one's transition runs is ignored whole: were it to
// raise the level again, level 3, still locked, would start.
TEST_F(ResultPanels, ASecondTapOnNextDuringTheTransitionLeavesNoTrace) {
    start();
    end_level(G::PlayerGameStatusCompleted, 20.0);
    h.tap("next_button");
    // Makes sure the second tap falls inside the first one's transition.
    ASSERT_TRUE(g().RoomIsSwap);
    h.tap("next_button");
    EXPECT_EQ(g().LSSLevel, 2);
    h.finish_room_transition();
    EXPECT_EQ(g().LSSLevel, 2);
    // Index 2 is level 3, and 0 means still locked.
    EXPECT_EQ(g().GameLevelUnlock[2], 0);
}

// outcome decides which sound must play, and back_to_map tells an exit from a restart, whose
// results are checked differently.
struct ButtonCase {
    const char* name;
    std::int64_t outcome;
    const char* panel;
    const char* button;
    bool back_to_map;
};
void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.name; }

class ResultButton : public ResultPanels, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ResultButton, RestartsOrLeavesAndClosesThePanel) {
    const ButtonCase& c = GetParam();
    start();
    g().CPosition = {150.0f, 630.0f};
    end_level(c.outcome, 50.0);
    const std::string panel = std::string("Game_room/") + c.panel;
    ASSERT_TRUE(open(panel));
    const char* sound = c.outcome == G::PlayerGameStatusCompleted ? "/CompletedSound" : "/FailedSound";
    EXPECT_TRUE(static_cast<engine::AudioPlayer&>(h.node(panel + sound)).is_playing());
    const std::string button = panel + "/" + c.button;
    // The finger stays down during the first checks, because the swap starts on the press and the
    // button's pressed picture can be seen only before the release.
    h.press(h.target_centre(button));
    h.frames(1);
    EXPECT_TRUE(g().RoomIsSwap);
    if (c.back_to_map) {
        EXPECT_EQ(g().GameLSSelection, (engine::Vec2{150.0f, 630.0f}));
    } else {
        // Leaving suspends the room at once, which lets go of the button; a restart keeps
        // it pressed until the rebuild closes the panel.
        EXPECT_EQ(sprite(button + "/BaseButton").frame(), 1);
    }
    h.release();
    h.finish_room_transition();

    if (c.back_to_map) {
        EXPECT_TRUE(h.node("LevelSelection_room").self_visible());
        EXPECT_FALSE(h.node("Game_room").self_visible());
    } else {
        EXPECT_TRUE(h.node("Game_room").is_running());
        EXPECT_EQ(g().LSSLevel, 1);
        EXPECT_EQ(g().PlayerGameStatus, G::PlayerGameStatusProceeding);
        EXPECT_FALSE(g().LevelPaused);
        EXPECT_FALSE(open(panel));
        EXPECT_EQ(agent().position(), kSpawn);
    }
    // Holds for both ways out: the button ends at rest even if its room was suspended while it was
    // pressed.
    EXPECT_EQ(sprite(button + "/BaseButton").frame(), 0);
}

// Both buttons on both panels; outcome 1 is a win and 2 a catch.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ResultButton,
    ::testing::Values(ButtonCase{"RestartAfterAWin", 1, "LevelAccomplishInterface", "RestartButton", false},
                      ButtonCase{"ExitAfterAWin", 1, "LevelAccomplishInterface", "ExitButton", true},
                      ButtonCase{"RestartAfterACatch", 2, "LevelFailedInterface", "RestartButton", false},
                      ButtonCase{"ExitAfterACatch", 2, "LevelFailedInterface", "ExitButton", true}),
    [](const auto& button) { return std::string(button.param.name); });

TEST_F(ResultPanels, ButtonsIgnorePressesWhileTheLevelIsUndecided) {
    start();
    // A panel that shows before any outcome hides itself again at its next update; a
    // press that reaches it first does nothing.
    g().LevelPaused = true;
    // Opens the panel directly, with no outcome set, a state end_level would not give.
    GlobalVariableScope::enable_and_show_node(h.node(kFailed));
    h.press(h.target_centre(std::string(kFailed) + "/RestartButton"));
    // One frame takes in both the press and the panel's hiding, so the checks run with the finger
    // still down.
    h.frames(1);
    EXPECT_FALSE(g().RoomIsSwap);
    EXPECT_EQ(sprite(std::string(kFailed) + "/RestartButton/BaseButton").frame(), 0);
    EXPECT_FALSE(open(kFailed));
    h.release();
    h.frames(1);
}

}  // namespace
}  // namespace blindspot::testing
