#include <benchmark/benchmark.h>

#include <fstream>

#include "app/frame_driver.h"
#include "drive/harness.h"
#include "drive/touch_script.h"
#include "support/temp_dir.h"

using namespace blindspot::testing;

namespace {

// A script of one line a frame: a finger held in the view's bottom-right corner, where
// nothing is, moving a little each frame, released at the end.
std::filesystem::path write_script(const TempDir& dir, long long lines) {
    const std::filesystem::path file = dir / "long.script";
    std::ofstream out(file);
    out << "0 press 1190 530\n";
    for (long long frame = 1; frame + 1 < lines; ++frame) out << frame << " move " << 1180 + frame % 20 << " 530\n";
    out << lines - 1 << " release\n";
    return file;
}

// Loads and replays a script of N lines over its N frames, headless from a fresh start.
void BM_ScriptReplay(benchmark::State& state) {
    const long long lines = state.range(0);
    TempDir dir;
    const std::filesystem::path file = write_script(dir, lines);
    for (auto _ : state) {
        blindspot::Harness h;
        std::string error;
        auto script = blindspot::load_touch_script(file, error);
        blindspot::RunPlan plan(std::nullopt, lines, std::move(script));
        if (blindspot::play_headless(h, plan, error) != 0) state.SkipWithError(error.c_str());
    }
}

// The same N frames headless from a fresh start, with no script: what the replay is
// measured against.
void BM_FramesWithoutScript(benchmark::State& state) {
    const long long frames = state.range(0);
    for (auto _ : state) {
        blindspot::Harness h;
        blindspot::RunPlan plan(std::nullopt, frames, std::nullopt);
        std::string error;
        blindspot::play_headless(h, plan, error);
    }
}

// The load alone: reading and parsing the file, which the replay above includes.
void BM_ScriptLoad(benchmark::State& state) {
    TempDir dir;
    const std::filesystem::path file = write_script(dir, state.range(0));
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(blindspot::load_touch_script(file, error));
    }
}

BENCHMARK(BM_ScriptReplay)->Arg(10000)->Arg(160000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FramesWithoutScript)->Arg(10000)->Arg(160000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScriptLoad)->Arg(160000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
