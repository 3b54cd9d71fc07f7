#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/autoplay_run.h"
#include "app/command_line.h"
#include "app/data_folder_lock.h"
#include "app/frame_driver.h"
#include "app/level_json.h"
#include "app/run_outcome.h"
#include "app/startup_report.h"
#include "bot/autoplay.h"
#include "drive/harness.h"
#include "drive/level_picture.h"
#include "drive/ordered_plays.h"
#include "drive/output_file.h"
#include "drive/printable_text.h"
#include "drive/state_json.h"
#include "drive/stop_signals.h"
#include "drive/touch_recorder.h"
#include "drive/touch_script.h"
#include "engine/sdl/sdl_offscreen.h"
#include "engine/sdl/sdl_window.h"
#include "game/level_catalogue.h"
#include "report/level_report_run.h"
#include "report/route_picture.h"

namespace {

using blindspot::BlindspotGame;
using blindspot::CommandLine;

int fail(const std::string& message) {
    std::cerr << "blindspot: " << message << "\n";
    return 2;
}

void headless_video() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
}

int dump_level(int level) {
    const blindspot::LevelDescription* description = blindspot::level_description(level);
    if (!description) return fail("level " + std::to_string(level) + " has no description");
    std::cout << blindspot::level_json(*description);
    return 0;
}

int render_level(int level, const std::filesystem::path& file, bool route) {
    headless_video();
    std::string error;
    const bool drawn = route ? blindspot::report::render_route_picture(level, file, error)
                             : blindspot::render_level_picture(level, file, error);
    if (!drawn) return fail(error);
    return 0;
}

// The recording and the screenshot are written at the end of the run: a file that cannot
// be made then would lose the run, so both are checked first, against each other and
// against what the run reads.
std::string output_targets_fault(const CommandLine& cl, const std::filesystem::path& data_dir) {
    std::vector<std::filesystem::path> inputs;
    if (cl.script) inputs.push_back(*cl.script);
    if (!data_dir.empty()) {
        inputs.push_back(data_dir / blindspot::GlobalVariableScope::kSettingsFile);
        inputs.push_back(data_dir / blindspot::GlobalVariableScope::kProgressFile);
    }
    if (cl.record) {
        if (std::string fault = blindspot::output_fault(*cl.record, inputs); !fault.empty()) return fault;
        inputs.push_back(*cl.record);
    }
    if (cl.screenshot) return blindspot::output_fault(*cl.screenshot, inputs);
    return {};
}

// The per-user data folder as the XDG rules give it: an empty or relative XDG_DATA_HOME
// is ignored (SDL would take it as it stands: "" gives a folder in /).
std::optional<std::filesystem::path> per_user_data_dir(std::string& error) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg != '/') unsetenv("XDG_DATA_HOME");
    char* pref = SDL_GetPrefPath("blindspot", "blindspot");
    if (!pref) {
        error = std::string("no per-user data directory (") + SDL_GetError() + "); use --data-dir";
        return std::nullopt;
    }
    std::filesystem::path dir = pref;
    SDL_free(pref);
    return dir;
}

std::optional<std::filesystem::path> given_data_dir(const std::filesystem::path& dir, std::string& error) {
    const std::string refusal = "cannot use '" + blindspot::printable(dir.string()) + "' as the data directory: ";
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(dir, ec)) && !std::filesystem::is_directory(dir, ec)) {
        error = refusal + "it is not a folder";
        return std::nullopt;
    }
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        error = refusal + (ec ? ec.message() : "it cannot be made");
        return std::nullopt;
    }
    return dir;
}

// Draws the last frame off-screen into the PNG, through a staging file beside it.
bool write_screenshot(const std::filesystem::path& file, engine::Engine& engine, const engine::DrawList& overlay,
                      std::string& error) {
    engine::SdlOffscreen offscreen(BlindspotGame::assets_directory());
    offscreen.render(engine, overlay);
    const std::filesystem::path staged = blindspot::staging_name(file);
    if (!offscreen.save_png(staged, error)) {
        std::error_code ec;
        std::filesystem::remove(staged, ec);
        error = "cannot write " + blindspot::printable(file.string()) + ": " + error;
        return false;
    }
    return blindspot::publish_staged_png(staged, file, error);
}

// `uneven` tells of a headless run whose frames were not all of one length.
std::vector<std::string> record_header(const CommandLine& cl, bool uneven) {
    const std::string fps = std::to_string(cl.fps);
    const int level = cl.autoplay ? *cl.autoplay : cl.level.value_or(0);
    const std::string source = cl.autoplay   ? "the bot's play of level " + std::to_string(*cl.autoplay)
                               : !cl.headless ? "play in a window"
                               : cl.script    ? "the script " + cl.script->string()
                                              : "a headless run";
    std::vector<std::string> header{"Blindspot touches from " + source + ", from the first frame"};
    if (cl.headless) {
        header.push_back("frames of 1/" + fps + " s; replay: blindspot --headless --fps " + fps +
                         (level ? " --level " + std::to_string(level) : std::string()) + " --script FILE");
    } else {
        header.push_back("frames ran at the screen's pace: a replay at a fixed rate feeds the same touches, but the game");
        header.push_back("may go otherwise");
    }
    if (cl.headless && uneven) {
        header.push_back("some frames of this run were not of 1/" + fps + " s, so a replay will part from it");
    }
    return header;
}

