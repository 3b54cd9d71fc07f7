#include "bot/crew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace blindspot {
namespace {

// Every turn runs once, whether the crew shares the loop out or the asker runs it alone.
TEST(Crew, RunsEveryTurnOnce) {
    for (const int helpers : {0, 1, 3}) {
        bot::Crew crew(helpers);
        for (const int count : {0, 1, 2, 7, 100}) {
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
            crew.for_each(count, [&](int i) { ++runs[static_cast<std::size_t>(i)]; });
            for (int i = 0; i < count; ++i) {
                EXPECT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << helpers << " helpers, turn " << i << " of " << count;
            }
        }
    }
}

// A loop asked for from inside a turn finds the crew at work and runs alone, instead of
// waiting for hands that are all busy.
TEST(Crew, ALoopInsideATurnRunsAlone) {
    bot::Crew crew(2);
    std::atomic<int> inner{0};
    crew.for_each(4, [&](int) {
        EXPECT_FALSE(crew.free());
        crew.for_each(5, [&](int) { ++inner; });
    });
    EXPECT_EQ(inner.load(), 20);
    EXPECT_TRUE(crew.free());
}

// A failing turn's exception comes out of the loop, and the crew takes the next loop.
TEST(Crew, AFailureComesOutAndTheCrewGoesOn) {
    bot::Crew crew(3);
    std::atomic<int> ran{0};
    EXPECT_THROW(crew.for_each(50,
                               [&](int i) {
                                   ++ran;
                                   if (i == 3) throw std::runtime_error("turn 3");
                               }),
                 std::runtime_error);
    EXPECT_GE(ran.load(), 4);
    EXPECT_LE(ran.load(), 50);
    std::atomic<int> after{0};
    crew.for_each(10, [&](int) { ++after; });
    EXPECT_EQ(after.load(), 10);
}

}  // namespace
}  // namespace blindspot
