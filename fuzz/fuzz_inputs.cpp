/*
 * Turns raw fuzz bytes into save files, controls, arguments or text, and runs the game's own code
 * on them. The loaders and the play run share one temporary folder, which is emptied and refilled
 * before the game state that reads it is built. The three parser runs touch no files: they check
 * what the parser returned and abort when a rule is broken, which the fuzzer reports as a crash.
 * The split functions copy the bytes out, so their results do not depend on the input buffer
 * afterwards.
 */
#include "fuzz/fuzz_inputs.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/command_line.h"
#include "composition/blindspot_game.h"
#include "drive/harness.h"
#include "drive/printable_text.h"
#include "drive/touch_script.h"
#include "engine/sdl/sdl_offscreen.h"
#include "engine/storage.h"
#include "game/level_text_parser.h"
#include "input/key_bindings.h"
#include "input/pad_controls.h"
#include "level_select/scroll_buttons.h"
#include "state/global_variable_scope.h"
#include "tools/levelgen/level_source.h"

namespace blindspot::fuzz {
namespace {

// One data folder for the whole process, filled afresh for each input.
const std::filesystem::path& data_folder() {
    // Made on the first call and kept for the life of the process. mkdtemp writes the final name
    // over the X's in place, so it needs a string it may change.
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "blindspot-fuzz-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    return folder;
}

void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void put_files(const SaveFiles& files) {
    const std::filesystem::path& folder = data_folder();
    std::error_code ec;
    // Whatever the previous input saved must go, or a result would depend on the inputs that ran
    // before it and could not be repeated alone.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove_all(entry.path(), ec);
    write_file(folder / GlobalVariableScope::kSettingsFile, files.settings);
    write_file(folder / GlobalVariableScope::kProgressFile, files.progress);
}

// The messages about damaged files are expected here; the fuzzer's own output matters.
struct QuietCerr {
    // With no buffer the stream goes into a failed state and drops what is written. Putting the
    // old buffer back also clears that state, so messages after the destructor appear again.
    QuietCerr() : old(std::cerr.rdbuf(nullptr)) {}
    ~QuietCerr() { std::cerr.rdbuf(old); }
    std::streambuf* old;
};

// The names a script may give, split out of the messages' lists.
std::vector<std::string> names_of(engine::KeyEvent::Source source) {
    std::vector<std::string> names;
    const std::string all = binding_names(source);
    for (std::size_t at = 0; at < all.size();) {
        // After the last name find() gives npos, which min() cuts to the length, and the step of 2
        // then ends the loop. For "up, down" the cuts fall at 2 and 8, and at goes 0, 4, 10.
        const std::size_t comma = std::min(all.find(", ", at), all.size());
        names.push_back(all.substr(at, comma - at));
        at = comma + 2;
    }
    return names;
}

// Plays the controls on from where the game stands, drawing nothing. Ten seconds of play
// at most, so that one input never runs long.
void play_controls(Harness& h, const std::vector<std::uint8_t>& controls) {
    using Source = engine::KeyEvent::Source;
    using Type = engine::TouchEvent::Type;
    static const std::vector<std::string> keys = names_of(Source::key);
    static const std::vector<std::string> buttons = names_of(Source::pad);
    constexpr int kMostFrames = 600;
    PadControls pad;
    engine::PadInput input;
    int frames = 0;
    const auto run = [&](int count) {
        // The frame count is shared by all calls of run, so the cap holds for the whole input and
        // not for one control.
        for (int i = 0; i < count && frames < kMostFrames; ++i, ++frames) {
            pad.apply(h.engine(), input);
            // Queued key and button events go in with the first frame of a run; without the clear,
            // every later frame would deliver them again.
            input.events.clear();
            h.frames(1);
        }
    };
    // One or two bytes left over at the end make no control and are ignored.
    for (std::size_t at = 0; at + 3 <= controls.size() && frames < kMostFrames; at += 3) {
        const std::uint8_t what = controls[at];
        const std::uint8_t a = controls[at + 1];
        const std::uint8_t b = controls[at + 2];
        // Spreads a byte over a view 1200 wide and 540 high: 51 gives x 240 or y 108, and 255
        // reaches the far edge.
        const engine::Vec2 view{float(a) * 1200.0f / 255.0f, float(b) * 540.0f / 255.0f};
        // The low three bits pick the action and the bits above them the finger, so 17 is action
        // 1, a move, by finger 2.
        const int finger = (what >> 3) % 3;
        switch (what % 8) {
            case 0: h.engine().touch().queue({Type::press, finger, view}); break;
            case 1: h.engine().touch().queue({Type::move, finger, view}); break;
            case 2: h.engine().touch().queue({Type::release, finger, {}}); break;
            case 3:
            // The two cases differ only in the last field: 3 puts the key down and 4 lets it up.
            // The modulo keeps the index inside the list of names.
            case 4: input.events.push_back({Source::key, keys[a % keys.size()], what % 8 == 3}); break;
            case 5:
            case 6: input.events.push_back({Source::pad, buttons[a % buttons.size()], what % 8 == 5}); break;
            // Runs 1 to 30 frames, never none: a b of 45 gives 16.
            default: run(1 + b % 30); break;
        }
    }
    // Delivers events queued after the last run, which would otherwise never reach the game. It
    // does nothing once the cap is used up.
    run(2);
}

}  // namespace

SaveFiles split_input(const std::uint8_t* data, std::size_t size) {
    SaveFiles files;
    if (size == 0) return files;
    // The length is also held to the bytes that are there: a first byte of 20 asks for 4, but in
    // an input of 3 bytes the settings get 2 and the progress none.
    const std::size_t settings = std::min<std::size_t>(data[0] % 16, size - 1);
    files.settings.assign(data + 1, data + 1 + settings);
    files.progress.assign(data + 1 + settings, data + size);
    return files;
}

PlayInput split_play_input(const std::uint8_t* data, std::size_t size) {
    PlayInput input;
    if (size == 0) return input;
    const std::size_t settings = std::min<std::size_t>(data[0] % 16, size - 1);
    const std::size_t progress = std::min<std::size_t>(GlobalVariableScope::kProgressSize, size - 1 - settings);
    const std::size_t controls = 1 + settings + progress;
    // Splitting only the first part again gives the same settings length, because that part still
    // holds all the settings bytes. With a first byte of 5 and 500 bytes in all, the files take 1
    // + 5 + 410 = 416 bytes and 84 are left, which is 28 controls.
    input.files = split_input(data, controls);
    input.controls.assign(data + controls, data + size);
    return input;
}

std::vector<std::string> split_arguments(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    if (size == 0) return args;
    std::string arg;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(std::move(arg));
            // A moved-from string has no promised content, so it is cleared before the next
            // argument is gathered.
            arg.clear();
        } else {
            arg += char(data[i]);
        }
    }
    // The last argument has no zero byte after it. An input that ends in a zero byte therefore
    // gives an empty last argument, and two zero bytes in a row give an empty one between them.
    args.push_back(std::move(arg));
    return args;
}

