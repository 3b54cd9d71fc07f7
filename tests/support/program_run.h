#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace blindspot::testing {

struct ProgramRun {
    int exit_code;
    std::string out;
};

// Runs a shell command; stderr joins stdout.
inline ProgramRun run_shell(const std::string& shell_command) {
    const std::string command = shell_command + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Runs the real program with `args`, with `env` settings before it; stderr joins stdout.
inline ProgramRun run_blindspot(const std::string& args, const std::string& env = {}) {
    return run_shell(env + " " + BLINDSPOT_BINARY + " " + args);
}

// The value of a top-level field of a --print-state report, as written.
inline std::string state_field(const std::string& report, const std::string& name) {
    const std::string key = "\"" + name + "\": ";
    const auto at = report.find(key);
    if (at == std::string::npos) return "(no " + name + ")";
    const auto from = at + key.size();
    return report.substr(from, report.find_first_of(",}", from) - from);
}

}  // namespace blindspot::testing
