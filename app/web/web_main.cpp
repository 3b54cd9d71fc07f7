// Blindspot in a browser page. The page hands its options over as the command line (the
// page reads them from its address), the game runs one frame per animation callback and
// draws into the page's canvas, and the saves live in IndexedDB.
#include <SDL.h>
#include <emscripten.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/frame_driver.h"
#include "app/run_outcome.h"
#include "drive/harness.h"
#include "drive/state_json.h"
#include "drive/targets.h"
#include "drive/touch_script.h"
#include "engine/sdl/sdl_window.h"
#include "engine/web/browser_save_folder.h"
#include "engine/web/web_audio_backend.h"

// clang-format off
EM_JS(void, page_frame_presented, (double frame, double work_ms), {
    if (Module['onFrame']) Module['onFrame'](frame, work_ms);
});
EM_JS(void, page_game_ended, (int exit_code, bool quit), {
    if (Module['onGameEnd']) Module['onGameEnd'](exit_code, !!quit);
});
// The page is active while it is shown and has the focus: another tab, another window, a
// notification shade or the lock screen takes it away.
EM_JS(void, watch_page_focus, (), {
    let focused = document.hasFocus();
    const changed = () => _blindspot_page_active(!document.hidden && focused);
    const turn = (to) => (event) => {
        if (event.target !== window) return;
        focused = to;
        changed();
    };
    window.addEventListener('blur', turn(false));
    window.addEventListener('focus', turn(true));
    document.addEventListener('visibilitychange', changed);
});
// clang-format on

namespace {

using blindspot::BlindspotGame;
using blindspot::CommandLine;

// The folder of the saves, and so the name of their IndexedDB database.
constexpr const char* kSaveFolder = "/blindspot";

int fail(const std::string& message) {
    std::cerr << "blindspot: " << message << "\n";
    return 2;
}

// What a browser cannot do, or does not need.
std::string page_fault(const CommandLine& cl) {
    if (cl.autoplay || cl.autoplay_all) return "--autoplay is not available in the browser";
    if (cl.record) return "--record is not available in the browser";
    if (cl.screenshot) return "--screenshot is not available in the browser: the page shows the frame";
    if (cl.dump_level || cl.render_level) return "the level tools are not available in the browser";
    if (cl.fullscreen) return "--fullscreen is not available in the browser: the page asks for it at the first touch";
    return {};
}

std::string point_text(engine::Vec2 at) { return "[" + std::to_string(at.x) + ", " + std::to_string(at.y) + "]"; }

void report(const CommandLine& cl, BlindspotGame& game, const std::filesystem::path& data_dir) {
    if (cl.script || cl.level) std::cout << blindspot::kOutcomeComment << blindspot::run_outcome(game.state(), game.engine()) << "\n";
    if (cl.print_state) std::cout << blindspot::state_json(game.state(), game.engine(), data_dir);
    std::cout.flush();
}

// The end of a run: once the last saves have reached the database, the page hears of it.
struct Ending {
    int exit_code;
    bool quit;
};

void end_when_settled(void* arg) {
    auto* ending = static_cast<Ending*>(arg);
    if (!engine::BrowserSaveFolder::settled()) return;
    emscripten_cancel_main_loop();
    page_game_ended(ending->exit_code, ending->quit);
    delete ending;
}

void end_run(int exit_code, bool quit) {
    emscripten_cancel_main_loop();
    emscripten_set_main_loop_arg(end_when_settled, new Ending{exit_code, quit}, 0, false);
}

// The page's canvas as the frame driver sees it: SDL's window in the page, with the
// page's own watch of its focus. No frame runs while the page is hidden, so it never
// sleeps.
class PageScreen : public engine::Screen {
public:
    explicit PageScreen(engine::SdlWindow& window) : window_(window) {}

    void set_active(bool active) { active_ = active; }

    bool pump_events(engine::Engine& engine, engine::PadInput& pad) override { return window_.pump_events(engine, pad); }
    bool active() const override { return active_; }
    bool hidden() const override { return false; }
    void wait_for_event(double) override {}
    void render(const engine::Engine& engine, const engine::DrawList& overlay) override { window_.render(engine, overlay); }
    void present() override { window_.present(); }
    bool save_png(const std::filesystem::path& file, std::string& error) const override {
        return window_.save_png(file, error);
    }

private:
    engine::SdlWindow& window_;
    bool active_ = true;
};

// The game in the page's canvas, with the touches, mouse and keys of the page.
class PageGame {
public:
    PageGame(const CommandLine& cl, std::filesystem::path data_dir, std::optional<blindspot::TouchScript> script)
        : cl_(cl),
          data_dir_(std::move(data_dir)),
          plan_(cl.level, cl.frames, std::move(script)),
          window_(BlindspotGame::assets_directory()),
          screen_(window_),
          saves_(data_dir_) {}

    bool open(std::string& error) {
        // The page draws with WebGL, sharp at the pixel ratio and paced by the browser. A
        // browser shows no graphics device to look for, and without this hint the window
        // would take SDL's software renderer: the view small in a corner of the canvas,
        // and each frame made to wait for the next beat on top of the browser's own.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        if (!window_.open(false, error)) return false;
        game_ = std::make_unique<BlindspotGame>(data_dir_,
                                                engine::make_web_audio_backend(BlindspotGame::assets_directory() / "audio"));
        // A script plays at fixed frames, so that a recorded run replays exactly while drawn.
        const blindspot::FrameClock clock =
            cl_.script ? blindspot::FrameClock::fixed(1.0 / cl_.fps) : blindspot::FrameClock::wall();
        driver_ = std::make_unique<blindspot::FrameDriver>(*game_, plan_, clock, &screen_);
        driver_->set_after_present([this](long long frame) {
            saves_.send_changes();
            page_frame_presented(double(frame), emscripten_get_now() - started_);
        });
        watch_page_focus();
        return true;
    }