void run_loaders(const std::uint8_t* data, std::size_t size) {
    // The files must be in place before the storage and the game state are built over the folder.
    put_files(split_input(data, size));
    QuietCerr quiet;
    engine::Storage storage(data_folder());
    GlobalVariableScope g(storage);
    g.LoadLevel();
    g.SaveSettings();
    g.SaveLevel();
}

void run_play(const std::uint8_t* data, std::size_t size) {
    const PlayInput input = split_play_input(data, size);
    put_files(input.files);
    QuietCerr quiet;
    // Made once and used again for later inputs, while the harness below is new for each one. It
    // is built before the first harness.
    static engine::SdlOffscreen offscreen(BlindspotGame::assets_directory());
    Harness h(data_folder());
    h.frames(2);
    GlobalVariableScope& g = h.g();
    g.request_room_swap(g.rooms().Splash_room, g.rooms().LevelSelection_room);
    h.frames(40);
    offscreen.render(h.engine());
    try {
        h.press(h.target_centre(right_button::kName));
        h.frames(5);
        h.release();
    } catch (const std::runtime_error&) {
        // A story page that opened over the map keeps its arrows out of reach.
    }
    h.frames(2);
    offscreen.render(h.engine());
    // The level follows from the input, so that every level's button and record is met.
    h.start_level(1 + int(size % kLevelCount));
    h.frames(30);
    offscreen.render(h.engine());
    play_controls(h, input.controls);
    offscreen.render(h.engine());
}

void run_script(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = parse_touch_script("fuzz.script", text, error);
    if (script) {
        // kMostFrames is not the 600 of play_controls, which is local to that function. The
        // commands must also come in frame order, though several may share a frame.
        if (script->last_frame() < 0 || script->last_frame() > 2 * kMostFrames) std::abort();
        for (std::size_t i = 1; i < script->commands.size(); ++i) {
            if (script->commands[i - 1].frame > script->commands[i].frame) std::abort();
        }
    } else if (printable(error) != error) {
        std::abort();  // a message that could carry an escape sequence to the terminal
    }
}

void run_command_line(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto cl = parse_command_line(split_arguments(data, size), error);
    // A refusal must say why, and in printable characters only. Nothing is asked of a command line
    // that was accepted.
    if (!cl && (error.empty() || printable(error) != error)) std::abort();
}

void run_level_text(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto file = parse_level_text(text, error);
    if (!file) {
        if (error.empty() || printable(error) != error) std::abort();
        return;
    }
    const std::string written = levelgen::level_text(*file);
    const auto again = parse_level_text(written, error);
    // The second parse must succeed before its result is looked at, so the order of these tests
    // matters. The input's own text is not compared, only the two written ones, so a level may be
    // laid out differently in the input.
    if (!again || *again != *file || levelgen::level_text(*again) != written) std::abort();
}

}  // namespace blindspot::fuzz
