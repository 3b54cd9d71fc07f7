#include "bot/planner.h"

#include <gtest/gtest.h>

#include "drive/harness.h"
#include "engine/physics_bodies.h"
#include "game/game_room.h"

namespace blindspot {
namespace {

// The agent seen at the very end of its route rounds to a point past the route's last:
// the plan starts from the last point instead of reading past the route's tables.
TEST(Planner, PlansFromAnAgentSeenPastTheEndOfItsRoute) {
    Harness h;
    h.g().GameLevelUnlock[0] = 2;
    h.start_level(1);
    const game_room& room = *h.node("Game_room").behaviour_as<game_room>();
    const float clearance = room.PlayerNode->radius() + 8.0f;
    const bot::Planner planner(room, bot::Route::through(room, clearance, clearance), Harness::kFrame);
    bot::AgentState past_the_end;
    past_the_end.lattice = static_cast<std::int32_t>(planner.route().length() / bot::kLattice) + 1;
    past_the_end.have_info = true;
    past_the_end.dash = 3 * bot::kEnergyUnitsPerSecond;
    const auto plan = planner.plan(0, past_the_end, 1000);
    ASSERT_TRUE(plan.has_value());
    EXPECT_LE(static_cast<float>(plan->start.lattice) * bot::kLattice, planner.route().length());
}

}  // namespace
}  // namespace blindspot