    BlindspotGame& game() { return *game_; }

    // The page hears of its focus between frames, and none run while it is hidden: the
    // policy takes at once, so that the sound holds while the page is away.
    void set_active(bool active) {
        screen_.set_active(active);
        driver_->set_active(active);
    }

    void frame() {
        started_ = emscripten_get_now();
        switch (driver_->run_frame()) {
            case blindspot::FrameDriver::Outcome::ran:
            case blindspot::FrameDriver::Outcome::slept:
                return;
            case blindspot::FrameDriver::Outcome::fault:
                finish(fail(driver_->error()), false);
                return;
            case blindspot::FrameDriver::Outcome::ended:
            case blindspot::FrameDriver::Outcome::stopped:
                finish(0, false);
                return;
            case blindspot::FrameDriver::Outcome::closed:
            case blindspot::FrameDriver::Outcome::quit:
                finish(0, true);
                return;
        }
    }

private:
    void finish(int exit_code, bool quit) {
        report(cl_, *game_, data_dir_);
        saves_.send_changes();
        end_run(exit_code, quit);
    }

    CommandLine cl_;
    std::filesystem::path data_dir_;
    blindspot::RunPlan plan_;
    engine::SdlWindow window_;
    PageScreen screen_;
    engine::BrowserSaveFolder saves_;
    std::unique_ptr<BlindspotGame> game_;
    std::unique_ptr<blindspot::FrameDriver> driver_;
    double started_ = 0.0;
};

// What main leaves behind for the page: the options, and the game once it runs.
struct Page {
    CommandLine cl;
    std::filesystem::path data_dir;
    std::optional<blindspot::TouchScript> script;
    std::unique_ptr<PageGame> game;
    std::unique_ptr<blindspot::Harness> harness;
};
Page page;

void run_frame(void* game) { static_cast<PageGame*>(game)->frame(); }

// A headless run, as natively: fixed frames as fast as they go, no drawing, no sound.
void play_headless() {
    engine::BrowserSaveFolder saves(page.data_dir);
    page.harness = std::make_unique<blindspot::Harness>(page.data_dir);
    page.harness->set_frame_delta(1.0 / page.cl.fps);
    blindspot::RunPlan plan(page.cl.level, page.cl.frames, std::move(page.script));
    std::string error;
    const int exit_code = blindspot::play_headless(*page.harness, plan, error) == 0 ? 0 : fail(error);
    report(page.cl, page.harness->game(), page.data_dir);
    saves.send_changes();
    end_run(exit_code, false);
}

// The saves are in: the game can start.
void start() {
    if (page.cl.headless) {
        play_headless();
        return;
    }
    page.game = std::make_unique<PageGame>(page.cl, page.data_dir, std::move(page.script));
    std::string error;
    if (!page.game->open(error)) {
        page_game_ended(fail("cannot draw into the page: " + error), false);
        return;
    }
    emscripten_set_main_loop_arg(run_frame, page.game.get(), 0, false);
}

}  // namespace

// Called by watch_page_focus whenever the page's focus or visibility changes.
extern "C" EMSCRIPTEN_KEEPALIVE void blindspot_page_active(bool active) {
    if (page.game) page.game->set_active(active);
}

// For the page's tests and tools: the game state as --print-state writes it, where a touch
// target lies in view coordinates, and where an object below Root_Node stands in the world
// ("[x, y]", or a message naming what is wrong).
extern "C" EMSCRIPTEN_KEEPALIVE const char* blindspot_state_json() {
    static std::string text;
    if (!page.game) return "";
    text = blindspot::state_json(page.game->game().state(), page.game->game().engine(), page.data_dir);
    return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* blindspot_target_centre(const char* target) {
    static std::string text;
    if (!page.game) return "no game";
    try {
        text = point_text(blindspot::target_centre(page.game->game().engine(), target));
    } catch (const std::exception& e) {
        text = e.what();
    }
    return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* blindspot_node_position(const char* path) {
    static std::string text;
    if (!page.game) return "no game";
    const engine::Node* node = page.game->game().engine().root().find(path);
    text = node ? point_text(node->world_position()) : std::string("no object ") + path + " below Root_Node";
    return text.c_str();
}

int main(int argc, char** argv) {
    setenv("BLINDSPOT_ASSETS", "/assets", 0);
    // The page's canvas is the display.
    setenv("SDL_VIDEODRIVER", "emscripten", 0);
    std::string error;
    auto cl = blindspot::parse_command_line(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!cl) error = error + "\n" + blindspot::usage_text();
    if (cl && error.empty()) error = page_fault(*cl);
    if (!error.empty()) {
        page_game_ended(fail(error), false);
        return 0;
    }
    if (cl->help) {
        std::cout << blindspot::usage_text();
        page_game_ended(0, false);
        return 0;
    }
    if (cl->script) {
        page.script = blindspot::load_touch_script(*cl->script, error);
        if (!page.script) {
            page_game_ended(fail(error), false);
            return 0;
        }
    }
    page.cl = *cl;
    page.data_dir = cl->data_dir.value_or(kSaveFolder);
    engine::BrowserSaveFolder::mount(page.data_dir, start);
    return 0;
}