// Writes the recording; on a failure the touches go to stderr, so that the run is not lost.
int write_record(const CommandLine& cl, BlindspotGame& game, const blindspot::TouchRecorder& recorder, bool uneven) {
    if (uneven) {
        std::cerr << "blindspot: some frames were not of 1/" << cl.fps << " s; the recording will not replay exactly\n";
    }
    const std::string text =
        recorder.script(static_cast<long long>(game.engine().frames_run()), record_header(cl, uneven),
                        {std::string(blindspot::kOutcomeComment) + blindspot::run_outcome(game.state(), game.engine())});
    std::string error;
    if (blindspot::write_text_file(*cl.record, text, error)) return 0;
    fail(error + "; the recorded touches follow");
    std::cerr << text;
    return 2;
}

// The reports at the end of a run: the recording, then the state.
int finish(const CommandLine& cl, BlindspotGame& game, const std::filesystem::path& data_dir, int exit_code,
           const blindspot::TouchRecorder* recorder, bool uneven = false) {
    if (cl.record && recorder && write_record(cl, game, *recorder, uneven) != 0) exit_code = 2;
    if (cl.print_state) std::cout << blindspot::state_json(game.state(), game.engine(), data_dir);
    return exit_code;
}

// The window and its sound; null, having said why, when no window opens. Without an
// audio device the game plays silently.
std::unique_ptr<engine::AudioBackend> open_window(engine::SdlWindow& window, bool fullscreen,
                                                  const std::filesystem::path& assets) {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Outside a Wayland session only X can show the window: SDL would otherwise go on to
    // try Wayland when X fails, whose library prints a line of its own.
    if (!std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // The stop signals are ours (StopSignals): SDL's would turn only two of them into a quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::string error;
    if (!window.open(fullscreen, error)) {
        std::cerr << "blindspot: cannot open a window (" << error << "); to run without a display, use --headless\n";
        return nullptr;
    }
    auto audio = engine::make_openal_audio_backend(assets / "audio");
    if (!audio) {
        std::cerr << "blindspot: no audio device; playing without sound\n";
        audio = engine::make_null_audio_backend(assets / "audio");
    }
    return audio;
}

// Thrown from a watched run's frame when its window closes: the bot stops where it is.
struct WindowClosed {};

// The bot's play of one level in a window, at real speed and with its sound, to be
// watched. The bot drives the harness as it does headless; each of its frames is drawn,
// heard and paced here. After the run, the result panel stays a few seconds.
int watch_autoplay(const CommandLine& cl, const std::filesystem::path& data_dir, int data_folder,
                   const blindspot::LevelPlayer& play) {
    const std::filesystem::path assets = BlindspotGame::assets_directory();
    engine::SdlWindow window(assets);
    auto audio = open_window(window, cl.fullscreen, assets);
    if (!audio) return 1;
    blindspot::Harness harness(data_dir, std::move(audio), data_folder);
    harness.set_frame_delta(1.0 / cl.fps);
    blindspot::TouchRecorder recorder(harness.engine());
    auto due = std::chrono::steady_clock::now();
    harness.set_frame_observer([&](double delta) {
        engine::PadInput keys;
        if (!window.pump_events(harness.engine(), keys)) throw WindowClosed{};
        // The bot plays alone: a click in the window must not steer it.
        harness.engine().touch().drop_pending();
        window.render(harness.engine());
        window.present();
        const auto now = std::chrono::steady_clock::now();
        due += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(delta));
        // After a stall the run goes on from now, rather than racing to catch up.
        if (due + std::chrono::milliseconds(250) < now) due = now;
        std::this_thread::sleep_until(due);
    });
    int exit_code = 1;
    try {
        exit_code = blindspot::autoplay_to_end(play, harness, *cl.autoplay, std::cout, recorder);
    } catch (const WindowClosed&) {
        std::cout << "level " << *cl.autoplay << ": stopped, the window was closed\n";
        return finish(cl, harness.game(), data_dir, exit_code, &recorder, harness.ran_other_deltas());
    }
    if (cl.screenshot) {
        std::string error;
        window.render(harness.engine());
        if (!window.save_png(*cl.screenshot, error)) exit_code = fail("cannot write " + cl.screenshot->string() + ": " + error);
        window.present();
    }
    exit_code = finish(cl, harness.game(), data_dir, exit_code, &recorder, harness.ran_other_deltas());
    try {
        harness.frames(static_cast<int>(std::lround(3.0 * cl.fps)));
    } catch (const WindowClosed&) {
    }
    return exit_code;
}

}  // namespace

