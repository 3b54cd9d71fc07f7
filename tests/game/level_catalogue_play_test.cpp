#include <gtest/gtest.h>

#include <cmath>

#include "drive/harness.h"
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

class DoubledInteractionLight : public ::testing::TestWithParam<int> {};

// The agent stepping into a light placed twice triggers both copies at once, and both
// run their alert and flash together.
TEST_P(DoubledInteractionLight, BothCopiesRunOneCycleTogether) {
    Harness h;
    game_room& room = play(h, GetParam());
    // The copies are the two interaction lights at one point.
    const DetectLight* first = nullptr;
    const DetectLight* second = nullptr;
    const auto& lights = room.DetectLightArray;
    for (std::size_t i = 0; i < lights.size() && !second; ++i) {
        for (std::size_t j = i + 1; j < lights.size() && !second; ++j) {
            if (lights[i].LightClass != DetectLight::InteractionLight || lights[j].LightClass != DetectLight::InteractionLight) continue;
            if (!(lights[i].light_object()->position() == lights[j].light_object()->position())) continue;
            first = &lights[i];
            second = &lights[j];
        }
    }
    ASSERT_NE(second, nullptr) << "level " << GetParam() << " places one interaction light twice";
    room.PlayerNode->set_position(first->light_object()->position());
    for (int frame = 0; frame < 40; ++frame) {
        h.frames(1);
        EXPECT_EQ(first->RedLight3.InteractionTime, second->RedLight3.InteractionTime) << frame;
        EXPECT_EQ(first->RedLight3.LightSprite->opacity(), second->RedLight3.LightSprite->opacity()) << frame;
    }
    EXPECT_GT(first->RedLight3.InteractionTime, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Levels, DoubledInteractionLight, ::testing::Values(17, 18, 23));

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
