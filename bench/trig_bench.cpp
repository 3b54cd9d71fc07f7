/*
 * Times the engine's sine and arc tangent beside the C library's over one shared set of 1024
 * angles. Each benchmark hands a small lambda to a template, which builds the angles before the
 * timed loop and counts every angle as one item, so the rates compare directly.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/trig.h"

namespace {

// The angles of a game: headings, beams and pointers a few turns either way.
std::vector<float> game_angles() {
    std::vector<float> angles;
    for (int i = 0; i < 1024; ++i) {
        // Runs from -6π to about 6π + 1. The small drift matters: without it the second 512 angles
        // would be the first 512 moved by exactly three turns.
        angles.push_back(static_cast<float>((i - 512) * (6.0 * std::numbers::pi / 512.0) + 1e-3 * i));
    }
    return angles;
}

template <typename Sine>
void sine_of_angles(benchmark::State& state, Sine sine) {
    const std::vector<float> angles = game_angles();
    for (auto _ : state) {
        for (const float a : angles) benchmark::DoNotOptimize(sine(a));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(angles.size()));
}

template <typename ArcTangent>
void arc_tangent_of_angles(benchmark::State& state, ArcTangent arc_tangent) {
    const std::vector<float> angles = game_angles();
    for (auto _ : state) {
        // The library's sin and cos are timed here too, equally for both contenders, so the gap
        // between them means more than their ratio.
        for (const float a : angles) benchmark::DoNotOptimize(arc_tangent(std::sin(a) * 3.0f, std::cos(a) * 2.0f));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(angles.size()));
}

}  // namespace

// The game's own sine, the same bits in every build, against the C library's.
static void BM_TrigSin(benchmark::State& state) { sine_of_angles(state, [](float a) { return engine::trig::sin(a); }); }
BENCHMARK(BM_TrigSin);
static void BM_StdSin(benchmark::State& state) { sine_of_angles(state, [](float a) { return std::sin(a); }); }
BENCHMARK(BM_StdSin);

static void BM_TrigAtan2(benchmark::State& state) {
    arc_tangent_of_angles(state, [](float y, float x) { return engine::trig::atan2(y, x); });
}
BENCHMARK(BM_TrigAtan2);
static void BM_StdAtan2(benchmark::State& state) {
    arc_tangent_of_angles(state, [](float y, float x) { return std::atan2(y, x); });
}
BENCHMARK(BM_StdAtan2);
