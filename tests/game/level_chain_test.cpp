#include <gtest/gtest.h>

#include "drive/harness.h"
#include "game/game_room.h"
#include "game/level_catalogue.h"
#include "state/global_variable_scope.h"

namespace blindspot {
namespace {

using G = GlobalVariableScope;

// From level 1 on, each level is built from its own description, and the accomplished
// panel's next button leads to the one after it, up to level 30.
TEST(LevelChain, NextLeadsFromEveryLevelToTheFollowingOne) {
    Harness h;
    // Once accomplished, level 1 has no hint page to halt it; nor have the levels that
    // bring in a light once they have brought it in.
    h.g().GameLevelUnlock[0] = 2;
    for (int kind = 0; kind < IntroducedLights::kKinds; ++kind) h.g().introduced_lights().mark_seen(kind);
    h.start_level(1);
    auto& room = *h.node("Game_room").behaviour_as<game_room>();
    for (int level = 1; level <= 30; ++level) {
        const LevelDescription* description = level_description(level);
        ASSERT_NE(description, nullptr) << level;
        ASSERT_EQ(h.g().LSSLevel, level);
        ASSERT_TRUE(room.LevelBuilt) << level;
        EXPECT_EQ(room.LevelBlockWidth, description->LevelBlockWidth) << level;
        EXPECT_EQ(room.LevelBlockHeight, description->LevelBlockHeight) << level;
        EXPECT_EQ(room.DetectLightArray.size(), description->Lights.size()) << level;
        EXPECT_EQ(room.PlayerSpawnPosition, description->SpawnPosition + game_room::kLevelOrigin) << level;
        h.frames(30);
        EXPECT_EQ(h.g().PlayerGameStatus, G::PlayerGameStatusProceeding) << level << " ended by itself";
        if (level == 30) break;
        // Won as the exit would win it; the room shows the panel on its next frame.
        h.g().PlayerGameStatus = G::PlayerGameStatusCompleted;
        h.frames(1);
        h.tap("next_button");
        h.finish_room_transition();
    }
    EXPECT_EQ(h.g().GameLevelUnlock[G::level_index(30)], 1);
}

}  // namespace
}  // namespace blindspot
