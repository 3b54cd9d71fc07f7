/*
 * Feeds made-up draw times to the watch on drawing speed and checks on which frames it raises the
 * alarm. The expected frames describe a window of 120 frames that must fill first, an alarm when
 * more than half are over budget, and a fresh start after it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/draw_pace.h"

namespace {

constexpr double kInterval = 1.0 / 60.0;
// The budget is about 16.7 ms, so 20 ms is over it and 5 ms well under.
constexpr double kSlow = 0.020;
constexpr double kFast = 0.005;

// The frames (1-based) on which the watch says drawing falls behind.
std::vector<int> alarms(const std::vector<double>& draws) {
    engine::DrawPace pace;
    std::vector<int> at;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        if (pace.falls_behind(draws[i], kInterval)) at.push_back(int(i) + 1);
    }
    return at;
}

std::vector<double> repeated(std::initializer_list<double> pattern, int frames) {
    std::vector<double> out;
    while (int(out.size()) < frames) {
        for (double d : pattern) out.push_back(d);
    }
    out.resize(std::size_t(frames));
    return out;
}

TEST(DrawPace, SaysSoOnlyWhenMostOfTwoSecondsOfFramesAreOverBudget) {
    EXPECT_EQ(alarms(repeated({kSlow}, 300)), (std::vector<int>{120, 240})) << "then it starts afresh";
    EXPECT_TRUE(alarms(repeated({kFast}, 600)).empty());
    EXPECT_TRUE(alarms(repeated({kSlow, kFast}, 600)).empty()) << "half the frames slow is not behind";
    // The 61st slow frame comes at frame 91, but the alarm waits until the window is full at 120.
    EXPECT_EQ(alarms(repeated({kSlow, kSlow, kFast}, 130)), (std::vector<int>{120}));
}

TEST(DrawPace, LoadingSpikesAndAFastStartDoNotCount) {
    // Thirty slow frames are a quarter of the window, however long each one takes.
    std::vector<double> draws(30, 0.4);  // a room's pictures loading
    for (int i = 0; i < 600; ++i) draws.push_back(kFast);
    EXPECT_TRUE(alarms(draws).empty());

    std::vector<double> slowing = repeated({kFast}, 200);
    for (double d : repeated({kSlow}, 120)) slowing.push_back(d);
    // The 59 slow frames left after the alarm cannot fill a new window, so there is no second one.
    EXPECT_EQ(alarms(slowing), (std::vector<int>{200 + 61})) << "the window slides: 61 of the last 120 slow";
}

TEST(DrawPace, MeaninglessTimesAreLeftOut) {
    engine::DrawPace pace;
    for (int i = 0; i < 500; ++i) {
        EXPECT_FALSE(pace.falls_behind(std::numeric_limits<double>::quiet_NaN(), kInterval));
        EXPECT_FALSE(pace.falls_behind(kSlow, 0.0));
        EXPECT_FALSE(pace.falls_behind(kSlow, std::numeric_limits<double>::infinity()));
    }
}

}  // namespace
