#include <benchmark/benchmark.h>

#include "report/level_report.h"

namespace {

// One level's share of --level-report all: the expert's play, the careful player's five
// and, where the expert's win needed stealth, its play without it, then the figures.
void BM_LevelReportOfOneLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const blindspot::report::LevelReport report = blindspot::report::measure_level(level);
        benchmark::DoNotOptimize(report.lights_in_play);
    }
}
BENCHMARK(BM_LevelReportOfOneLevel)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
