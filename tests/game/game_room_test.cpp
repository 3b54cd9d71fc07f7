/*
 * Plays levels through the headless harness and checks the camera's limits, star ratings, recorded
 * results, halts, restarts and the reset that a level build performs. A test writes the clock and
 * the run's status straight into the shared globals, runs a frame so that the room acts on them,
 * then reads back the globals and the panels. Order matters: a build resets the clock and the
 * status, so both are set after it and before the frame that judges them.
 */
#include <fstream>
#include <iterator>

#include "game_room_fixture.h"

namespace blindspot::testing {
namespace {

using G = GlobalVariableScope;
using GameRoomLoopTest = GameRoomTest;

TEST_F(GameRoomLoopTest, TheCameraStaysInsideTheMaze) {
    start_plain_level_1();
    // Each axis is limited by itself, x to 0..1080 and y to 0..300, so (-500, 400) becomes (0,
    // 300).
    EXPECT_EQ(room().level_clamp({-500.0f, 400.0f}), (Vec2{0.0f, 300.0f}));
    EXPECT_EQ(room().level_clamp({2000.0f, -100.0f}), (Vec2{1080.0f, 0.0f}));
    EXPECT_EQ(room().level_clamp({500.0f, 100.0f}), (Vec2{500.0f, 100.0f}));

    // The info point's cell: x within range, y past the bottom of the camera's range.
    put_agent(cell(3, 1));
    // The agent now stands at (1320, 600) in level coordinates. The camera's x, 720, lies 600 to
    // its left, while y is held at the limit of 300.
    h.frames(1);
    const Vec2 expected{720.0f, 300.0f};
    EXPECT_EQ(h.node("view_game").position(), expected);
    EXPECT_EQ(room().GameInterface->position(), expected);
    EXPECT_EQ(room().LevelAccomplishInterface->position(), expected);
    EXPECT_EQ(room().LevelFailedInterface->position(), expected);
}

struct StarCase {
    double time;
    std::int64_t stars;
};
// GoogleTest prints the parameter through this, as in "30.01 s, 2 stars", instead of dumping the
// struct's bytes.
void PrintTo(const StarCase& c, std::ostream* out) {
    *out << c.time << " s, " << c.stars << (c.stars == 1 ? " star" : " stars");
}

class StarRuleTest : public GameRoomTest, public ::testing::WithParamInterface<StarCase> {};

// Level 1: three stars up to 30 s, two up to 40 s.
TEST_P(StarRuleTest, TiesEarnTheBetterRating) {
    start_plain_level_1();
    // Clock and status are set together, before the one frame that rates the run. If that frame
    // still added its own time, 30.0 would pass the 30 s limit and earn two stars instead of
    // three.
    g().PlayerConsumedTime = GetParam().time;
    g().PlayerGameStatus = G::PlayerGameStatusCompleted;
    h.frames(1);
    EXPECT_EQ(g().GameLSStar[0], GetParam().stars);
    EXPECT_DOUBLE_EQ(g().GameLSTime[0], GetParam().time);
    EXPECT_TRUE(g().LevelPaused);
    EXPECT_TRUE(room().LevelAccomplishInterface->is_shown());
    EXPECT_DOUBLE_EQ(g().PlayerConsumedTime, GetParam().time) << "the clock stops at the outcome";
}

INSTANTIATE_TEST_SUITE_P(LevelOne, StarRuleTest,
                         ::testing::Values(StarCase{30.0, 3}, StarCase{30.01, 2}, StarCase{40.0, 2},
                                           StarCase{40.01, 1}));

class OutcomeTest : public GameRoomTest {
protected:
    // Plays level `level` (on level 1's maze) to an accomplishment in `time` seconds.
    void accomplish(std::int64_t level, double time) {
        // The level number picks the slot for the result, at index level - 1, so it must be set
        // before the frame that records the outcome.
        g().LSSLevel = level;
        build(maze_with({}));
        g().PlayerConsumedTime = time;
        g().PlayerGameStatus = G::PlayerGameStatusCompleted;
        h.frames(1);
    }
    // A missing file gives an empty vector, so callers check the size before they index into it.
    std::vector<unsigned char> saved_progress() {
        std::ifstream file(h.data_dir() / G::kProgressFile, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

// Level 5: three stars up to 60 s, two up to 70 s. The record keeps the longest time;
// the stars follow the latest run.
TEST_F(OutcomeTest, LevelFiveRecordsFiftyThenEightyThenForty) {
    start_plain_level_1();
    accomplish(5, 50.0);
    EXPECT_EQ(g().GameLSStar[4], 3);
    EXPECT_DOUBLE_EQ(g().GameLSTime[4], 50.0);
    accomplish(5, 80.0);
    EXPECT_EQ(g().GameLSStar[4], 1);
    EXPECT_DOUBLE_EQ(g().GameLSTime[4], 80.0);
    accomplish(5, 40.0);
    EXPECT_EQ(g().GameLSStar[4], 3);
    EXPECT_DOUBLE_EQ(g().GameLSTime[4], 80.0);
}

TEST_F(OutcomeTest, OnlyALockedNextLevelIsUnlocked) {
    start_plain_level_1();
    // Index 3 is level 4, the one after the level played. 0 rises to 1, 1 stays, and 2 must not
    // fall back to 1.
    for (const auto& [before, after] : std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 1}, {1, 1}, {2, 2}}) {
        g().GameLevelUnlock[3] = before;
        accomplish(3, 20.0);
        EXPECT_EQ(g().GameLevelUnlock[2], 2);
        EXPECT_EQ(g().GameLevelUnlock[3], after) << "next level at " << before;
    }
}

TEST_F(OutcomeTest, AccomplishingLevelThirtyUnlocksNothingAndSaves) {
    start_plain_level_1();
    const auto unlocks_before = g().GameLevelUnlock;
    accomplish(30, 100.0);
    auto expected = unlocks_before;
    expected[29] = 2;
    EXPECT_EQ(g().GameLevelUnlock, expected);
    const auto bytes = saved_progress();
    ASSERT_EQ(bytes.size(), G::kProgressSize);
    // Values of neighbouring levels lie 13 bytes apart, so level 30, at index 29, is read at 17 +
    // 377 = 394 and 22 + 377 = 399.
    EXPECT_EQ(bytes[17 + 13 * 29], 2);
    EXPECT_EQ(bytes[22 + 13 * 29], 3);
}

TEST_F(OutcomeTest, AFailureOpensTheFailedPanelOnce) {
    start_plain_level_1();
    g().PlayerGameStatus = G::PlayerGameStatusFailed;
    h.frames(1);
    EXPECT_TRUE(room().LevelFailedInterface->is_shown());
    EXPECT_FALSE(room().LevelAccomplishInterface->is_shown());
    EXPECT_TRUE(g().LevelPaused);
    EXPECT_EQ(g().GameLevelUnlock[1], 0);
}

TEST_F(OutcomeTest, AnOutcomeDuringAHaltIsHandledWhenTheHaltEnds) {
    start_plain_level_1();
    g().LevelPaused = true;
    g().PlayerGameStatus = G::PlayerGameStatusFailed;
    // The failed status must survive these halted frames untouched, since nothing sets it again
    // before the halt ends.
    h.frames(5);
    EXPECT_FALSE(room().LevelFailedInterface->is_shown());
    g().LevelPaused = false;
    h.frames(1);
    EXPECT_TRUE(room().LevelFailedInterface->is_shown());
    EXPECT_TRUE(g().LevelPaused);
}

TEST_F(GameRoomLoopTest, ARestartStopsTheClockAndHidesThePointerUntilItEnds) {
    start_plain_level_1();
    h.frames(60);
    ASSERT_TRUE(room().MissionPointer->self_visible());
    const double before = g().PlayerConsumedTime;
    g().request_room_swap(g().rooms().Game_room, g().rooms().Game_room);
    // Turns true at the first zero clock and stays so. Before that the clock must hold its old
    // value, which 60 frames of play have made nonzero; afterwards it must stay at 0 until the
    // transition ends.
    bool built = false;
    while (true) {
        h.frames(1);
        if (!g().RoomIsSwap) break;
        EXPECT_FALSE(room().MissionPointer->self_visible());
        if (g().PlayerConsumedTime == 0.0) built = true;
        EXPECT_DOUBLE_EQ(g().PlayerConsumedTime, built ? 0.0 : before);
    }
    EXPECT_TRUE(built);
    // The frame that ends the transition runs the level: the clock counts from 0.
    EXPECT_TRUE(room().MissionPointer->self_visible());
    EXPECT_DOUBLE_EQ(g().PlayerConsumedTime, Harness::kFrame);
}

TEST_F(GameRoomLoopTest, ALevelBuildResetsTheRun) {
    start_plain_level_1();
    g().PlayerHaveInfo = true;
    g().PlayerDashEnergy = 0.5;
    g().PlayerStealthEnergy = 2.0;
    g().PlayerNeedFreeShadowCount = 3;
    g().PlayerGameStatus = G::PlayerGameStatusFailed;
    // This frame opens the failed panel and halts the level, so the build below has both to undo.
    // No frame follows the build, so the checks see exactly the values it left.
    h.frames(1);
    room().level_initialize();
    EXPECT_DOUBLE_EQ(g().PlayerConsumedTime, 0.0);
    EXPECT_FALSE(g().PlayerHaveInfo);
    EXPECT_EQ(g().PlayerGameStatus, G::PlayerGameStatusProceeding);
    EXPECT_FALSE(g().LevelPaused);
    EXPECT_DOUBLE_EQ(g().PlayerDashEnergy, 3.0);
    EXPECT_DOUBLE_EQ(g().PlayerStealthEnergy, 12.0);
    EXPECT_TRUE(g().PlayerNeedFreeShadow);
    EXPECT_TRUE(g().PlayerRestartSwitch);
    EXPECT_EQ(g().PlayerRestartPosition, room().PlayerSpawnPosition);
    EXPECT_FALSE(room().LevelFailedInterface->is_shown());
    EXPECT_FALSE(room().PauseInterface->is_shown());
    EXPECT_FALSE(room().HintInterface->is_shown());
}

}  // namespace
}  // namespace blindspot::testing
