#include <gtest/gtest.h>

#include <cmath>

#include "app/harness.h"
#include "engine/physics_bodies.h"
#include "engine/sprite.h"
#include "game/game_room.h"
#include "game/level_catalogue.h"

namespace blindspot {
namespace {

game_room& play(Harness& h, int level) {
    h.start_level(level);
    return *h.node("Game_room").behaviour_as<game_room>();
}

TEST(LevelCatalogue, LevelThirtyBuildsAHundredCellsAndAHundredAndTwentyFiveLights) {
    Harness h;
    const game_room& room = play(h, 30);
    EXPECT_EQ(room.LevelHaveTop.size(), 100u);
    EXPECT_EQ(room.DetectLightArray.size(), 125u);
}

struct DoubledLight {
    int level;
    std::size_t first;
    std::size_t second;
};

class DoubledInteractionLight : public ::testing::TestWithParam<DoubledLight> {};

// The agent stepping into a light placed twice triggers both copies at once, and both
// run their alert and flash together.
TEST_P(DoubledInteractionLight, BothCopiesRunOneCycleTogether) {
    Harness h;
    game_room& room = play(h, GetParam().level);
    const DetectLight& first = room.DetectLightArray.at(GetParam().first);
    const DetectLight& second = room.DetectLightArray.at(GetParam().second);
    ASSERT_EQ(first.light_object()->position(), second.light_object()->position());
    room.PlayerNode->set_position(first.light_object()->position());
    for (int frame = 0; frame < 40; ++frame) {
        h.frames(1);
        EXPECT_EQ(first.RedLight3.InteractionTime, second.RedLight3.InteractionTime) << frame;
        EXPECT_EQ(first.RedLight3.LightSprite->opacity(), second.RedLight3.LightSprite->opacity()) << frame;
    }
    EXPECT_GT(first.RedLight3.InteractionTime, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Levels, DoubledInteractionLight,
                         ::testing::Values(DoubledLight{17, 18, 19}, DoubledLight{18, 13, 14}, DoubledLight{23, 16, 17}));

// Level 28's upright bar stands 150 right of its cell's centre instead of on the border 180
// to the right. Being 120 wide, it still lies across the whole passage between the two
// cells' floors (120 to 240 right of the centre), reaching 30 into the cell on its left and
// leaving the last 30 of the passage free.
TEST(LevelCatalogue, LevelTwentyEightsShiftedBarStillLiesAcrossItsPassage) {
    const InteractionLightDescription* bar = nullptr;
    for (const LightDescription& light : level_description(28)->Lights) {
        const auto* l = std::get_if<InteractionLightDescription>(&light);
        if (l && l->index == 4 && std::fmod(l->Position.x - 240.0f, 360.0f) == 150.0f) bar = l;
    }
    ASSERT_NE(bar, nullptr);
    const float centre = bar->Position.x - 150.0f;
    const float floor_edge = centre + 120.0f;
    const float border = centre + 180.0f;
    EXPECT_EQ(floor_edge - (bar->Position.x - 60.0f), 30.0f);
    EXPECT_GT(bar->Position.x + 60.0f, border);
    EXPECT_EQ(centre + 240.0f - (bar->Position.x + 60.0f), 30.0f);
}

}  // namespace
}  // namespace blindspot
