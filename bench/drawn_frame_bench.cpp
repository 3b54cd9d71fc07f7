#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "app/run_plan.h"
#include "drive/harness.h"
#include "drive/touch_script.h"
#include "engine/sdl/renderer_output.h"
#include "engine/sdl/sdl_drawer.h"
#include "engine/sdl/sdl_offscreen.h"
#include "game/level_catalogue.h"

// Drawn frames with SDL's software renderer, the path the game takes without a graphics
// card: the drawing of each frame at 1200 x 540 (and, in a window, its present), timed
// apart from the game's update (the headless frame benchmarks time that). Headless by default; with BLINDSPOT_BENCH_WINDOW=1 and a display, in a real
// window drawn and shown the way the game's own is. Each benchmark reports the median,
// 95th percentile and worst frame in milliseconds, of wall time and of processor time.
namespace {

constexpr int kLevels = 30;
constexpr int kStandingFrames = 300;
// A frame at 60 Hz.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

bool in_window() {
    const char* wanted = std::getenv("BLINDSPOT_BENCH_WINDOW");
    return wanted && std::string(wanted) == "1";
}

// Where the frames are drawn: off-screen, or a window made as the game makes its own
// without a graphics card (software drawing shown through the window's own surface).
class DrawTarget {
public:
    DrawTarget() {
        if (!in_window()) {
            setenv("SDL_VIDEODRIVER", "dummy", 0);
            offscreen_ = std::make_unique<engine::SdlOffscreen>(blindspot::BlindspotGame::assets_directory());
            return;
        }
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window_ = SDL_CreateWindow("Blindspot bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1200, 540, 0);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) return;
        SDL_RenderSetLogicalSize(renderer_, 1200, 540);
        drawer_ = std::make_unique<engine::SdlDrawer>(renderer_, blindspot::BlindspotGame::assets_directory());
    }
    ~DrawTarget() {
        drawer_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }
    DrawTarget(const DrawTarget&) = delete;
    DrawTarget& operator=(const DrawTarget&) = delete;

    bool ok() const { return (offscreen_ && offscreen_->ok()) || drawer_; }

    void draw(const engine::Engine& engine) {
        if (offscreen_) {
            offscreen_->render(engine);
            return;
        }
        SDL_PumpEvents();
        engine::draw_view(engine, {}, *drawer_);
        SDL_RenderPresent(renderer_);
    }

private:
    std::unique_ptr<engine::SdlOffscreen> offscreen_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::SdlDrawer> drawer_;
};

double thread_cpu_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Each frame's wall time and the drawing thread's own processor time: on a machine busy
// with other work the second still tells what the drawing costs.
class FrameTimes {
public:
    template <typename Frame>
    void time(Frame&& frame) {
        const auto start = std::chrono::steady_clock::now();
        const double cpu_start = thread_cpu_ms();
        frame();
        const double cpu = thread_cpu_ms() - cpu_start;
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        if (ms_.empty() || took.count() > worst_) {
            worst_ = took.count();
            worst_at_ = ms_.size();
        }
        if (took.count() > kFrameBudgetMs) ++over_budget_;
        ms_.push_back(took.count());
        cpu_ms_.push_back(cpu);
    }
    // Loading frames (the first, and each room brought in behind the closed doors) stand
    // apart from the frames of play.
    void report_worst(benchmark::State& state, const std::string& prefix) const {
        state.counters[prefix + "frames"] = double(ms_.size());
        state.counters[prefix + "worst_ms"] = ms_.empty() ? 0.0 : *std::max_element(ms_.begin(), ms_.end());
    }
    void report(benchmark::State& state) {
        if (ms_.empty()) return;
        state.counters["worst_frame"] = double(worst_at_);
        state.counters["frames"] = double(ms_.size());
        state.counters["over_60hz"] = double(over_budget_);
        summarise(state, ms_, "");
        summarise(state, cpu_ms_, "cpu_");
    }

private:
    static void summarise(benchmark::State& state, std::vector<double>& ms, const std::string& prefix) {
        std::sort(ms.begin(), ms.end());
        const auto at = [&ms](double share) { return ms[std::min(ms.size() - 1, std::size_t(share * double(ms.size())))]; };
        state.counters[prefix + "median_ms"] = at(0.5);
        state.counters[prefix + "p95_ms"] = at(0.95);
        state.counters[prefix + "worst_ms"] = ms.back();
    }

