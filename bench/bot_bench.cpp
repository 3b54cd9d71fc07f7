#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>

#include "app/autoplay_run.h"
#include "bot/autoplay.h"
#include "bot/crew.h"
#include "bot/planner.h"
#include "bot/route.h"
#include "bot/way_choice.h"
#include "drive/harness.h"
#include "drive/ordered_plays.h"
#include "engine/physics_bodies.h"
#include "game/game_room.h"

namespace {

// Level N started in `h`; none where the level has no description.
const blindspot::game_room* started_level(blindspot::Harness& h, benchmark::State& state) {
    h.start_level(static_cast<int>(state.range(0)));
    const auto& room = *h.node("Game_room").behaviour_as<blindspot::game_room>();
    if (room.LevelBuilt) return &room;
    state.SkipWithError("the level has no description");
    return nullptr;
}

// The agent at the spawn with both tanks full.
blindspot::bot::AgentState full_start() {
    blindspot::bot::AgentState start;
    start.dash = 3 * blindspot::bot::kEnergyUnitsPerSecond;
    start.stealth = 12 * blindspot::bot::kEnergyUnitsPerSecond;
    return start;
}

// The bot's thinking before its first touch on level N: the route through the maze, the
// forecast of every light along it and the search for the whole play.
void BM_BotFirstPlan(benchmark::State& state) {
    blindspot::Harness h;
    const blindspot::game_room* room = started_level(h, state);
    if (!room) return;
    const float clearance = room->PlayerNode->radius() + 8.0f;
    bool found = true;
    for (auto _ : state) {
        const blindspot::bot::Planner planner(*room, blindspot::bot::Route::through(*room, clearance, clearance),
                                              blindspot::Harness::kFrame);
        const auto plan = planner.plan(1, full_start(), 3000);
        found = found && plan.has_value();
        benchmark::DoNotOptimize(plan);
    }
    if (!found) state.SkipWithError("no plan found");
}
BENCHMARK(BM_BotFirstPlan)->Arg(1)->Arg(27)->Arg(30)->Unit(benchmark::kMillisecond);

// The player's choice among level N's ways at its start, the searches shared with M helper
// threads: the planners of up to eight ways and their searches.
void BM_BotWayChoice(benchmark::State& state) {
    blindspot::Harness h;
    const blindspot::game_room* room = started_level(h, state);
    if (!room) return;
    const float clearance = room->PlayerNode->radius() + 8.0f;
    const std::vector<blindspot::bot::Route> ways = blindspot::bot::Route::candidates(*room, clearance, clearance, 8);
    blindspot::bot::Crew crew(static_cast<int>(state.range(1)));
    bool found = true;
    for (auto _ : state) {
        const auto choice = blindspot::bot::choose_way(*room, ways, blindspot::Harness::kFrame, {}, 1, full_start(), 3000, crew);
        found = found && choice.plan.has_value();
        benchmark::DoNotOptimize(choice);
    }
    if (!found) state.SkipWithError("no plan found");
}
BENCHMARK(BM_BotWayChoice)->Args({27, 0})->Args({27, 7})->Args({30, 0})->Args({30, 7})->Unit(benchmark::kMillisecond)->UseRealTime();

// The expert on all 30 levels as `--autoplay all` plays them, side by side on the same
// threads: the seconds of play it gets through per second of wall time.
void BM_AutoplayAllLevels(benchmark::State& state) {
    const blindspot::LevelPlayer expert = [](blindspot::Harness& h, int level, std::ostream& out) {
        return blindspot::run_autoplay(h, level, out);
    };
    double play = 0.0;
    double wall = 0.0;
    for (auto _ : state) {
        std::ostringstream out;
        const auto start = std::chrono::steady_clock::now();
        const int result = blindspot::autoplay_all(expert, blindspot::Harness::kFrame, out, blindspot::play_threads());
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::string text = out.str();
        const std::size_t total = text.rfind("total ");
        double seconds = 0.0;
        if (result != 0 || total == std::string::npos || std::sscanf(text.c_str() + total, "total %lf", &seconds) != 1) {
            state.SkipWithError("the expert did not win every level");
            return;
        }
        play += seconds;
    }
    state.counters["play_over_wall"] = play / wall;
}
BENCHMARK(BM_AutoplayAllLevels)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

}  // namespace
