/*
 * Checks that the harness moves the game clock by the frame delta it was set to, and reports when
 * a frame ran with another.
 */
#include "drive/harness.h"

#include <gtest/gtest.h>

namespace blindspot {
namespace {

TEST(Harness, RunsFramesOfItsOwnDeltaAndTellsOfOtherOnes) {
    Harness h;
    h.set_frame_delta(0.05);
    h.g().GameLevelUnlock[0] = 2;  // no hint page halts the clock
    h.start_level(1);
    const double clock = h.g().PlayerConsumedTime;
    h.frames(4);
    h.tap("stealth_button", 1);
    // Four frames and two more for the tap make 0.3 s.
    EXPECT_NEAR(h.g().PlayerConsumedTime - clock, 6 * 0.05, 1e-9);
    h.frames(2, h.frame_delta());
    EXPECT_FALSE(h.ran_other_deltas());
    h.frames(1, 1.0 / 60.0);
    EXPECT_TRUE(h.ran_other_deltas());
}

}  // namespace
}  // namespace blindspot
