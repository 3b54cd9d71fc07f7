/*
 * Plays the objectives of level 1 by placing the agent on cells and running frames. Three seconds
 * on the info point set PlayerHaveInfo, which opens the exit; three seconds in the exit complete
 * the level, and the room then shows its panel on the next frame. Further tests cover the hint
 * spots, which open a page and pause the level, and the pointer, which leads to the info point
 * first and to the exit afterwards. Changes made by hand take effect only when a frame runs, so
 * frames follow them before the checks.
 */
#include <cmath>
#include <numbers>

#include "engine/audio_player.h"
#include "engine/sprite.h"
#include "game/game_exit_script.h"
#include "game/game_location_node.h"
#include "game_room_fixture.h"

namespace blindspot::testing {
namespace {

using G = GlobalVariableScope;
constexpr double kFrame = Harness::kFrame;
constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;

class ObjectivesTest : public GameRoomTest {
protected:
    // The level has to be running before a test asks for the info point or the exit, since both
    // are looked up among its objects.
    void SetUp() override {
        GameRoomTest::SetUp();
        start_plain_level_1();
    }
    game_location_node& info_point() {
        return *level_objects("PlayerInfoPlace").at(0)->behaviour_as<game_location_node>();
    }
    game_exit_script& exit() { return *level_objects("PlayerExitPlace").at(0)->behaviour_as<game_exit_script>(); }
    // Seconds of frames.
    void wait(double seconds) { h.frames(static_cast<int>(std::lround(seconds / kFrame))); }
    // Level 1: the info point in cell (3, 1), the exit in (5, 1); (2, 1) and (4, 1) are
    // outside both.
    static Vec2 info_cell() { return cell(3, 1); }
    static Vec2 exit_cell() { return cell(5, 1); }
    static Vec2 outside() { return cell(4, 1); }
};

TEST_F(ObjectivesTest, TheInfoPointDrainsWhenLeftAndContinuesFromWhatIsLeft) {
    put_agent(info_cell());
    wait(2.0);
    EXPECT_NEAR(info_point().InfoTime, 2.0, 2 * kFrame);
    // The opacity is the share of the three seconds reached so far.
    EXPECT_NEAR(info_point().LocSprite2->opacity(), 2.0 / 3.0, 0.02);
    EXPECT_TRUE(info_point().Audio->is_playing());

    put_agent(outside());
    wait(1.0);
    EXPECT_FALSE(info_point().InfoObtained);
    // Progress drains as fast as it grows: 2 s inside and 1 s outside leave 1 s.
    EXPECT_NEAR(info_point().InfoTime, 1.0, 2 * kFrame);
    EXPECT_FALSE(info_point().Audio->is_playing());

    put_agent(info_cell());
    h.frames(2);
    EXPECT_NEAR(info_point().Audio->playback_position(), info_point().InfoTime, 3 * kFrame)
        << "the sound resumes where the progress stands";
    // 1 s was left, so even with the two frames above this stays just under 3 s; the next 0.2 s
    // pass it, and the time then stops at exactly 3.
    wait(1.9);
    EXPECT_FALSE(g().PlayerHaveInfo);
    wait(0.2);
    EXPECT_TRUE(g().PlayerHaveInfo);
    EXPECT_EQ(info_point().InfoTime, 3.0);

    // Taken for good: leaving changes nothing.
    put_agent(outside());
    wait(1.0);
    EXPECT_TRUE(g().PlayerHaveInfo);
    EXPECT_EQ(info_point().InfoTime, 3.0);
    EXPECT_EQ(info_point().LocSprite2->opacity(), 1.0f);
}

TEST_F(ObjectivesTest, TheExitOpensWithTheInformationAndCountsOnlyAFreshEntry) {
    put_agent(exit_cell());
    wait(1.0);
    EXPECT_FALSE(exit().node().self_visible());
    EXPECT_FALSE(exit().IsSafe);

    // Taken while the agent already stands in the exit: no count until it enters anew.
    g().PlayerHaveInfo = true;
    // Longer than the three seconds that a counted stay would need, so a count that had started
    // would have ended the level by now.
    wait(4.0);
    EXPECT_TRUE(exit().node().self_visible());
    EXPECT_EQ(exit().SafeTime, 0.0);
    EXPECT_EQ(g().PlayerGameStatus, G::PlayerGameStatusProceeding);

    put_agent(outside());
    // The exit has to see the agent outside in a frame of its own; otherwise the move back in
    // would be no fresh entry.
    h.frames(2);
    put_agent(exit_cell());
    wait(2.9);
    EXPECT_EQ(g().PlayerGameStatus, G::PlayerGameStatusProceeding);
    wait(0.2);
    EXPECT_EQ(g().PlayerGameStatus, G::PlayerGameStatusCompleted);
    h.frames(1);
    EXPECT_TRUE(room().LevelAccomplishInterface->is_shown());
    EXPECT_FALSE(room().MissionPointer->get("Pointer").self_visible()) << "hidden from the outcome on";
}

TEST_F(ObjectivesTest, LeavingTheExitAndComingBackContinuesFromJustUnder) {
    g().PlayerHaveInfo = true;
    // Lets the exit open before the agent steps in. An agent already standing there when it opens
    // would not be counted.
    h.frames(1);
    put_agent(exit_cell());
    wait(2.5);
    put_agent(outside());
    h.frames(1);
    const double left_at = exit().SafeTime;
    // One frame outside takes off only about a frame's time, so the count is a little under 2.5
    // and does not fall back to zero.
    EXPECT_LT(left_at, 2.5);
    EXPECT_GT(left_at, 2.45);
    put_agent(exit_cell());
    h.frames(1);
    EXPECT_NEAR(exit().SafeTime, left_at + kFrame, 1e-9) << "counting goes on from what was left";
}

TEST_F(ObjectivesTest, ObjectivesCountOnWhileTheLevelIsPaused) {
    g().PlayerHaveInfo = true;
    h.frames(1);
    put_agent(exit_cell());
    h.frames(1);
    g().LevelPaused = true;
    // More than three seconds, so the exit completes the level during the pause, while the room
    // leaves the outcome alone until the pause is over.
    wait(3.2);
    EXPECT_EQ(g().PlayerGameStatus, G::PlayerGameStatusCompleted);
    EXPECT_FALSE(room().LevelAccomplishInterface->is_shown()) << "handled once the pause ends";
    g().LevelPaused = false;
    h.frames(1);
    EXPECT_TRUE(room().LevelAccomplishInterface->is_shown());
}

class HintSpotTest : public GameRoomTest {
protected:
    engine::Node& hint_panel() { return *room().HintInterface; }
    // Both flags are checked, since a panel can be visible and yet suspended.
    bool page_open() { return hint_panel().self_visible() && !hint_panel().self_suspended(); }
    // Pages count from 0 and the spots' indexes from 1, so the spot in cell (0, 1), with index 2,
    // opens page 1.
    int page() { return hint_panel().get<engine::Sprite>("HintContent").frame(); }
};

TEST_F(HintSpotTest, TheFirstHintOpensWhenTheTransitionEnds) {
    g().LSSLevel = 1;
    g().request_room_swap(g().rooms().Splash_room, g().rooms().Game_room);
    // The page has to stay closed in each frame of the transition and be open in the very frame
    // that ends it, so the loop leaves before checking that last frame.
    while (true) {
        h.frames(1);
        if (!g().RoomIsSwap) break;
        ASSERT_FALSE(page_open()) << "at " << g().RoomSwapTime << " s of the transition";
    }
    EXPECT_TRUE(page_open());
    EXPECT_EQ(page(), 0);
    EXPECT_TRUE(g().LevelPaused);
    EXPECT_EQ(level_objects("HelpHint").size(), 5u) << "the spot removed itself";

    h.tap("game_hint_button");
    EXPECT_FALSE(page_open());
    EXPECT_FALSE(g().LevelPaused);
    // Standing on its place again opens nothing.
    put_agent(cell(0, 1));
    h.frames(1);
    EXPECT_TRUE(page_open());
    h.tap("game_hint_button");
    // Back on the spawn, where the first spot stood until it removed itself.
    put_agent(cell(0, 0));
    h.frames(5);
    EXPECT_FALSE(page_open());
}

TEST_F(HintSpotTest, AHintWaitsForAPauseToEnd) {
    h.start_level(1);
    h.tap("game_hint_button");
    g().LevelPaused = true;
    put_agent(cell(0, 1));
    h.frames(10);
    EXPECT_FALSE(page_open());
    g().LevelPaused = false;
    // The agent has not moved since the pause began: standing on the spot is enough, without a new
    // entry.
    h.frames(1);
    EXPECT_TRUE(page_open());
    EXPECT_EQ(page(), 1);
}

using PointerTest = GameRoomTest;

struct PointerCase {
    Vec2 target;
    Vec2 expected;
    float rotation;
};
void PrintTo(const PointerCase& c, std::ostream* out) { *out << "target (" << c.target.x << ", " << c.target.y << ")"; }

class PointerPlacementTest : public GameRoomTest, public ::testing::WithParamInterface<PointerCase> {};

// The view centred at the origin, 1200 × 540.
TEST_P(PointerPlacementTest, PlacesThePointer) {
    start_plain_level_1();
    const PointerCase c = GetParam();
    // The arguments are the view's centre, its size, the distance of 150 to keep, and the target.
    room().level_view_for_navigate({0.0f, 0.0f}, {1200.0f, 540.0f}, 150.0f, c.target);
    const engine::Node& pointer = *room().MissionPointer;
    EXPECT_NEAR(pointer.position().x, c.expected.x, 1.0f);
    EXPECT_NEAR(pointer.position().y, c.expected.y, 1.0f);
    EXPECT_NEAR(pointer.rotation(), c.rotation, 1e-5f);
}

// The view reaches 600 to each side and 270 up and down. A target in view has the pointer 150
// above it, turned downwards: (100, 50) gives (100, -100). One out of view has it 150 inside the
// edge, turned towards the target: 2000 above gives -270 + 150 = -120. The pair 600 and 601 lies
// on either side of the limit.
INSTANTIATE_TEST_SUITE_P(
    Targets, PointerPlacementTest,
    ::testing::Values(PointerCase{{100.0f, 50.0f}, {100.0f, -100.0f}, kHalfPi},  // in view: hovers above
                      PointerCase{{600.0f, 270.0f}, {600.0f, 120.0f}, kHalfPi},  // the edge counts as in view
                      PointerCase{{5000.0f, 0.0f}, {450.0f, 0.0f}, 0.0f},        // far right: 600 − 150
                      PointerCase{{601.0f, 0.0f}, {450.0f, 0.0f}, 0.0f},
                      PointerCase{{0.0f, -2000.0f}, {0.0f, -120.0f}, -kHalfPi},
                      PointerCase{{-3000.0f, 0.0f}, {-450.0f, 0.0f}, std::numbers::pi_v<float>}));

TEST_F(PointerTest, ThePointerFollowsTheObjective) {
    start_plain_level_1();
    h.frames(1);
    const auto& pointer = room().MissionPointer->get<engine::Sprite>("Pointer");
    EXPECT_TRUE(room().MissionPointer->self_visible());
    EXPECT_EQ(room().MissionPointer->draw_layer(), 3);
    EXPECT_TRUE(pointer.self_visible());
    EXPECT_EQ(pointer.frame(), 0);
    // The spawn puts the camera at the origin; the info point lies below the view.
    const Vec2 info = room().PlayerInfoPosition;
    const Vec2 towards = info * (1.0f / info.length());
    const float expected_angle = std::atan2(info.y, info.x);
    EXPECT_NEAR(room().MissionPointer->rotation(), expected_angle, 1e-5f);
    const Vec2 placed = room().MissionPointer->position();
    // The 150 are measured along the line to the target. With the info point at (720, 330), that
    // line leaves the view through the bottom edge at x = 589, and towards.y is about 0.417, so
    // the pointer stands near y = 270 - 62.5 = 207.5.
    EXPECT_NEAR(placed.y, 270.0f - 150.0f * towards.y, 1.5f) << "150 inside the bottom edge";

    g().PlayerHaveInfo = true;
    h.frames(1);
    // Frame 0 marks the way to the info point, frame 1 the way to the exit.
    EXPECT_EQ(pointer.frame(), 1);
    EXPECT_NEAR(room().MissionPointer->rotation(), std::atan2(room().PlayerGoalPosition.y, room().PlayerGoalPosition.x),
                1e-5f);
}

}  // namespace
}  // namespace blindspot::testing
