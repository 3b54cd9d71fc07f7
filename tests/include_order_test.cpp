#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The layers from the bottom up. A file may include headers of its own layer and of the
// layers before it, never of one after it; cmake/layers.cmake links the libraries in this
// order. A folder inside a layer, such as game/levels/, belongs to it.
constexpr std::array<std::string_view, 17> kLayerOrder = {
    "engine", "state", "shell", "level_select", "game", "player", "ui", "composition", "input", "engine/sdl",
    "engine/web", "drive", "bot", "level_facts", "level_rules", "report", "app"};

// Layers that only the tests and tools link: the rule checker stays out of the game's program,
// so no other layer includes them.
constexpr std::array<std::string_view, 1> kForTestsAndTools = {"level_rules"};

// Above every layer, free to include any of them, and included by none.
constexpr std::array<std::string_view, 5> kOnTop = {"tests", "bench", "fuzz", "tools", "web"};

// The builders of one folder's trees, which only the composition root calls.
constexpr std::string_view kCompositionRoot = "composition";
bool is_tree_builder(std::string_view path) { return path.ends_with("_tree.h") || path.ends_with("_trees.h"); }

// Only these layers see SDL; the game's logic reaches it through the engine's interfaces.
constexpr std::array<std::string_view, 2> kSdlLayers = {"engine/sdl", "app"};

struct Include {
    std::string path;
    bool angled = false;  // <...>: a library's header rather than one of ours
};

bool in_folder(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

// The index in kLayerOrder of the deepest layer that holds `path`.
std::optional<std::size_t> layer_of(std::string_view path) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < kLayerOrder.size(); ++i) {
        if (in_folder(path, kLayerOrder[i]) && (!found || kLayerOrder[i].size() > kLayerOrder[*found].size())) found = i;
    }
    return found;
}

bool on_top(std::string_view path) {
    return std::ranges::any_of(kOnTop, [&](std::string_view folder) { return in_folder(path, folder); });
}

// Why `file` may not include `included`, or nothing when it may.
std::optional<std::string> include_fault(std::string_view file, const Include& included) {
    if (on_top(file)) return std::nullopt;
    const std::optional<std::size_t> own = layer_of(file);
    if (!own) return "its folder is in no layer: add it to the layer order";
    const std::string_view layer = kLayerOrder[*own];
    if (included.angled) {
        const bool sdl = included.path.starts_with("SDL");
        if (sdl && std::ranges::find(kSdlLayers, layer) == kSdlLayers.end()) {
            return std::string(layer) + " may not see SDL";
        }
        return std::nullopt;
    }
    if (on_top(included.path)) return std::string(layer) + " may not include a header of the tests and tools";
    const std::optional<std::size_t> theirs = layer_of(included.path);
    if (!theirs) return "the header is in no layer";
    if (*theirs > *own) {
        return std::string(layer) + " is below " + std::string(kLayerOrder[*theirs]) + " and may not include it";
    }
    if (*theirs != *own && std::ranges::find(kForTestsAndTools, kLayerOrder[*theirs]) != kForTestsAndTools.end()) {
        return std::string(kLayerOrder[*theirs]) + " is for the tests and tools alone";
    }
    if (is_tree_builder(included.path) && *theirs != *own && layer != kCompositionRoot) {
        return "only the composition root puts the trees of other folders together";
    }
    return std::nullopt;
}

// The include on one line of source, if the line holds one.
std::optional<Include> include_on(std::string_view line) {
    const auto skip_blanks = [&] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    };
    skip_blanks();
    if (!line.starts_with('#')) return std::nullopt;
    line.remove_prefix(1);
    skip_blanks();
    if (!line.starts_with("include")) return std::nullopt;
    line.remove_prefix(std::string_view("include").size());
    skip_blanks();
    if (line.empty() || (line.front() != '"' && line.front() != '<')) return std::nullopt;
    const char close = line.front() == '"' ? '"' : '>';
    const std::size_t end = line.find(close, 1);
    if (end == std::string_view::npos) return std::nullopt;
    return Include{std::string(line.substr(1, end - 1)), close == '>'};
}

bool is_source(const fs::path& file) { return file.extension() == ".cpp" || file.extension() == ".h"; }

// Build folders and hidden ones hold no sources of ours.
bool skipped(const fs::path& top) {
    const std::string name = top.filename().string();
    return name.starts_with('.') || name.starts_with("build");
}

// Every source file of the tree outside the folders on top, as a path from the tree's root.
std::vector<std::string> layered_sources(const fs::path& root) {
    std::vector<std::string> files;
    for (const fs::directory_entry& top : fs::directory_iterator(root)) {
        if (!top.is_directory() || skipped(top.path()) || on_top(top.path().filename().string() + "/")) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top.path())) {
            if (entry.is_regular_file() && is_source(entry.path())) {
                files.push_back(entry.path().lexically_relative(root).generic_string());
            }
        }
    }
    std::ranges::sort(files);
    return files;
}

