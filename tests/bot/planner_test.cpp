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

// A plan's states are made again from its acts once it is found: each step moves the agent
// as its act does, and the last ends with the exit's count complete.
TEST(Planner, APlanFoundMovesAsItsActsAndEndsCounted) {
    for (const int level : {5, 19}) {
        Harness h;
        h.start_level(level);
        const game_room& room = *h.node("Game_room").behaviour_as<game_room>();
        const float clearance = room.PlayerNode->radius() + 8.0f;
        const bot::Planner planner(room, bot::Route::through(room, clearance, clearance), Harness::kFrame);
        bot::AgentState start;
        start.dash = 3 * bot::kEnergyUnitsPerSecond;
        start.stealth = 12 * bot::kEnergyUnitsPerSecond;
        const auto plan = planner.plan(2, start, 2000);
        ASSERT_TRUE(plan.has_value()) << "level " << level;
        bot::AgentState before = plan->start;
        for (const bot::PlannedStep& step : plan->steps) {
            const int move = step.after.lattice - before.lattice;
            switch (step.act) {
                case bot::Act::walk: EXPECT_EQ(move, 1); break;
                case bot::Act::dash: EXPECT_EQ(move, 4); break;
                case bot::Act::walk_back: EXPECT_EQ(move, -1); break;
                case bot::Act::dash_back: EXPECT_EQ(move, -4); break;
                default: EXPECT_EQ(move, 0); break;
            }
            before = step.after;
        }
        EXPECT_GE(before.exit_ticks, bot::kCountedTicks) << "level " << level;
        EXPECT_TRUE(before.have_info) << "level " << level;
    }
}

}  // namespace
}  // namespace blindspot
