#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot/autoplay.h"
#include "drive/harness.h"
#include "game/game_room.h"
#include "game/level_catalogue.h"
#include "game/maze_geometry.h"

namespace blindspot {
namespace {

constexpr Vec2 cell(int c, int r) { return maze::cell_centre(c, r); }
// The line between columns c and c + 1.
constexpr float border(int c) { return static_cast<float>(maze::line(c + 1)); }

const InteractionLightDescription quick(int index, Vec2 at) { return {index, at, 0.5, 1.0, 1.5, 2.0}; }

struct LightCase {
    std::string name;
    std::vector<LightDescription> lights;
};
void PrintTo(const LightCase& c, std::ostream* out) { *out << c.name; }

// Level 1's maze, whose way runs (0,0) (0,1) (1,1) (2,1) (2,0) (3,0), down to the info
// point in (3,1), back up and on through (4,0) and (4,1) to the exit in (5,1), guarded
// by the lights of each case.
class BotMastersLights : public ::testing::TestWithParam<LightCase> {};

TEST_P(BotMastersLights, WinsThroughTouchesAlone) {
    LevelDescription level = *level_description(1);
    level.Level = 30;
    level.Hints.clear();
    level.Lights = GetParam().lights;
    Harness h;
    h.node("Game_room").behaviour_as<game_room>()->DesignedLevel = &level;
    const AutoplayResult result = autoplay_level(h, 30);
    EXPECT_TRUE(result.accomplished) << "failed at " << result.clock << " s"
                                     << (result.caught_by ? " by light " + std::to_string(result.caught_by->light) : "");
    // The plan knows the game to the tick: its stealth taps, cycles and way stay as planned.
    EXPECT_EQ(result.fresh_plans, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, BotMastersLights,
    ::testing::Values(
        LightCase{"InteractionSquaresAndBars",
                  {quick(1, cell(1, 1)), quick(4, {border(1), 600}), quick(1, cell(2, 1)), quick(1, cell(2, 0)),
                   quick(5, {1320, 420}), quick(1, cell(4, 0)), quick(5, {1680, 420}), quick(1, cell(4, 1))}},
        LightCase{"DoubledInteractionLight", {quick(1, cell(2, 0)), quick(1, cell(2, 0)), quick(1, cell(1, 1))}},
        LightCase{"CoolDownDoor", {InteractionLightDescription{4, {border(1), 600}, 0.25, 0.5, 0.75, 4.0}}},
        LightCase{"SlowInteractionCircles",
                  {InteractionLightDescription{0, cell(1, 1), 1.5, 3.0, 4.5, 6.0},
                   InteractionLightDescription{0, cell(2, 0), 1.0, 2.0, 3.0, 4.0}}},
        LightCase{"MovingAcrossTheWay",
                  {MovingLightDescription{1, cell(1, 0), {cell(5, 0), cell(1, 0)}, {1.0, 10.0}, {9.0, 18.0}}}},
        LightCase{"RotatingBeamsAnticlockwise", {RotatingLightDescription{{border(1), 420}, 45.0, 18.0, false}}},
        LightCase{"QuickCustomRotatingBeam",
                  {CustomRotatingLightDescription{{border(1), 420}, 0.0, {-180.0, -360.0}, {1.0, 3.0}, {2.0, 4.0}}}},
        LightCase{"StaticLightsNarrowTheWay",
                  {StaticLightDescription{3, {border(1), 660}}, StaticLightDescription{2, {900, 180}},
                   StaticLightDescription{3, {1740, 300}}}}),
    [](const ::testing::TestParamInfo<LightCase>& each) { return each.param.name; });

// A square runs the whole stretch of row 1 that the way takes, from (0,1) to (2,1) and back:
// a visible agent always meets it there, and only full stealth lets it pass over.
TEST(BotLetsALightPass, InStealthWhereTheWayHasNoWayRound) {
    LevelDescription level = *level_description(1);
    level.Level = 30;
    level.Hints.clear();
    level.Lights = {MovingLightDescription{1, cell(0, 1), {cell(2, 1), cell(0, 1)}, {2.0, 11.0}, {9.0, 18.0}}};
    for (const bool stealth : {true, false}) {
        Harness h;
        h.node("Game_room").behaviour_as<game_room>()->DesignedLevel = &level;
        const AutoplayResult result = autoplay_level(h, 30, {bot::PlayerKind::expert, 1, stealth});
        EXPECT_EQ(result.accomplished, stealth) << (stealth ? "with" : "without") << " stealth, at " << result.clock << " s";
        if (stealth) {
            EXPECT_GT(result.figures.stealth_seconds, 1.0);
            EXPECT_EQ(result.fresh_plans, 0);
        }
    }
}

}  // namespace
}  // namespace blindspot
