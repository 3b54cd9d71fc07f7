#include <benchmark/benchmark.h>

#include <cstdlib>

#include "drive/harness.h"
#include "engine/sdl/sdl_offscreen.h"

namespace {

// One drawn frame of level 30 (10 x 10 cells, 125 lights), halted on its pause panel or on
// the panel's map, drawn with SDL's software renderer into a 1200 x 540 picture. The map
// draws the whole level a second time, shrunk.
void paused_drawn_frame(benchmark::State& state, bool map) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    blindspot::Harness h;
    h.g().GameLevelUnlock[29] = 2;
    h.frames(1);
    h.start_level(30);
    engine::SdlOffscreen screen(blindspot::BlindspotGame::assets_directory());
    h.frames(60);
    h.tap("pause_button");
    if (map) h.tap("game_node_map_button");
    if (!h.g().LevelPaused) state.SkipWithError("the level did not pause");
    screen.render(h.engine());  // loads the textures once
    for (auto _ : state) {
        h.frames(1);
        screen.render(h.engine());
    }
}

}  // namespace

static void BM_Level30PausePanelDrawnFrame(benchmark::State& state) { paused_drawn_frame(state, false); }
BENCHMARK(BM_Level30PausePanelDrawnFrame)->Unit(benchmark::kMillisecond);

static void BM_Level30MapDrawnFrame(benchmark::State& state) { paused_drawn_frame(state, true); }
BENCHMARK(BM_Level30MapDrawnFrame)->Unit(benchmark::kMillisecond);
