#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace blindspot {

struct CommandLine {
    std::optional<std::filesystem::path> data_dir;
    bool headless = false;
    int fps = 60;
    std::optional<long long> frames;
    std::optional<std::filesystem::path> script;
    bool print_state = false;
    std::optional<std::filesystem::path> screenshot;
    std::optional<int> level;
    std::optional<int> autoplay;
    bool help = false;
};

// Fills `error` and returns nothing for an unknown flag or a bad value.
std::optional<CommandLine> parse_command_line(const std::vector<std::string>& args, std::string& error);
std::string usage_text();

}  // namespace blindspot
