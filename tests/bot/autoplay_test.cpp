#include "bot/autoplay.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "app/harness.h"

namespace blindspot {
namespace {

TEST(Autoplay, WinsLevelOneThroughTouchesAlone) {
    Harness h;
    std::ostringstream out;
    EXPECT_EQ(run_autoplay(h, 1, out), 0);
    EXPECT_TRUE(std::regex_match(out.str(), std::regex(R"(level 1: accomplished in \d+\.\d\d s, [123] stars?\n)")))
        << out.str();
    EXPECT_EQ(h.g().GameLevelUnlock[0], 2);
    EXPECT_EQ(h.g().GameLevelUnlock[1], 1);
}

TEST(Autoplay, WinsLevelOneAgainOnceItsHintsAreGone) {
    Harness h;
    h.g().GameLevelUnlock[0] = 2;
    std::ostringstream out;
    EXPECT_EQ(run_autoplay(h, 1, out), 0) << out.str();
}

TEST(Autoplay, ReportsALevelWithoutDescriptionAsFailed) {
    Harness h;
    std::ostringstream out;
    EXPECT_EQ(run_autoplay(h, 31, out), 1);
    EXPECT_EQ(out.str(), "level 31: failed at 0.00 s\n");
}

}  // namespace
}  // namespace blindspot
