#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sys/wait.h>

#include "app/command_line.h"
#include "app/touch_script.h"
#include "support/temp_dir.h"

using blindspot::parse_command_line;

namespace {

struct ProgramRun {
    int exit_code;
    std::string out;
};

// Runs the real program; stderr joins stdout.
ProgramRun run_blindspot(const std::string& args) {
    const std::string command = std::string(BLINDSPOT_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string write_script(const TempDir& dir, const std::string& text) {
    const auto file = dir / "walk.script";
    std::ofstream(file) << text;
    return file.string();
}

}  // namespace

TEST(CommandLine, AcceptsEveryFlagWithItsValue) {
    std::string error;
    const auto cl = parse_command_line({"--data-dir", "/tmp/x", "--headless", "--fps", "30", "--frames", "10", "--script",
                                        "s.txt", "--print-state", "--screenshot", "a.png", "--level", "30"},
                                       error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->data_dir, std::filesystem::path("/tmp/x"));
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->fps, 30);
    EXPECT_EQ(cl->frames, 10);
    EXPECT_EQ(cl->level, 30);
    EXPECT_TRUE(cl->print_state);
}

TEST(CommandLine, RejectsUnknownFlagsAndBadValues) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},           {"--level", "0"},   {"--level", "31"}, {"--level", "1x"}, {"--fps", "0"},
        {"--frames", "-1"},    {"--frames"},       {"--data-dir", ""}, {"--autoplay", "1"},
        {"--headless", "--autoplay", "1", "--level", "2"}};
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(parse_command_line(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(TouchScript, ABadLineNamesTheFileTheLineAndTheFault) {
    TempDir dir;
    struct Case {
        const char* line;
        const char* fault;
    };
    for (const Case c : {Case{"x press 1 2", "frame"}, Case{"3 jump", "unknown command"}, Case{"3 press 1", "X and Y"},
                         Case{"3 press 1300 10", "outside the view"}, Case{"3 hold Lobby_room", "FRAMES"},
                         Case{"3 release x", "finger"}, Case{"3 tap", "TARGET"}}) {
        const std::string file = write_script(dir, "# a comment\n0 press 10 10\n" + std::string(c.line) + "\n");
        std::string error;
        EXPECT_FALSE(blindspot::load_touch_script(file, error)) << c.line;
        EXPECT_NE(error.find(file + ":3:"), std::string::npos) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

TEST(TouchScript, ParsesCommandsAndKnowsWhereItEnds) {
    TempDir dir;
    const std::string file = write_script(dir, "5 hold slide_button 40  # hold\n0 press 100 200 1\n2 tap lobby_start\n");
    std::string error;
    const auto script = blindspot::load_touch_script(file, error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->commands.size(), 3u);
    EXPECT_EQ(script->commands[0].frame, 0);
    EXPECT_EQ(script->commands[0].finger, 1);
    EXPECT_EQ(script->last_frame(), 45);
}

TEST(Program, BadArgumentsExitWithTwoAndTheUsage) {
    const ProgramRun run = run_blindspot("--level 99");
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.out.find("usage: blindspot"), std::string::npos);
}

TEST(Program, PrintsTheStateAsJsonAndWritesAScreenshotHeadless) {
    TempDir dir;
    const std::string shot = (dir / "shot.png").string();
    const ProgramRun run = run_blindspot("--headless --data-dir " + dir.path().string() + " --frames 12 --print-state --screenshot " + shot);
    ASSERT_EQ(run.exit_code, 0) << run.out;
    for (const char* key : {"\"GameLevelUnlock\": [1, 0,", "\"shown_rooms\": [\"Splash_room\"]", "\"frame\": 12",
                            "\"GameLSSelection\": [150, 630]", "\"RoomSwapSource\": null", "\"data_dir\": "}) {
        EXPECT_NE(run.out.find(key), std::string::npos) << key << "\n" << run.out;
    }
    std::ifstream png(shot, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST(Program, AScriptTargetThatIsMissingStopsTheRunWithTwo) {
    TempDir dir;
    const std::string file = write_script(dir, "2 tap Lobby_room/NoSuchButton\n");
    const ProgramRun run = run_blindspot("--headless --data-dir " + dir.path().string() + " --script " + file);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.out.find("NoSuchButton"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(file + ":1:"), std::string::npos) << run.out;
}

TEST(Program, LevelFlagEntersTheLevelThroughATransition) {
    TempDir dir;
    const ProgramRun run = run_blindspot("--headless --data-dir " + dir.path().string() + " --level 1 --frames 60 --print-state");
    ASSERT_EQ(run.exit_code, 0) << run.out;
    EXPECT_NE(run.out.find("\"shown_rooms\": [\"Game_room\"]"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"LSSLevel\": 1"), std::string::npos);
    EXPECT_NE(run.out.find("\"PlayerRestartSwitch\": false"), std::string::npos);
}
