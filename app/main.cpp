#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "bot/autoplay.h"
#include "app/command_line.h"
#include "app/harness.h"
#include "app/pad_controls.h"
#include "app/state_json.h"
#include "app/touch_script.h"
#include "engine/sdl/sdl_screen.h"

namespace {

using blindspot::BlindspotGame;
using blindspot::CommandLine;

int fail(const std::string& message) {
    std::cerr << "blindspot: " << message << "\n";
    return 2;
}

void request_level(BlindspotGame& game, int level) {
    auto& g = game.state();
    const auto& r = g.rooms();
    engine::Node* shown = r.Splash_room;
    for (engine::Node* room : {r.Splash_room, r.Start_room, r.Lobby_room, r.LevelSelection_room}) {
        if (room->self_visible()) shown = room;
    }
    g.LSSLevel = level;
    g.request_room_swap(shown, r.Game_room);
}

struct RunEnd {
    int exit_code = 0;
};

// Runs frames until the frame limit, the end of the script or a quit request.
// --level asks for its transition after the first frame, which the timeline needs idle.
template <class StepFrame>
RunEnd run_frames(const CommandLine& cl, BlindspotGame& game, std::optional<blindspot::ScriptPlayer>& script,
                  long long script_end, StepFrame step_frame) {
    for (long long frame = 0;; ++frame) {
        if (cl.frames && frame >= *cl.frames) break;
        if (cl.level && frame == 1) request_level(game, *cl.level);
        if (!cl.frames && script && frame > script_end + 1) break;
        if (script) {
            std::string error;
            if (!script->before_frame(game.engine(), frame, error)) return {fail(error)};
        }
        if (!step_frame()) break;
        if (game.engine().quit_requested()) break;
    }
    return {};
}

int finish(const CommandLine& cl, BlindspotGame& game, const std::filesystem::path& data_dir, int exit_code) {
    if (cl.print_state) std::cout << blindspot::state_json(game.state(), game.engine(), data_dir);
    return exit_code;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto cl = blindspot::parse_command_line(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!cl) {
        std::cerr << "blindspot: " << error << "\n" << blindspot::usage_text();
        return 2;
    }
    if (cl->help) {
        std::cout << blindspot::usage_text();
        return 0;
    }

    std::filesystem::path data_dir;
    if (cl->data_dir) {
        data_dir = *cl->data_dir;
        std::error_code ec;
        std::filesystem::create_directories(data_dir, ec);
        if (!std::filesystem::is_directory(data_dir, ec)) return fail("cannot use '" + data_dir.string() + "' as the data directory");
    } else if (char* pref = SDL_GetPrefPath("blindspot", "blindspot")) {
        data_dir = pref;
        SDL_free(pref);
    } else {
        return fail(std::string("no per-user data directory (") + SDL_GetError() + "); use --data-dir");
    }

    std::optional<blindspot::ScriptPlayer> script;
    long long script_end = 0;
    if (cl->script) {
        auto loaded = blindspot::load_touch_script(*cl->script, error);
        if (!loaded) return fail(error);
        script_end = loaded->last_frame();
        script.emplace(std::move(*loaded));
    }

    const std::filesystem::path assets = BlindspotGame::assets_directory();
    if (cl->headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        blindspot::Harness harness(data_dir);
        BlindspotGame& game = harness.game();
        int exit_code = 0;
        if (cl->autoplay) {
            exit_code = blindspot::run_autoplay(harness, *cl->autoplay, std::cout);
        } else {
            const double delta = 1.0 / cl->fps;
            exit_code = run_frames(*cl, game, script, script_end, [&] {
                            game.run_frame(delta);
                            return true;
                        }).exit_code;
            if (exit_code != 0) return exit_code;
        }
        if (cl->screenshot) {
            engine::SdlOffscreen offscreen(assets);
            offscreen.render(game.engine());
            if (!offscreen.save_png(*cl->screenshot, error)) return fail("cannot write " + cl->screenshot->string() + ": " + error);
        }
        return finish(*cl, game, data_dir, exit_code);
    }

    setenv("ALSOFT_LOGLEVEL", "0", 0);
    engine::SdlWindow window(assets);
    if (!window.open(error)) return fail("cannot open a window: " + error);
    auto audio = engine::make_openal_audio_backend(assets / "audio");
    if (!audio) {
        std::cerr << "blindspot: no audio device; playing without sound\n";
        audio = engine::make_null_audio_backend(assets / "audio");
    }
    BlindspotGame game(data_dir, std::move(audio));
    auto last = std::chrono::steady_clock::now();
    long long frame = 0;
    blindspot::PadControls pad;
    const RunEnd end = run_frames(*cl, game, script, script_end, [&] {
        if (!window.pump_events(game.engine())) return false;
        pad.apply(game.engine(), window.read_pad());
        const auto now = std::chrono::steady_clock::now();
        const double delta = std::chrono::duration<double>(now - last).count();
        last = now;
        game.run_frame(delta);
        window.render(game.engine());
        ++frame;
        const bool last_frame = cl->frames && frame >= *cl->frames;
        if (cl->screenshot && (last_frame || game.engine().quit_requested())) {
            if (!window.save_png(*cl->screenshot, error)) std::cerr << "blindspot: " << error << "\n";
        }
        window.present();
        // Vsync stops pacing a minimised window.
        if (window.minimised()) std::this_thread::sleep_for(std::chrono::milliseconds(16));
        return true;
    });
    SDL_Quit();
    return finish(*cl, game, data_dir, end.exit_code);
}
