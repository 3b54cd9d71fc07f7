#include <gtest/gtest.h>

#include "drive/harness.h"
#include "tools/robustness/monkey.h"

// Five minutes of game time of a seeded monkey through every room and into the levels;
// the long soak is the same monkey for hours (tools/robustness/soak.sh).
TEST(Soak, FiveMinutesOfRandomTouchesRunWithoutAFault) {
    blindspot::Harness h;
    blindspot::Monkey monkey(h, 7);
    const blindspot::Monkey::Report report = monkey.run(300.0, nullptr);
    EXPECT_EQ(report.frames, 18000);
    EXPECT_EQ(report.levels_started, 2);
    EXPECT_EQ(h.engine().frames_run(), 18000u);
    // Trail sprites live 1.5 s, one per physics step of a dash: never more than that.
    EXPECT_LE(report.most_trail_sprites, 95);
}
