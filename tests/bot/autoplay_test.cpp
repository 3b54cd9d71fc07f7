#include "bot/autoplay.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "drive/harness.h"
#include "game/game_room.h"
#include "game/level_catalogue.h"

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

struct RateCase {
    int level;
    int fps;
};
void PrintTo(const RateCase& c, std::ostream* out) { *out << "level " << c.level << " at " << c.fps << " fps"; }

class AutoplayRate : public ::testing::TestWithParam<RateCase> {};

// Longer and shorter frames shift every timing by a tick or so; the bot's margins hold.
TEST_P(AutoplayRate, WinsWithThreeStarsAtOtherFrameRates) {
    Harness h;
    h.set_frame_delta(1.0 / GetParam().fps);
    const AutoplayResult result = autoplay_level(h, GetParam().level);
    EXPECT_TRUE(result.accomplished);
    EXPECT_EQ(result.stars, 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplayRate,
                         ::testing::Values(RateCase{13, 30}, RateCase{15, 30}, RateCase{26, 30}, RateCase{20, 120},
                                           RateCase{27, 120}),
                         [](const ::testing::TestParamInfo<RateCase>& each) {
                             return "Level" + std::to_string(each.param.level) + "At" + std::to_string(each.param.fps);
                         });

TEST(Autoplay, NamesTheLightThatCaughtTheAgent) {
    LevelDescription level = *level_description(1);
    level.Hints.clear();
    // A light on the spawn itself: nothing a player could do.
    level.Lights = {StaticLightDescription{2, {240.0f, 240.0f}}};
    Harness h;
    h.node("Game_room").behaviour_as<game_room>()->DesignedLevel = &level;
    std::ostringstream out;
    EXPECT_EQ(run_autoplay(h, 1, out), 1);
    EXPECT_TRUE(std::regex_match(out.str(), std::regex(R"(level 1: failed at \d+\.\d\d s: caught by light 0 \(static\) at \(240, 240\)\n)")))
        << out.str();
}

// A light that flashes a twentieth of a second after it is touched, across the only way:
// the bot stands and gives up with the level still in play, and says so rather than
// calling it a failure.
TEST(Autoplay, SaysItGaveUpWhenItFindsNoSafeWayOn) {
    LevelDescription level = *level_description(1);
    level.Hints.clear();
    level.Lights = {InteractionLightDescription{1, {600.0f, 600.0f}, 0.0, 0.05, 5.0, 5.1}};
    Harness h;
    h.node("Game_room").behaviour_as<game_room>()->DesignedLevel = &level;
    std::ostringstream out;
    EXPECT_EQ(run_autoplay(h, 1, out), 1);
    EXPECT_TRUE(std::regex_match(out.str(), std::regex(R"(level 1: gave up at \d+\.\d\d s: no safe way on\n)"))) << out.str();
    EXPECT_EQ(h.g().PlayerGameStatus, GlobalVariableScope::PlayerGameStatusProceeding);
}

TEST(Autoplay, ReportsALevelWithoutDescriptionAsFailed) {
    Harness h;
    std::ostringstream out;
    EXPECT_EQ(run_autoplay(h, 31, out), 1);
    EXPECT_EQ(out.str(), "level 31: failed at 0.00 s\n");
}

}  // namespace
}  // namespace blindspot
