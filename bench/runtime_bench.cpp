#include <benchmark/benchmark.h>

#include "drive/harness.h"

// One frame of the lobby standing idle: touches, physics, the game state, every update.
static void BM_IdleRoomFrame(benchmark::State& state) {
    blindspot::Harness h;
    h.g().request_room_swap(h.g().rooms().Splash_room, h.g().rooms().Lobby_room);
    h.frames(60);
    for (auto _ : state) h.frames(1);
}
BENCHMARK(BM_IdleRoomFrame);

// One whole save of the 410-byte progress file, flushed to disk.
static void BM_SaveLevel(benchmark::State& state) {
    blindspot::Harness h;
    for (auto _ : state) h.g().SaveLevel();
}
BENCHMARK(BM_SaveLevel);
