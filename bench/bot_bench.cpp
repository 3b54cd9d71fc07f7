#include <benchmark/benchmark.h>

#include "bot/planner.h"
#include "bot/route.h"
#include "drive/harness.h"
#include "engine/physics_bodies.h"
#include "game/game_room.h"

namespace {

// The bot's thinking before its first touch on level N: the route through the maze, the
// forecast of every light along it and the search for the whole play.
void BM_BotFirstPlan(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    blindspot::Harness h;
    h.start_level(level);
    auto& room = *h.node("Game_room").behaviour_as<blindspot::game_room>();
    if (!room.LevelBuilt) {
        state.SkipWithError("the level has no description");
        return;
    }
    bool found = true;
    for (auto _ : state) {
        const blindspot::bot::Planner planner(room, blindspot::bot::Route::through(room, room.PlayerNode->radius() + 8.0f, room.PlayerNode->radius() + 8.0f),
                                              blindspot::Harness::kFrame);
        blindspot::bot::AgentState start;
        start.dash = 3 * blindspot::bot::kEnergyUnitsPerSecond;
        start.stealth = 12 * blindspot::bot::kEnergyUnitsPerSecond;
        const auto plan = planner.plan(1, start, 3000);
        found = found && plan.has_value();
        benchmark::DoNotOptimize(plan);
    }
    if (!found) state.SkipWithError("no plan found");
}
BENCHMARK(BM_BotFirstPlan)->Arg(1)->Arg(27)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
