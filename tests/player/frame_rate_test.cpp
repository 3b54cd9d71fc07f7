#include <gtest/gtest.h>

#include <utility>

#include "player/level_one_fixture.h"

namespace blindspot::testing {
namespace {

using G = GlobalVariableScope;

class FrameRate : public LevelOne, public ::testing::WithParamInterface<int> {};

// The agent and the level clock keep in step at any frame rate the game counts in full
// (down to 4 frames a second): a slow machine must not make the lights faster than the
// agent. Walking covers 100 units per second of the level clock.
TEST_P(FrameRate, TheAgentWalksAHundredUnitsPerLevelSecond) {
    start();
    hold_joystick({0.0f, 50.0f});
    h.set_frame_delta(1.0 / GetParam());
    h.frames(2);
    const float y_before = agent().position().y;
    const double clock_before = g().PlayerConsumedTime;
    h.frames(GetParam());
    const double walked = agent().position().y - y_before;
    const double clock = g().PlayerConsumedTime - clock_before;
    EXPECT_NEAR(clock, 1.0, 1e-9);
    EXPECT_NEAR(walked / clock, 100.0, 0.5) << GetParam() << " frames a second";
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, FrameRate, ::testing::Values(60, 10, 5));

class StealthTransition : public LevelOne, public ::testing::WithParamInterface<int> {};

// Frame times add up a shade short of whole seconds; an entry and an exit still last half
// a second to the frame, at any rate that divides it.
TEST_P(StealthTransition, EntryAndExitLastHalfASecondToTheFrame) {
    start();
    h.set_frame_delta(1.0 / GetParam());
    const int half_second = GetParam() / 2;
    for (const auto& [from, to] : {std::pair{G::PlayerStatusEnterStealth, G::PlayerStatusStealth},
                                  std::pair{G::PlayerStatusExitStealth, G::PlayerStatusNormal}}) {
        h.press(h.target_centre("stealth_button"), 1);
        h.frames(1);
        h.release(1);
        ASSERT_EQ(g().PlayerStatus, from);
        int frames = 1;
        while (g().PlayerStatus == from && frames < 600) {
            h.frames(1);
            ++frames;
        }
        EXPECT_EQ(g().PlayerStatus, to);
        EXPECT_EQ(frames, half_second) << GetParam() << " frames a second";
        h.frames(3);
    }
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, StealthTransition, ::testing::Values(120, 60, 30, 10));

}  // namespace
}  // namespace blindspot::testing
