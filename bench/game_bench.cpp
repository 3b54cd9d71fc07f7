#include <benchmark/benchmark.h>

#include <cstdlib>

#include "drive/harness.h"
#include "engine/sdl/sdl_offscreen.h"
#include "game/game_room.h"
#include "game/level_catalogue.h"

namespace {

constexpr int kLargestLevel = 30;  // 10 x 10 cells and 125 lights

// The level once accomplished, so no hint page halts it, with the transition run to its
// end. False, with the benchmark skipped, for a level without a description.
bool start_level(benchmark::State& state, blindspot::Harness& h, int level) {
    if (!blindspot::level_description(level)) {
        state.SkipWithError(("level " + std::to_string(level) + " has no description yet").c_str());
        return false;
    }
    h.g().GameLevelUnlock[static_cast<std::size_t>(level - 1)] = 2;
    h.frames(1);
    h.start_level(level);
    return true;
}

// Level 1's agent walks into a wall below the spawn. Elsewhere it stands at the spawn,
// which is kept free of lights, so the level plays on whatever its layout.
void settle_into_play(blindspot::Harness& h, int level) {
    if (level == 1) h.press(h.target_centre("moving_button") + engine::Vec2{0.0f, 50.0f});
    h.frames(120);
}

// One headless frame in play: touches, physics, the lights' timetables, the sweep, the
// objectives, the HUD; no drawing.
void level_frame(benchmark::State& state, int level) {
    blindspot::Harness h;
    if (!start_level(state, h, level)) return;
    settle_into_play(h, level);
    for (auto _ : state) h.frames(1);
    if (h.g().PlayerGameStatus != 0) state.SkipWithError("the level ended during the benchmark");
}

// The level build: freeing the previous level and building walls, doors, objectives and
// lights afresh.
void level_initialize(benchmark::State& state, int level) {
    blindspot::Harness h;
    if (!start_level(state, h, level)) return;
    auto& room = *h.node("Game_room").behaviour_as<blindspot::game_room>();
    for (auto _ : state) {
        room.level_initialize();
        // The freed level is released at the end of a frame.
        state.PauseTiming();
        h.frames(1);
        state.ResumeTiming();
    }
}

// One drawn frame: the frame as above, then drawing it all with SDL's software renderer
// into a 1200 x 540 picture.
void level_drawn_frame(benchmark::State& state, int level) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    blindspot::Harness h;
    if (!start_level(state, h, level)) return;
    engine::SdlOffscreen screen(blindspot::BlindspotGame::assets_directory());
    settle_into_play(h, level);
    screen.render(h.engine());  // loads the textures once
    for (auto _ : state) {
        h.frames(1);
        screen.render(h.engine());
    }
}

}  // namespace

static void BM_Level1Frame(benchmark::State& state) { level_frame(state, 1); }
BENCHMARK(BM_Level1Frame);

static void BM_Level30Frame(benchmark::State& state) { level_frame(state, kLargestLevel); }
BENCHMARK(BM_Level30Frame);

static void BM_Level1Initialize(benchmark::State& state) { level_initialize(state, 1); }
BENCHMARK(BM_Level1Initialize);

static void BM_Level30Initialize(benchmark::State& state) { level_initialize(state, kLargestLevel); }
BENCHMARK(BM_Level30Initialize);

static void BM_Level1DrawnFrame(benchmark::State& state) { level_drawn_frame(state, 1); }
BENCHMARK(BM_Level1DrawnFrame)->Unit(benchmark::kMillisecond);

static void BM_Level30DrawnFrame(benchmark::State& state) { level_drawn_frame(state, kLargestLevel); }
BENCHMARK(BM_Level30DrawnFrame)->Unit(benchmark::kMillisecond);
