#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/harness.h"
#include "engine/sdl/sdl_screen.h"
#include "game/game_room.h"

namespace {

// Level 1 once accomplished, so no hint page halts it, with the transition run to its end.
void start_level_1(blindspot::Harness& h) {
    h.g().GameLevelUnlock[0] = 2;
    h.frames(1);
    h.start_level(1);
}

}  // namespace

// One headless frame of level 1 in play: touches, physics with the agent walking into a
// wall, the light's timetable, the sweep, the objectives, the HUD; no drawing.
static void BM_Level1Frame(benchmark::State& state) {
    blindspot::Harness h;
    start_level_1(h);
    h.press(h.target_centre("moving_button") + engine::Vec2{0.0f, 50.0f});
    h.frames(120);
    for (auto _ : state) h.frames(1);
    if (h.g().PlayerGameStatus != 0) state.SkipWithError("the level ended during the benchmark");
}
BENCHMARK(BM_Level1Frame);

// The level build of level 1: freeing the previous level and building walls, doors,
// objectives and the light afresh.
static void BM_Level1Initialize(benchmark::State& state) {
    blindspot::Harness h;
    start_level_1(h);
    auto& room = *h.node("Game_room").behaviour_as<blindspot::game_room>();
    for (auto _ : state) {
        room.level_initialize();
        // The freed level is released at the end of a frame.
        state.PauseTiming();
        h.frames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Level1Initialize);

// One drawn frame of level 1: the frame as above, then drawing it all with SDL's software
// renderer into a 1200 x 540 picture.
static void BM_Level1DrawnFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    blindspot::Harness h;
    start_level_1(h);
    engine::SdlOffscreen screen(blindspot::BlindspotGame::assets_directory());
    h.press(h.target_centre("moving_button") + engine::Vec2{0.0f, 50.0f});
    h.frames(120);
    screen.render(h.engine());  // loads the textures once
    for (auto _ : state) {
        h.frames(1);
        screen.render(h.engine());
    }
}
BENCHMARK(BM_Level1DrawnFrame)->Unit(benchmark::kMillisecond);