    std::vector<double> ms_, cpu_ms_;
    double worst_ = 0.0;
    int over_budget_ = 0;
    std::size_t worst_at_ = 0;
};

std::filesystem::path replay_file(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%02d.script", level);
    return std::filesystem::path(BLINDSPOT_SOURCE_DIR) / "tests" / "replays" / name;
}

// Plays the level's golden replay as `--level N --script FILE` plays it; `draw` runs
// each frame.
template <typename Draw>
std::string play_replay(int level, const blindspot::TouchScript& script, Draw&& draw) {
    std::string error;
    blindspot::Harness h;
    blindspot::RunPlan plan(level, std::nullopt, script);
    for (long long frame = 0;; ++frame) {
        const auto next = plan.before_frame(h.game(), frame, error);
        if (next != blindspot::RunPlan::Next::frame || h.engine().quit_requested()) break;
        draw(h);
    }
    return error;
}

// Every frame of the level's golden replay. Once played through, a first pass draws it
// all untimed, so that the pictures and texts are loaded: the frames timed are the level's
// own, not the loading of its files. Else it is a new player's first play, pictures read as
// they first show. The loading frames of the timed pass are timed apart.
enum class Play { again, first };

void along_replay(benchmark::State& state, int level, Play play) {
    std::string error;
    auto script = blindspot::load_touch_script(replay_file(level), error);
    if (!script) {
        state.SkipWithError(error.c_str());
        return;
    }
    DrawTarget target;
    if (!target.ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    if (play == Play::again) {
        error = play_replay(level, *script, [&](blindspot::Harness& h) {
            h.frames(1);
            target.draw(h.engine());
        });
    }
    for (auto _ : state) {
        FrameTimes times, loading;
        if (error.empty()) {
            error = play_replay(level, *script, [&](blindspot::Harness& h) {
                h.frames(1);
                (h.engine().loading_frame() ? loading : times).time([&] { target.draw(h.engine()); });
            });
        }
        if (!error.empty()) state.SkipWithError(error.c_str());
        times.report(state);
        loading.report_worst(state, "loading_");
    }
}

// Five seconds of a room standing idle, once `reach` has brought the game there and its
// pictures are loaded.
template <typename Reach>
void idle_room(benchmark::State& state, Reach reach) {
    DrawTarget target;
    if (!target.ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (auto _ : state) {
        blindspot::Harness h;
        reach(h);
        target.draw(h.engine());
        FrameTimes times;
        for (int i = 0; i < kStandingFrames; ++i) {
            h.frames(1);
            times.time([&] { target.draw(h.engine()); });
        }
        times.report(state);
    }
}

// Standing at the spawn, the level in play.
void standing_at_spawn(benchmark::State& state, int level) {
    if (!blindspot::level_description(level)) {
        state.SkipWithError("the level has no description yet");
        return;
    }
    idle_room(state, [level](blindspot::Harness& h) {
        h.g().GameLevelUnlock[static_cast<std::size_t>(level - 1)] = 2;
        h.frames(1);
        h.start_level(level);
        h.frames(60);
    });
}

void register_level_benchmarks() {
    for (int level = 1; level <= kLevels; ++level) {
        char name[48];
        std::snprintf(name, sizeof name, "BM_DrawnFrameAtSpawn/level_%02d", level);
        benchmark::RegisterBenchmark(name, standing_at_spawn, level)->Iterations(1)->Unit(benchmark::kMillisecond);
        std::snprintf(name, sizeof name, "BM_DrawnFrameAlongReplay/level_%02d", level);
        benchmark::RegisterBenchmark(name, along_replay, level, Play::again)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        std::snprintf(name, sizeof name, "BM_DrawnFrameFirstPlay/level_%02d", level);
        benchmark::RegisterBenchmark(name, along_replay, level, Play::first)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

const bool registered = (register_level_benchmarks(), true);

}  // namespace

// Runs frames until `done` holds, `limit` of them at most.
template <typename Done>
void run_until(blindspot::Harness& h, Done&& done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) h.frames(1);
}

bool settled_in(blindspot::Harness& h, const char* room) {
    return !h.g().RoomIsSwap && h.node(room).self_visible();
}

// A new player's way through every menu: the first-start notice, the lobby and its
// settings, the level map with its opening story, level 1 with its hint pages, the pause
// panel and its map, and back to the level map.
void menu_tour(blindspot::Harness& h) {
    run_until(h, [&] { return settled_in(h, "Start_room"); });
    h.frames(60);
    h.press({300.0f, 500.0f});
    run_until(h, [&] { return h.node("Start_room/GamePrivacy").position().y == -2430.0f; });
    h.release();
    h.frames(1);
    h.press({300.0f, 500.0f});
    h.frames(1);
    h.release();
    h.frames(30);
    h.tap("press_area");
    run_until(h, [&] { return settled_in(h, "Lobby_room"); });
    h.frames(30);
    h.tap("lobby_settings");
    h.frames(60);
    h.tap("right_corner_button");
    h.frames(30);
    h.tap("lobby_start");
    run_until(h, [&] { return settled_in(h, "LevelSelection_room"); });
    h.frames(60);
    h.tap("story_button");
    h.frames(30);
    h.tap("button_level_1");
    h.frames(30);
    h.tap("level_start_button");
    run_until(h, [&] { return settled_in(h, "Game_room"); });
    h.frames(60);
    h.tap("game_hint_button");
    h.frames(30);
    h.tap("pause_button");
    h.frames(30);
    h.tap("game_node_map_button");
    h.frames(60);
    h.tap("game_map_close_button");
    h.frames(30);
    h.tap("game_node_exit_button");
    run_until(h, [&] { return settled_in(h, "LevelSelection_room"); });
    h.frames(60);
}

// Every frame of the menu tour, the second time round (the first loads the pictures).
static void BM_DrawnFrameMenus(benchmark::State& state) {
    DrawTarget target;
    if (!target.ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    {
        blindspot::Harness h;
        h.set_frame_observer([&](double) { target.draw(h.engine()); });
        menu_tour(h);
    }
    for (auto _ : state) {
        FrameTimes times, loading;
        blindspot::Harness h;
        h.set_frame_observer([&](double) {
            (h.engine().loading_frame() ? loading : times).time([&] { target.draw(h.engine()); });
        });
        menu_tour(h);
        times.report(state);
        loading.report_worst(state, "loading_");
    }
}
BENCHMARK(BM_DrawnFrameMenus)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first-start privacy notice, with its backdrop over the start screen.
static void BM_DrawnFrameNotice(benchmark::State& state) {
    idle_room(state, [](blindspot::Harness& h) { h.frames(240); });
}
BENCHMARK(BM_DrawnFrameNotice)->Iterations(1)->Unit(benchmark::kMillisecond);

// The lobby, swapped in from the splash.
static void BM_DrawnFrameLobby(benchmark::State& state) {
    idle_room(state, [](blindspot::Harness& h) {
        h.g().request_room_swap(h.g().rooms().Splash_room, h.g().rooms().Lobby_room);
        h.frames(120);
    });
}
BENCHMARK(BM_DrawnFrameLobby)->Iterations(1)->Unit(benchmark::kMillisecond);

// One four-beam light turning in view, drawn alone over the cleared view; beside it the
// cleared view alone. The difference is what a turning light costs.
static void turning_lights(benchmark::State& state, int lights) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::SdlOffscreen screen(blindspot::BlindspotGame::assets_directory());
    engine::DrawList items;
    for (int i = 0; i < lights; ++i) {
        engine::DrawItem light;
        light.texture = "Redlight6.png";
        light.size = {3000.0f, 3000.0f};
        items.push_back(light);
    }
    double degrees = 0.0;
    for (auto _ : state) {
        degrees += 0.37;
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i].world = engine::Transform::make({300.0f + 600.0f * float(i), 270.0f},
                                                     float(degrees * std::numbers::pi / 180.0), {0.2f, 0.2f});
        }
        screen.render_region(items, {0.0f, 0.0f}, 1.0f);
    }
}

static void BM_DrawnClearedView(benchmark::State& state) { turning_lights(state, 0); }
BENCHMARK(BM_DrawnClearedView)->Unit(benchmark::kMillisecond);

static void BM_DrawnTurningLight(benchmark::State& state) { turning_lights(state, 1); }
BENCHMARK(BM_DrawnTurningLight)->Unit(benchmark::kMillisecond);
