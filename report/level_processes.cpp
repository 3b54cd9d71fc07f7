/*
 * Plays each level in a forked child and collects the results through one file per level in a
 * temporary folder. The parent starts children up to the limit, then waits for one to end, reads
 * its file and starts the next. The first error ends that loop, and success and failure alike then
 * go through the same waiting for children and removal of the folder.
 */
#include "report/level_processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include "game/level_catalogue.h"
#include "report/level_plays_text.h"

namespace blindspot::report {
namespace {

constexpr int kMostProcesses = 6;

// Child and parent both build the path here, which is how the parent finds the record.
std::filesystem::path plays_file(const std::filesystem::path& folder, int level) {
    return folder / ("level-" + std::to_string(level) + ".plays");
}

// In the child: play, write the record, and leave without running the parent's exit work.
[[noreturn]] void child(int level, const std::filesystem::path& file) {
    const LevelDescription* d = level_description(level);
    // Stays 1 for a level that the catalogue does not have, so the parent sees a failure.
    int code = 1;
    if (d) {
        std::ofstream out(file, std::ios::binary);
        out << plays_text(play_level(*d, nullptr));
        // Closing flushes the text, so a failed write shows in the stream's state before the exit
        // code is chosen; std::_Exit would not flush it.
        out.close();
        code = out ? 0 : 1;
    }
    std::_Exit(code);
}

std::string ending(int status) {
    if (WIFSIGNALED(status)) return "was ended by signal " + std::to_string(WTERMSIG(status));
    return "exited with status " + std::to_string(WEXITSTATUS(status));
}

// Waits for every child left, so none outlives a failed report.
void reap(std::map<pid_t, int>& running) {
    for (const auto& [pid, level] : running) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    running.clear();
}

}  // namespace

int report_processes() {
    const unsigned cores = std::thread::hardware_concurrency();
    // The core count may be reported as 0, which becomes 1 here; 16 cores give 6.
    return std::clamp(static_cast<int>(cores), 1, kMostProcesses);
}

std::optional<std::vector<LevelPlays>> play_in_processes(const std::vector<int>& levels, int processes, std::string& error) {
    std::string pattern = (std::filesystem::temp_directory_path() / "blindspot-report-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name from here on.
    if (!::mkdtemp(pattern.data())) {
        error = std::string("cannot make a temporary folder for the plays: ") + std::strerror(errno);
        return std::nullopt;
    }
    const std::filesystem::path folder = pattern;
    // Text still buffered at a fork would be copied into the child and could appear twice.
    std::cout.flush();
    std::cerr.flush();

    std::map<pid_t, int> running;  // child, level
    std::map<int, LevelPlays> done;
    std::size_t next = 0;
    while (error.empty() && (next < levels.size() || !running.empty())) {
        // Starting comes before waiting: ten levels with a limit of six give six forks, then one
        // more after each child that ends. A limit below 1 counts as 1, since waiting with no
        // child running would fail.
        if (next < levels.size() && static_cast<int>(running.size()) < std::max(processes, 1)) {
            const int level = levels[next++];
            const pid_t pid = ::fork();
            if (pid == 0) child(level, plays_file(folder, level));
            if (pid < 0) {
                error = std::string("cannot start a process for level ") + std::to_string(level) + ": " + std::strerror(errno);
                break;
            }
            running[pid] = level;
            continue;
        }
        int status = 0;
        const pid_t pid = ::waitpid(-1, &status, 0);
        if (pid < 0) {
            if (errno == EINTR) continue;
            error = std::string("lost the level processes: ") + std::strerror(errno);
            break;
        }
        const auto it = running.find(pid);
        if (it == running.end()) continue;
        const int level = it->second;
        // Taken out before the result is judged, so that reap does not wait again for a child
        // already collected.
        running.erase(it);
        std::ifstream in(plays_file(folder, level), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The text counts only after a normal exit with status 0.
        const auto plays = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? plays_from_text(text.str()) : std::nullopt;
        if (!plays) {
            error = "the process playing level " + std::to_string(level) + " " + ending(status) + " without its plays";
            break;
        }
        done[level] = *plays;
    }
    reap(running);
    std::error_code ec;
    // With an error code, a folder that cannot be removed neither throws nor spoils the result.
    std::filesystem::remove_all(folder, ec);
    if (!error.empty()) return std::nullopt;
    std::vector<LevelPlays> result;
    // Children finish in any order, so the result is put together from the requested order.
    for (int level : levels) result.push_back(done[level]);
    return result;
}

}  // namespace blindspot::report