TEST(IncludeOrder, JudgesEachKindOfInclude) {
    struct Case {
        const char* file;
        Include included;
        bool allowed;
    };
    const Case cases[] = {
        {"game/game_room.cpp", {"engine/node.h"}, true},
        {"game/game_room.cpp", {"game/level_art.h"}, true},
        {"game/levels/level_01.cpp", {"game/level_description.h"}, true},
        {"game/game_room_tree.cpp", {"ui/ui_trees.h"}, false},
        {"ui/game_interface_tree.cpp", {"player/player_tree.h"}, false},
        {"ui/game_interface_tree.cpp", {"ui/map_interface_tree.h"}, true},
        {"player/player_tree.cpp", {"ui/ui_trees.h"}, false},
        {"shell/root_node_tree.cpp", {"level_select/level_selection_room_tree.h"}, false},
        {"composition/game_tree.cpp", {"shell/room_trees.h"}, true},
        {"composition/game_tree.cpp", {"game/game_room_tree.h"}, true},
        {"tests/shell/lobby_test.cpp", {"shell/room_trees.h"}, true},
        {"engine/node.cpp", {"engine/sdl/sdl_screen.h"}, false},
        {"engine/sdl/sdl_screen.cpp", {"engine/node.h"}, true},
        {"drive/harness.h", {"bot/autoplay.h"}, false},
        {"bot/autoplay.h", {"drive/harness.h"}, true},
        {"game/game_room.cpp", {"level_facts/level_facts.h"}, false},
        {"report/level_report.cpp", {"level_facts/level_grid.h"}, true},
        {"report/level_report.cpp", {"level_facts/light_places.h"}, true},
        {"report/level_report.cpp", {"level_rules/level_rule_check.h"}, false},
        {"app/main.cpp", {"level_rules/level_rule_check.h"}, false},
        {"level_facts/level_grid.h", {"level_rules/level_rule_faults.h"}, false},
        {"level_rules/level_rule_check.cpp", {"level_facts/level_grid.h"}, true},
        {"level_rules/level_light_rules.cpp", {"level_rules/level_rule_parts.h"}, true},
        {"tools/levelgen/main.cpp", {"level_rules/level_rule_check.h"}, true},
        {"tests/game/level_catalogue_test.cpp", {"level_rules/level_rule_check.h"}, true},
        {"app/main.cpp", {"report/level_report_run.h"}, true},
        {"app/main.cpp", {"tests/support/temp_dir.h"}, false},
        {"game/game_room.cpp", {"level_art.h"}, false},
        {"toys/new_thing.cpp", {"engine/node.h"}, false},
        {"tests/game/maze_test.cpp", {"app/run_plan.h"}, true},
        {"tools/levelgen/main.cpp", {"tests/support/temp_dir.h"}, true},
        {"game/detect_light.cpp", {"SDL.h", true}, false},
        {"engine/sdl/sdl_drawer.cpp", {"SDL.h", true}, true},
        {"game/detect_light.cpp", {"cmath", true}, true},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> fault = include_fault(c.file, c.included);
        EXPECT_EQ(!fault, c.allowed) << c.file << " includes " << c.included.path << (fault ? ": " + *fault : "");
    }
}

TEST(IncludeOrder, ReadsTheIncludeOfALine) {
    EXPECT_EQ(include_on("#include \"engine/node.h\"")->path, "engine/node.h");
    EXPECT_TRUE(include_on("  #  include <SDL.h>")->angled);
    EXPECT_FALSE(include_on("// #include \"ui/ui_trees.h\" is what game/ may not do").has_value());
    EXPECT_FALSE(include_on("#pragma once").has_value());
}

TEST(IncludeOrder, EveryLayerIsAFolderOfTheTree) {
    for (std::string_view layer : kLayerOrder) {
        EXPECT_TRUE(fs::is_directory(fs::path(BLINDSPOT_SOURCE_DIR) / layer)) << layer;
    }
}

TEST(IncludeOrder, NoSourceIncludesAgainstTheLayerOrder) {
    const fs::path root = BLINDSPOT_SOURCE_DIR;
    const std::vector<std::string> files = layered_sources(root);
    ASSERT_GT(files.size(), 100u) << "the sources were not found under " << root;
    std::string faults;
    for (const std::string& file : files) {
        std::ifstream in(root / file);
        ASSERT_TRUE(in) << "cannot read " << file;
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::optional<Include> included = include_on(line);
            if (!included) continue;
            if (const std::optional<std::string> fault = include_fault(file, *included)) {
                faults += file + ":" + std::to_string(number) + " includes " + included->path + ": " + *fault + "\n";
            }
        }
    }
    EXPECT_EQ(faults, "");
}

}  // namespace
