#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "bot/light_forecast.h"
#include "drive/harness.h"
#include "engine/physics_bodies.h"
#include "game/game_room.h"

namespace blindspot {
namespace {

// The bot foresees every light from its record alone; the game moves them frame by frame.
// Level 30 has all five kinds. A rest keeps a light where the last frame of its run left
// it, which the forecast rounds to the run's end: within a frame's travel or turn.
TEST(LightForecast, FollowsTheGameForEveryKindOfLight) {
    // The fastest run is 6 cells in 3 s, the fastest turn half a turn in 2 s.
    constexpr float kFrameTravel = 720.0f / 60.0f;
    constexpr float kFrameTurn = std::numbers::pi_v<float> / 2.0f / 60.0f;
    Harness h;
    h.start_level(30);
    auto& room = *h.node("Game_room").behaviour_as<game_room>();
    std::vector<bot::Pose> built;
    for (const DetectLight& light : room.DetectLightArray) {
        built.push_back({light.light_object()->position(), light.light_object()->rotation()});
    }
    // Nobody touches the joystick: the agent stands at the spawn, clear of every light.
    for (int checks = 0; checks < 12; ++checks) {
        h.frames(97);
        ASSERT_EQ(h.g().PlayerGameStatus, GlobalVariableScope::PlayerGameStatusProceeding);
        for (std::size_t i = 0; i < room.DetectLightArray.size(); ++i) {
            const DetectLight& light = room.DetectLightArray[i];
            const bot::Pose seen{light.light_object()->position(), light.light_object()->rotation()};
            const bot::Pose foreseen = light_pose(light, built[i], h.g().PlayerConsumedTime);
            EXPECT_NEAR(foreseen.position.x, seen.position.x, kFrameTravel) << "light " << i;
            EXPECT_NEAR(foreseen.position.y, seen.position.y, kFrameTravel) << "light " << i;
            EXPECT_NEAR(std::remainder(foreseen.rotation - seen.rotation, 2.0f * std::numbers::pi_v<float>), 0.0f, kFrameTurn)
                << "light " << i;
        }
    }
}

struct CoverCase {
    const char* name;
    LightDescription light;
    Vec2 inside;   // level coordinates of a point the light covers at the start
    Vec2 outside;  // and of one it does not
};
void PrintTo(const CoverCase& c, std::ostream* out) { *out << c.name; }

class LightCover : public ::testing::TestWithParam<CoverCase> {};

// A body of the agent's size counts as covered where it overlaps the detecting shape.
TEST_P(LightCover, CoversItsShapeAndNothingFarOff) {
    LevelDescription level = {};
    level.Level = 30;
    level.SpawnPosition = {240.0f, 240.0f};
    level.LevelBlockWidth = 4;
    level.LevelBlockHeight = 2;
    level.Cells.resize(8);
    level.InfoPosition = {600.0f, 240.0f};
    level.GoalPosition = {960.0f, 240.0f};
    level.Lights = {GetParam().light};
    Harness h;
    auto& room = *h.node("Game_room").behaviour_as<game_room>();
    room.DesignedLevel = &level;
    h.start_level(30);
    const DetectLight& light = room.DetectLightArray.front();
    const bot::Pose pose{light.light_object()->position(), light.light_object()->rotation()};
    EXPECT_TRUE(bot::light_covers(light, pose, GetParam().inside + game_room::kLevelOrigin, 36.0f));
    EXPECT_FALSE(bot::light_covers(light, pose, GetParam().outside + game_room::kLevelOrigin, 36.0f));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LightCover,
    ::testing::Values(CoverCase{"SmallCircle", StaticLightDescription{2, {300, 300}}, {380, 300}, {400, 300}},
                      CoverCase{"LyingBar", InteractionLightDescription{5, {600, 420}, 0.5, 1.0, 1.5, 2.0}, {700, 500}, {600, 540}},
                      CoverCase{"FourBeams", RotatingLightDescription{{780, 420}, 0.0, 9.0, true}, {1000, 420}, {1000, 560}},
                      CoverCase{"OneBeam", CustomRotatingLightDescription{{780, 420}, 90.0, {270.0, 450.0}, {1.0, 3.0}, {2.0, 4.0}},
                                {780, 650}, {780, 200}}),
    [](const ::testing::TestParamInfo<CoverCase>& each) { return each.param.name; });

}  // namespace
}  // namespace blindspot
