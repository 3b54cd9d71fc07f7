#include <gtest/gtest.h>

#include "player/level_one_fixture.h"

namespace blindspot::testing {
namespace {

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

}  // namespace
}  // namespace blindspot::testing
