#include "fuzz/fuzz_inputs.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/harness.h"
#include "engine/sdl/sdl_screen.h"
#include "engine/storage.h"
#include "shell/blindspot_game.h"
#include "state/global_variable_scope.h"

namespace blindspot::fuzz {
namespace {

// One data folder for the whole process, filled afresh for each input.
const std::filesystem::path& data_folder() {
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

void put_files(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = data_folder();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove_all(entry.path(), ec);
    const SaveFiles files = split_input(data, size);
    write_file(folder / GlobalVariableScope::kSettingsFile, files.settings);
    write_file(folder / GlobalVariableScope::kProgressFile, files.progress);
}

// The messages about damaged files are expected here; the fuzzer's own output matters.
struct QuietCerr {
    QuietCerr() : old(std::cerr.rdbuf(nullptr)) {}
    ~QuietCerr() { std::cerr.rdbuf(old); }
    std::streambuf* old;
};

}  // namespace

SaveFiles split_input(const std::uint8_t* data, std::size_t size) {
    SaveFiles files;
    if (size == 0) return files;
    const std::size_t settings = std::min<std::size_t>(data[0] % 16, size - 1);
    files.settings.assign(data + 1, data + 1 + settings);
    files.progress.assign(data + 1 + settings, data + size);
    return files;
}

void run_loaders(const std::uint8_t* data, std::size_t size) {
    put_files(data, size);
    QuietCerr quiet;
    engine::Storage storage(data_folder());
    GlobalVariableScope g(storage);
    g.LoadLevel();
    g.SaveSettings();
    g.SaveLevel();
}

void run_play(const std::uint8_t* data, std::size_t size) {
    put_files(data, size);
    QuietCerr quiet;
    static engine::SdlOffscreen offscreen(BlindspotGame::assets_directory());
    Harness h(data_folder());
    h.frames(2);
    GlobalVariableScope& g = h.g();
    g.request_room_swap(g.rooms().Splash_room, g.rooms().LevelSelection_room);
    h.frames(40);
    offscreen.render(h.engine());
    try {
        h.press(h.target_centre("right_button"));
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
}

}  // namespace blindspot::fuzz
