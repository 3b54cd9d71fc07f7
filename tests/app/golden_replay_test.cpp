#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "app/frame_driver.h"
#include "app/run_outcome.h"
#include "drive/harness.h"
#include "drive/touch_script.h"

namespace blindspot {
namespace {

std::string replay_name(int level) {
    char text[32];
    std::snprintf(text, sizeof text, "level_%02d", level);
    return text;
}

// The bot's winning run of each level, recorded by tools/replays/record_replays.sh. A
// change to the game that breaks one is wrong, or the replay is recorded again on purpose.
class GoldenReplay : public ::testing::TestWithParam<int> {};

TEST_P(GoldenReplay, WinsWithThreeStarsAtTheRecordedFrameTimeAndStateHash) {
    const int level = GetParam();
    const std::filesystem::path file =
        std::filesystem::path(BLINDSPOT_SOURCE_DIR) / "tests" / "replays" / (replay_name(level) + ".script");
    ASSERT_TRUE(std::filesystem::exists(file)) << "missing golden replay " << file
                                               << " (record it with tools/replays/record_replays.sh " << level << ")";
    std::string error;
    const auto recorded = recorded_outcome(file, error);
    ASSERT_TRUE(recorded) << error;
    EXPECT_EQ(recorded->rfind("accomplished at frame ", 0), 0u) << file << ": " << *recorded;
    EXPECT_NE(recorded->find(", 3 stars, "), std::string::npos) << file << ": " << *recorded;

    auto script = load_touch_script(file, error);
    ASSERT_TRUE(script) << error;
    // As `--headless --level N --script FILE` plays it, in a fresh data directory.
    Harness h;
    RunPlan plan(level, std::nullopt, std::move(*script));
    ASSERT_EQ(play_headless(h, plan, error), 0) << error;
    EXPECT_EQ(run_outcome(h.g(), h.engine()), *recorded) << file;
}

INSTANTIATE_TEST_SUITE_P(Levels, GoldenReplay, ::testing::Range(1, 31),
                         [](const ::testing::TestParamInfo<int>& param) { return replay_name(param.param); });

}  // namespace
}  // namespace blindspot
