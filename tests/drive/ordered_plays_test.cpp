#include "drive/ordered_plays.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>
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

// One thread starts the plays exactly in the order given; the reports keep theirs. An
// order that leaves a play out, or names one twice, is refused before any play starts.
TEST(OrderedPlays, StartsInTheOrderGivenAndRefusesOneThatMissesAPlay) {
    std::vector<int> started;
    std::vector<int> reported;
    run_plays_in_order(
        4, [&](int i) { started.push_back(i); }, [&](int i) { reported.push_back(i); }, 1, {2, 0, 3, 1});
    EXPECT_EQ(started, (std::vector<int>{2, 0, 3, 1}));
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 3}));
    for (const std::vector<int>& bad : {std::vector<int>{0, 1, 2}, std::vector<int>{0, 1, 1, 2}, std::vector<int>{0, 1, 2, 4}}) {
        int calls = 0;
        EXPECT_THROW(run_plays_in_order(4, [&](int) { ++calls; }, [&](int) { ++calls; }, 2, bad), std::invalid_argument);
        EXPECT_EQ(calls, 0);
    }
}

TEST(OrderedPlays, NoPlaysReportNothing) {
    int calls = 0;
    run_plays_in_order(0, [&](int) { ++calls; }, [&](int) { ++calls; }, 4);
    EXPECT_EQ(calls, 0);
}

// A small machine lends all its cores to a batch, a large one half of them, a few at the most.
TEST(OrderedPlays, ThreadsTakenByTheSizeOfTheMachine) {
    const std::vector<std::pair<unsigned, int>> cases = {{0, 1}, {1, 1}, {2, 2}, {4, 4}, {8, 4}, {12, 6}, {15, 7}, {16, 8}, {64, 8}};
    for (const auto& [cores, threads] : cases) EXPECT_EQ(play_threads(cores), threads) << cores << " cores";
    EXPECT_GE(usable_cores(), 1u);
}

}  // namespace
}  // namespace blindspot
