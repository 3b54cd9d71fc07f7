#include <benchmark/benchmark.h>

#include "drive/harness.h"
#include "player/control_fade.h"

namespace {

// The joystick and the stealth button's fade in one frame: what lies beneath them (the
// agent, the objectives and every light) against both controls. Level 1 has 2 lights,
// level 30 has 125.
void control_fade_frame(benchmark::State& state, int level) {
    blindspot::Harness h;
    h.g().GameLevelUnlock[static_cast<std::size_t>(level - 1)] = 2;
    h.frames(1);
    h.start_level(level);
    h.frames(60);
    auto* fade = h.node("Game_room/GameInterface/ControlFade").behaviour_as<blindspot::control_fade>();
    if (!fade) {
        state.SkipWithError("no control fade on the HUD");
        return;
    }
    for (auto _ : state) fade->update(blindspot::Harness::kFrame);
}

}  // namespace

static void BM_ControlFadeLevel1(benchmark::State& state) { control_fade_frame(state, 1); }
BENCHMARK(BM_ControlFadeLevel1);

static void BM_ControlFadeLevel30(benchmark::State& state) { control_fade_frame(state, 30); }
BENCHMARK(BM_ControlFadeLevel30);
