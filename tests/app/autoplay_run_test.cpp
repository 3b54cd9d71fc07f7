#include "app/autoplay_run.h"

#include <gtest/gtest.h>

#include <mutex>
#include <regex>
#include <set>
#include <sstream>

namespace blindspot {
namespace {

std::mutex seen_mutex;
std::set<std::filesystem::path> data_dirs;
std::vector<double> frame_deltas;

// Stands in for the bot: wins the even levels, with 3 stars on every fourth, and leaves
// the level number as its clock.
int even_levels_won(Harness& h, int level, std::ostream& out) {
    {
        const std::lock_guard lock(seen_mutex);
        data_dirs.insert(h.data_dir());
        frame_deltas.push_back(h.frame_delta());
    }
    // The clocks add up to 1 + 2 + ... + 30 = 465, the total expected below.
    h.g().PlayerConsumedTime = level;
    out << "level " << level << "\n";
    if (level % 2) return 1;
    // Levels 4, 8, ... 28 get 3 stars, which makes the 7 of the summary.
    h.g().GameLSStar[GlobalVariableScope::level_index(level)] = level % 4 == 0 ? 3 : 2;
    return 0;
}

int every_level_won(Harness& h, int level, std::ostream&) {
    h.g().GameLSStar[GlobalVariableScope::level_index(level)] = 3;
    return 0;
}

// Side by side on several threads, the levels still report in their order.
class AutoplayAllOnThreads : public ::testing::TestWithParam<int> {};

TEST_P(AutoplayAllOnThreads, PlaysEveryLevelInAFreshGameAndSumsUp) {
    data_dirs.clear();
    frame_deltas.clear();
    std::ostringstream out;
    EXPECT_EQ(autoplay_all(&even_levels_won, 1.0 / 30.0, out, GetParam()), 1);
    const std::string text = out.str();
    std::string levels;
    for (int level = 1; level <= kLevelCount; ++level) levels += "level " + std::to_string(level) + "\n";
    EXPECT_EQ(text.rfind(levels, 0), 0u) << text;
    EXPECT_TRUE(std::regex_search(
        text, std::regex("level 30\n15 of 30 accomplished, 7 with 3 stars, total 465\\.00 s of play in \\d+\\.\\d\\d s\n$")))
        << text;
    // A set drops repeats, so 30 entries mean that no two levels shared a folder.
    EXPECT_EQ(data_dirs.size(), 30u);
    for (const auto& dir : data_dirs) EXPECT_FALSE(std::filesystem::exists(dir)) << dir;
    EXPECT_EQ(frame_deltas, std::vector<double>(30, 1.0 / 30.0));
}

INSTANTIATE_TEST_SUITE_P(Threads, AutoplayAllOnThreads, ::testing::Values(1, 4));

TEST(AutoplayAll, SucceedsOnlyWhenEveryLevelIsWon) {
    std::ostringstream out;
    EXPECT_EQ(autoplay_all(&every_level_won, 1.0 / 60.0, out), 0);
    EXPECT_NE(out.str().find("30 of 30 accomplished, 30 with 3 stars, total 0.00 s"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace blindspot
