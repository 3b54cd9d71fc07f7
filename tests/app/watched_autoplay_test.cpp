#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "support/program_run.h"
#include "support/temp_dir.h"

using namespace blindspot::testing;

namespace {

// An X server of its own for one test, on a display number no other is using; none when
// Xvfb is not installed.
class XServer {
public:
    XServer() {
        if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) return;
        for (int number = 90 + int(getpid() % 400); number < 600; ++number) {
            // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal + a fresh string.
            std::string display = ":";
            display += std::to_string(number);
            std::string socket = "/tmp/.X11-unix/X";
            socket += std::to_string(number);
            if (std::filesystem::exists(socket)) continue;
            pid_ = fork();
            if (pid_ == 0) {
                execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                       static_cast<char*>(nullptr));
                _exit(127);
            }
            for (int i = 0; i < 100; ++i) {
                if (std::filesystem::exists(socket)) {
                    display_ = display;
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            return;
        }
    }
    ~XServer() {
        if (pid_ > 0) kill(pid_, SIGTERM);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    // Empty when no server runs.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// In a window the bot plays at the screen's pace, drawn and heard, and the run is the one
// it plays headless, frame for frame. The run takes the level's own time and a few
// seconds of its result.
TEST(WatchedAutoplay, PlaysLevelOneInAWindowAsItDoesHeadless) {
    const XServer x;
    if (x.display().empty()) GTEST_SKIP() << "needs Xvfb to show a window";
    TempDir dir;
    for (const char* folder : {"window", "headless"}) std::filesystem::create_directory(dir / folder);
    const ProgramRun watched = run_blindspot("--data-dir " + (dir / "window").string() + " --autoplay 1 --print-state",
                                             "DISPLAY=" + x.display() + " SDL_VIDEODRIVER=x11");
    ASSERT_EQ(watched.exit_code, 0) << watched.out;
    EXPECT_NE(watched.out.find("level 1: accomplished in "), std::string::npos) << watched.out;
    const ProgramRun headless =
        run_blindspot("--headless --data-dir " + (dir / "headless").string() + " --autoplay 1 --print-state");
    ASSERT_EQ(headless.exit_code, 0) << headless.out;
    for (const char* name : {"frame", "state_hash", "PlayerGameStatus", "PlayerConsumedTime", "GameLSStar"}) {
        EXPECT_EQ(state_field(watched.out, name), state_field(headless.out, name)) << name;
    }
}

TEST(WatchedAutoplay, AllThirtyLevelsStayHeadless) {
    const ProgramRun run = run_blindspot("--autoplay all");
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.out.find("--autoplay all needs --headless"), std::string::npos) << run.out;
}

}  // namespace
