#include "drive/ordered_plays.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace blindspot {
namespace {

// The plays start from the last, and the first take longest, so the later ones end first:
// the reports keep the order.
TEST(OrderedPlays, ReportsInOrderWhateverOrderThePlaysEndIn) {
    for (const int threads : {1, 3, 8}) {
        constexpr int kPlays = 12;
        std::vector<int> played(kPlays, 0);
        std::vector<int> reported;
        run_plays_in_order(
            kPlays,
            [&](int i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2 * (kPlays - i)));
                played[static_cast<std::size_t>(i)] = i + 100;
            },
            [&](int i) {
                EXPECT_EQ(played[static_cast<std::size_t>(i)], i + 100) << "reported before it was played";
                reported.push_back(i);
            },
            threads);
        std::vector<int> in_order(kPlays);
        for (int i = 0; i < kPlays; ++i) in_order[static_cast<std::size_t>(i)] = i;
        EXPECT_EQ(reported, in_order) << threads << " threads";
    }
}

TEST(OrderedPlays, AFailedPlayEndsTheRunAtItsTurn) {
    std::vector<int> reported;
    EXPECT_THROW(run_plays_in_order(
                     40,
                     [&](int i) {
                         if (i == 5) throw std::runtime_error("stopped");
                         std::this_thread::sleep_for(std::chrono::milliseconds(1));
                     },
                     [&](int i) { reported.push_back(i); }, 4),
                 std::runtime_error);
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(OrderedPlays, NoPlaysReportNothing) {
    int calls = 0;
    run_plays_in_order(0, [&](int) { ++calls; }, [&](int) { ++calls; }, 4);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace blindspot
