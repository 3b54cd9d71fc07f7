/*
 * Checks that the crew's shared search for a way agrees with a plain search in a loop. Each case
 * starts a level, takes the candidate routes from its room and passes them with one agent state,
 * step and deadline to one_by_one and then to choose_way under crews of several sizes. Routes are
 * compared by their points and plans by the text of their steps, since each search builds planners
 * of its own.
 */
#include "bot/way_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bot/crew.h"
#include "drive/harness.h"
#include "engine/physics_bodies.h"
#include "game/game_room.h"

namespace blindspot {
namespace {

using bot::AgentState;
using bot::Plan;
using bot::Planner;
using bot::Route;

struct ChoiceCase {
    int level;
    bool reversed;  // the ways tried longest first, so that later ways beat earlier ones
};
void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << "level " << c.level << (c.reversed ? ", reversed" : ""); }

// The ways tried one by one, as the player did before the crew: the first way's planner kept
// even without a plan, each later way searched only to beat the best end so far.
bot::WayChoice one_by_one(const game_room& room, std::vector<Route> ways, std::int32_t step, const AgentState& seen,
                          std::int32_t deadline) {
    // best_end means nothing until choice.plan is set, so each use of it below first checks for a
    // plan.
    bot::WayChoice choice;
    std::int32_t best_end = 0;
    for (Route& way : ways) {
        const std::int32_t fastest = bot::fewest_steps_to_finish(way.length() - bot::kCountingDistance, seen);
        // A way whose fastest finish can't beat the best end is skipped unsearched: from step 3
        // with a best end of 900, one needing 897 steps or more.
        if (choice.planner && choice.plan && step + fastest >= best_end) continue;
        auto planner = std::make_unique<Planner>(room, std::move(way), Harness::kFrame);
        std::optional<Plan> plan = planner->plan(step, seen, choice.plan ? best_end : deadline);
        // The comparison is strict, so of two ways that end at the same step the earlier in the
        // list stays. Order therefore matters, which the reversed cases exercise.
        const bool better = plan && (!choice.plan || plan->first_step + static_cast<std::int32_t>(plan->steps.size()) < best_end);
        if (choice.planner && !better) continue;
        choice.planner = std::move(planner);
        if (plan) {
            choice.plan = std::move(plan);
            best_end = choice.plan->first_step + static_cast<std::int32_t>(choice.plan->steps.size());
        }
    }
    return choice;
}

// Writes each step as act@lattice:dash, so a mismatch prints both plans in full. The other fields
// of the state are not compared.
std::string steps_of(const std::optional<Plan>& plan) {
    if (!plan) return "no plan";
    std::string out;
    for (const bot::PlannedStep& s : plan->steps) {
        out += std::to_string(static_cast<int>(s.act)) + "@" + std::to_string(s.after.lattice) + ":" + std::to_string(s.after.dash) + " ";
    }
    return out;
}

class WayChoiceAsOneByOne : public ::testing::TestWithParam<ChoiceCase> {};

// However many share the searches, the way and the plan chosen are the one-by-one choice.
TEST_P(WayChoiceAsOneByOne, ChoosesTheSameWayAndPlan) {
    Harness h;
    h.start_level(GetParam().level);
    const game_room& room = *h.node("Game_room").behaviour_as<game_room>();
    const float radius = room.PlayerNode->radius();
    std::vector<Route> ways = Route::candidates(room, radius + 8.0f, radius + 8.0f, 8);
    ASSERT_GT(ways.size(), 2u);
    if (GetParam().reversed) std::reverse(ways.begin(), ways.end());
    AgentState seen;
    seen.dash = 3 * bot::kEnergyUnitsPerSecond;
    seen.stealth = 12 * bot::kEnergyUnitsPerSecond;
    constexpr std::int32_t kStep = 3;
    constexpr std::int32_t kDeadline = 1500;

    const bot::WayChoice expected = one_by_one(room, ways, kStep, seen, kDeadline);
    // Without this, two searches that both found nothing would match as "no plan" and prove
    // little.
    ASSERT_TRUE(expected.plan.has_value());
    for (const int helpers : {0, 3, 7}) {
        bot::Crew crew(helpers);
        const bot::WayChoice chosen = bot::choose_way(room, ways, Harness::kFrame, {}, kStep, seen, kDeadline, crew);
        ASSERT_TRUE(chosen.planner) << helpers << " helpers";
        EXPECT_EQ(chosen.planner->route().points(), expected.planner->route().points()) << helpers << " helpers";
        EXPECT_EQ(steps_of(chosen.plan), steps_of(expected.plan)) << helpers << " helpers";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, WayChoiceAsOneByOne,
                         ::testing::Values(ChoiceCase{11, false}, ChoiceCase{11, true}, ChoiceCase{12, false},
                                           ChoiceCase{12, true}));

}  // namespace
}  // namespace blindspot