int run(int argc, char** argv) {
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
    if (cl->dump_level) return dump_level(*cl->dump_level);
    if (cl->render_level) return render_level(*cl->render_level, cl->render_file, cl->route);
    if (cl->level_report || cl->level_report_all) {
        headless_video();
        return blindspot::report::run_level_report(cl->level_report, cl->json, std::cout, std::cerr);
    }
    blindspot::StopSignals::install();
    if (cl->headless) headless_video();
    const blindspot::bot::PlayerOptions player{cl->careful_player ? blindspot::bot::PlayerKind::careful : blindspot::bot::PlayerKind::expert,
                                               cl->seed.value_or(1), !cl->no_stealth};
    const auto play = [player](blindspot::Harness& h, int level, std::ostream& out) {
        return blindspot::run_autoplay(h, level, out, player);
    };
    if (cl->autoplay_all && cl->careful_player) return blindspot::run_careful_catalogue(1.0 / cl->fps, std::cout, player.stealth, blindspot::play_threads());
    if (cl->autoplay_all) return blindspot::autoplay_all(play, 1.0 / cl->fps, std::cout, blindspot::play_threads());

    // The bot plays in a folder of its own unless told otherwise: its result is not the
    // player's progress.
    const bool own_data_dir = cl->autoplay && !cl->data_dir;
    std::filesystem::path data_dir;
    if (!own_data_dir) {
        const auto dir = cl->data_dir ? given_data_dir(*cl->data_dir, error) : per_user_data_dir(error);
        if (!dir) return fail(error);
        data_dir = *dir;
    }
    if (const std::string fault = output_targets_fault(*cl, data_dir); !fault.empty()) return fail(fault);

    blindspot::DataFolderLock folder_lock;
    if (!own_data_dir && !folder_lock.acquire(data_dir, error)) {
        std::cerr << "blindspot: " << blindspot::printable(error) << "\n";
        return 1;
    }

    std::optional<blindspot::TouchScript> script;
    if (cl->script) {
        script = blindspot::load_touch_script(*cl->script, error);
        if (!script) return fail(error);
    }
    blindspot::RunPlan plan(cl->level, cl->frames, std::move(script));

    if (cl->autoplay && !cl->headless) return watch_autoplay(*cl, data_dir, folder_lock.folder(), play);
    const std::filesystem::path assets = BlindspotGame::assets_directory();
    if (cl->headless) {
        blindspot::Harness harness(data_dir, nullptr, folder_lock.folder());
        harness.set_frame_delta(1.0 / cl->fps);
        // Every headless run records, so that an autoplay run ends alike with --record or without.
        blindspot::TouchRecorder recorder(harness.engine());
        BlindspotGame& game = harness.game();
        int exit_code = 0;
        try {
            if (cl->autoplay) {
                exit_code = blindspot::autoplay_to_end(play, harness, *cl->autoplay, std::cout, recorder);
            } else if (blindspot::play_headless(harness, plan, error) != 0) {
                exit_code = fail(error);
            }
        } catch (const blindspot::RunStopped&) {
            // The run ends here as at its last frame; the signal's status comes after the reports.
        }
        // A screenshot that cannot be written loses neither the recording nor the state.
        if (cl->screenshot && !write_screenshot(*cl->screenshot, game.engine(), plan.pad().focus_outline(), error)) {
            exit_code = fail(error);
        }
        return finish(*cl, game, harness.data_dir(), exit_code, &recorder, harness.ran_other_deltas());
    }

    engine::SdlWindow window(assets);
    auto audio = open_window(window, cl->fullscreen, assets);
    if (!audio) return 1;
    BlindspotGame game(data_dir, std::move(audio), folder_lock.folder());
    std::optional<blindspot::TouchRecorder> recorder;
    if (cl->record) recorder.emplace(game.engine());
    int exit_code = 0;
    blindspot::FrameDriver driver(game, plan, blindspot::FrameClock::wall(), &window);
    driver.set_before_present([&](long long frame) {
        const bool last_frame = cl->frames && frame + 1 >= *cl->frames;
        if (!cl->screenshot || !(last_frame || game.engine().quit_requested())) return;
        const std::filesystem::path staged = blindspot::staging_name(*cl->screenshot);
        if (!window.save_png(staged, error) || !blindspot::publish_staged_png(staged, *cl->screenshot, error)) {
            exit_code = fail(error);
        }
    });
    driver.set_after_present(blindspot::report_presented_frame);
    if (driver.run_to_end() == blindspot::FrameDriver::Outcome::fault) exit_code = fail(driver.error());
    SDL_Quit();
    return finish(*cl, game, data_dir, exit_code, recorder ? &*recorder : nullptr);
}

int main(int argc, char** argv) {
    // Whatever the environment holds (a TMPDIR that is not a folder, ...) ends in one line
    // and status 2, not an abort.
    int status = 2;
    try {
        status = run(argc, argv);
    } catch (const blindspot::RunStopped&) {
        // Stopped before any report was due (autoplay all): its folders are gone with it.
    } catch (const std::exception& e) {
        status = fail(blindspot::printable(e.what()));
    }
    if (blindspot::StopSignals::caught()) blindspot::StopSignals::end_by_caught_signal();
    return status;
}
