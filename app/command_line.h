#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace blindspot {

struct CommandLine {
    std::optional<std::filesystem::path> data_dir;
    bool headless = false;
    bool fullscreen = false;
    int fps = 60;
    std::optional<long long> frames;
    std::optional<std::filesystem::path> script;
    bool print_state = false;
    std::optional<std::filesystem::path> screenshot;
    std::optional<int> level;
    std::optional<int> autoplay;
    bool autoplay_all = false;
    // Who plays an autoplay run: the expert bot, or the careful player with its seed.
    bool careful_player = false;
    std::optional<std::uint64_t> seed;
    bool no_stealth = false;
    std::optional<std::filesystem::path> record;
    // Level tools: each stands alone and plays nothing.
    std::optional<int> dump_level;
    std::optional<int> render_level;
    std::filesystem::path render_file;
    bool route = false;  // the expert's way drawn over the maze
    std::optional<int> level_report;
    bool level_report_all = false;
    bool json = false;
    bool help = false;
};

// Fills `error` and returns nothing for an unknown flag, a bad value or flags that do not
// go together.
std::optional<CommandLine> parse_command_line(const std::vector<std::string>& args, std::string& error);
std::string usage_text();

}  // namespace blindspot
