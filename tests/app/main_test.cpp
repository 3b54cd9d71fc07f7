/*
 * Runs the built program as a process of its own and judges it from outside, by its exit status,
 * what it printed and the files it left. Ordinary runs go through a shell, which lets a test put
 * environment values, a ulimit or a cd before the command. The signal tests fork and exec the
 * binary directly, so that the signal reaches the program and not a shell around it. The last test
 * works inside a private mount namespace. Each run gets a fresh TempDir, so no state passes from
 * one case to the next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "drive/printable_text.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

using namespace blindspot::testing;

namespace {

// Quotes a path as one shell word. The path itself must hold no single quote, which would end the
// word early.
std::string q(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Steps from one sequence to the next by its length. A length of 0 marks bytes that form no
// sequence and has to end the loop, since adding it would never move on.
bool valid_utf8(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = blindspot::utf8_sequence_length(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

// After a run, a death by signal leaves exit_code at -1 and a normal exit leaves signal at 0.
// These defaults also stand for a run whose pipe could not be made, so a test that expects
// `signalled` fails on it.
struct SignalledRun {
    bool signalled = false;
    int signal = 0;
    int exit_code = -1;
    std::string out;
};

// Starts the program, lets it run a while, sends `signal` and collects what it wrote.
SignalledRun run_and_signal(const std::vector<std::string>& args, int signal,
                            const std::vector<std::pair<std::string, std::string>>& env = {}) {
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        // Only standard output goes into the pipe; standard error stays that of the test. Both
        // original descriptors are closed once the copy is in place, so that the program holds
        // just the one write end.
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        // execv wants pointers to non-const char and a null pointer as the end of the list. The
        // strings belong to `args`, which outlives the call.
        std::vector<char*> argv{const_cast<char*>(BLINDSPOT_BINARY)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(BLINDSPOT_BINARY, argv.data());
        // Reached only when execv failed. _exit skips the exit handlers and stream buffers copied
        // from the test process, which would otherwise run or be written twice.
        _exit(127);
    }
    // The parent's write end must go before the read loop: while it is open, read waits for more
    // and never reports the end of the output.
    close(out[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    kill(child, signal);
    SignalledRun run;
    char buffer[4096];
    // Reads until the program has closed its end, and only then waits for it. The other way round,
    // a program blocked on a full pipe and a parent waiting for its exit would hold each other up.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) run.out.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.signalled = WIFSIGNALED(status);
    run.signal = run.signalled ? WTERMSIG(status) : 0;
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

// Every way the files around the game can be wrong, each met with one clear line and a
// status of 2 before anything is played or lost.
TEST(Program, FilesAroundTheGameThatCannotServeAreRefusedBeforeTheRun) {
    // `args` is a function because each case needs paths in its own folder, and many have to make
    // a file, pipe or link there first. `says` is a part of the line expected in the output.
    struct Case {
        const char* what;
        std::function<std::string(const TempDir&)> args;  // after --headless --frames 3
        const char* says;
    };
    const std::vector<Case> cases{
        {"a data folder that is a file", [](const TempDir& d) { d.write("file", {1}); return "--data-dir " + q(d / "file"); },
         "not a folder"},
        {"a data folder inside a file",
         [](const TempDir& d) { d.write("file", {1}); return "--data-dir " + q(d / "file" / "sub"); }, "Not a directory"},
        {"a script that is a folder", [](const TempDir& d) { return "--data-dir " + q(d / "data") + " --script " + q(d.path()); },
         "is a folder"},
        {"a script that is a device", [](const TempDir& d) { return "--data-dir " + q(d / "data") + " --script /dev/zero"; },
         "not a regular file"},
        {"a script that is a pipe with no writer",
         [](const TempDir& d) {
             // Opening a pipe for reading waits for a writer, so a program that opened it before
             // looking at its type would hang here instead of failing.
             mkfifo((d / "pipe").c_str(), 0600);
             return "--data-dir " + q(d / "data") + " --script " + q(d / "pipe");
         },
         "not a regular file"},
        {"a recording onto the script it replays",
         [](const TempDir& d) {
             std::ofstream(d / "walk.script") << "0 press 10 10\n";
             return "--data-dir " + q(d / "data") + " --script " + q(d / "walk.script") + " --record " + q(d / "walk.script");
         },
         "an input of this run"},
        {"a recording onto a save file",
         [](const TempDir& d) { return "--data-dir " + q(d / "data") + " --record " + q(d / "data" / "GameData.data"); },
         "an input of this run"},
        {"a screenshot onto the recording",
         [](const TempDir& d) {
             // The screenshot names the file that --record has already claimed, and gets the same
             // message as a clash with a real input.
             return "--data-dir " + q(d / "data") + " --record " + q(d / "out") + " --screenshot " + q(d / "out");
         },
         "an input of this run"},
        {"a recording into a pipe with no reader",
         [](const TempDir& d) {
             // The mirror of the script case: opening a pipe for writing waits for a reader that
             // never comes.
             mkfifo((d / "pipe").c_str(), 0600);
             return "--data-dir " + q(d / "data") + " --record " + q(d / "pipe");
         },
         "not a regular file"},
        {"a screenshot onto a device", [](const TempDir& d) { return "--data-dir " + q(d / "data") + " --screenshot /dev/null"; },
         "not a regular file"},
        {"a screenshot into a missing folder",
         [](const TempDir& d) { return "--data-dir " + q(d / "data") + " --screenshot " + q(d / "none" / "a.png"); },
         "no folder"},
        {"a recording through a link to nowhere",
         [](const TempDir& d) {
             // The folder of the link itself exists, so looking at the parent of the given path is
             // not enough; the trouble shows only when the link is followed.
             std::filesystem::create_symlink("/nonexistent-drive/run.script", d / "run.script");
             return "--data-dir " + q(d / "data") + " --record " + q(d / "run.script");
         },
         "cannot be reached"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string args = c.args(dir);
        // If a case were let through, three frames would be played and the exit status would
        // differ from 2.
        const ProgramRun run = run_blindspot("--headless --frames 3 " + args);
        EXPECT_EQ(run.exit_code, 2) << run.out;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
        EXPECT_FALSE(std::filesystem::exists(dir / "data" / "Settings.data")) << "nothing was played";
    }
    // Refusing has to come before the recording is opened, since opening for writing would empty
    // the script. All 14 bytes of it must still be there afterwards.
    TempDir dir;
    std::ofstream(dir / "walk.script") << "0 press 10 10\n";
    run_blindspot("--headless --data-dir " + q(dir / "data") + " --script " + q(dir / "walk.script") + " --record " +
                  q(dir / "walk.script"));
    EXPECT_EQ(dir.read("walk.script"), (std::vector<std::uint8_t>{'0', ' ', 'p', 'r', 'e', 's', 's', ' ', '1', '0', ' ', '1', '0', '\n'}));
}

// Odd values of the environment: each is either followed as its rule says or refused in one
// line, never an abort.
TEST(Program, OddEnvironmentValuesAreIgnoredAsTheRulesSayOrRefusedClearly) {
    TempDir dir;
    std::filesystem::create_directory(dir / "home");
    dir.write("file", {1});
    const std::string home = "HOME=" + q(dir / "home");
    const std::string expected_data = (dir / "home" / ".local" / "share" / "blindspot" / "blindspot").string() + "/";
    // An empty and a relative value both count as unset, so the data lands under HOME. The run
    // starts inside the temporary folder, where a relative value, if followed, would make the
    // `relative` folder looked for below.
    for (const std::string& xdg : std::vector<std::string>{"XDG_DATA_HOME=", "XDG_DATA_HOME=relative/share"}) {
        SCOPED_TRACE(xdg);
        const ProgramRun run = run_blindspot("--headless --frames 2 --print-state", "cd " + q(dir.path()) + " && " + home + " " + xdg);
        EXPECT_EQ(run.exit_code, 0) << run.out;
        EXPECT_EQ(state_field(run.out, "data_dir"), "\"" + expected_data + "\"") << run.out;
        EXPECT_FALSE(std::filesystem::exists(dir / "relative")) << "a relative value is not used";
    }
    // One value names nothing, the other a plain file. Both commands need a temporary folder, one
    // for the picture and one for the bot's saves.
    for (const std::string& tmpdir : std::vector<std::string>{"TMPDIR=/nonexistent", "TMPDIR=" + q(dir / "file")}) {
        for (const std::string& args : std::vector<std::string>{"--render-level 1 " + q(dir / "maze.png"), "--headless --autoplay all"}) {
            SCOPED_TRACE(tmpdir + " " + args);
            const ProgramRun run = run_blindspot(args, tmpdir);
            EXPECT_EQ(run.exit_code, 2) << run.out;
            EXPECT_NE(run.out.find("cannot make a temporary folder in"), std::string::npos) << run.out;
            EXPECT_NE(run.out.find("TMPDIR"), std::string::npos) << run.out;
        }
    }
}

// A data folder named in another encoding than UTF-8 still gives a JSON report.
TEST(Program, TheStateReportIsValidUtf8WhateverTheFolderIsCalled) {
    TempDir dir;
    // E9 starts a sequence that the '-' after it does not continue, and FF occurs nowhere in
    // UTF-8. Each of the two becomes one escaped replacement character in the report, while the
    // '-' between them is kept.
    const std::filesystem::path odd = dir / "caf\xE9-\xFF";
    const ProgramRun run = run_blindspot("--headless --frames 2 --print-state --data-dir " + q(odd));
    EXPECT_EQ(run.exit_code, 0) << run.out;
    EXPECT_TRUE(valid_utf8(run.out));
    EXPECT_NE(state_field(run.out, "data_dir").find("caf\\ufffd-\\ufffd"), std::string::npos) << state_field(run.out, "data_dir");
}

// The bot's play is not the player's progress: without --data-dir it plays in a folder of
// its own, which it leaves behind no more than --autoplay all does.
TEST(Program, AutoplayWithoutADataFolderLeavesThePlayersSavesAlone) {
    TempDir dir;
    // Both folders are made beforehand because is_empty throws on a path that does not exist.
    std::filesystem::create_directory(dir / "share");
    std::filesystem::create_directory(dir / "tmp");
    const ProgramRun run = run_blindspot("--headless --autoplay 1", "XDG_DATA_HOME=" + q(dir / "share") + " TMPDIR=" + q(dir / "tmp"));
    EXPECT_EQ(run.exit_code, 0) << run.out;
    EXPECT_TRUE(std::filesystem::is_empty(dir / "share")) << "no saves of the player's were made or changed";
    EXPECT_TRUE(std::filesystem::is_empty(dir / "tmp"));
}

// A screenshot that cannot be written (here: the file size limit lets the small files
// through but not the picture) costs the screenshot alone.
TEST(Program, AScreenshotThatCannotBeWrittenKeepsTheRecordingAndTheState) {
    TempDir dir;
    // Going over a file size limit normally kills a process with SIGXFSZ. The shell ignores that
    // signal and the program inherits this, so the write fails with an error that the program can
    // report.
    const ProgramRun run = run_blindspot("--headless --frames 5 --data-dir " + q(dir / "data") + " --record " + q(dir / "run.script") +
                                             " --print-state --screenshot " + q(dir / "shot.png"),
                                         "ulimit -f 8; trap '' XFSZ;");
    EXPECT_EQ(run.exit_code, 2) << run.out;
    EXPECT_NE(run.out.find("cannot write " + (dir / "shot.png").string()), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"state_hash\""), std::string::npos) << run.out;
    EXPECT_FALSE(dir.read("run.script").empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png")) << "no half picture";
}

// Each stop signal ends a headless run as its last frame would: the recording and the
// state are written, then the program ends by the signal.
TEST(Program, StopSignalsEndARunWithItsRecordingAndState) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signal);
        TempDir dir;
        // The frame count is far more than the run can reach before the signal, so the end is the
        // signal's doing. The outcome line looked for below shows that the recording was finished,
        // not just cut off.
        const SignalledRun run = run_and_signal({"--headless", "--frames", "100000000", "--data-dir", (dir / "data").string(),
                                                 "--record", (dir / "run.script").string(), "--print-state"},
                                                signal);
        EXPECT_TRUE(run.signalled) << run.exit_code;
        EXPECT_EQ(run.signal, signal);
        EXPECT_NE(run.out.find("\"state_hash\""), std::string::npos) << run.out;
        const std::vector<std::uint8_t> record = dir.read("run.script");
        EXPECT_NE(std::string(record.begin(), record.end()).find("# outcome:"), std::string::npos);
    }
}

// TMPDIR points at the test's own empty folder, so whatever the bot's run leaves behind when it is
// stopped shows up there.
TEST(Program, AnInterruptedAutoplayOfEveryLevelTakesItsFoldersAlong) {
    TempDir dir;
    const SignalledRun run = run_and_signal({"--headless", "--autoplay", "all"}, SIGTERM, {{"TMPDIR", dir.path().string()}});
    EXPECT_TRUE(run.signalled);
    EXPECT_EQ(run.signal, SIGTERM);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// In a window too: SDL would turn SIGINT and SIGTERM into a quit, but SIGHUP and SIGQUIT
// would end the game at once. Needs Xvfb for a display.
TEST(Program, StopSignalsEndAWindowRunWithItsRecordingAndState) {
    if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb";
    // Takes a display from :150 to :249 by process id, so that tests running side by side seldom
    // meet; process 4321 gets :171.
    const std::string display = ":" + std::to_string(150 + getpid() % 100);
    const pid_t server = fork();
    if (server == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", nullptr);
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    // The checks in this loop are EXPECTs on purpose of the clean-up: an ASSERT would return from
    // the test and leave the server running.
    for (const int signal : {SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signal);
        TempDir dir;
        // Without --frames the window stays open until the signal. The x11 driver makes SDL use
        // the server started above, and the dummy audio driver needs no sound device.
        const SignalledRun run = run_and_signal(
            {"--data-dir", (dir / "data").string(), "--record", (dir / "run.script").string(), "--print-state"}, signal,
            {{"DISPLAY", display}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}});
        EXPECT_TRUE(run.signalled) << run.exit_code << run.out;
        EXPECT_EQ(run.signal, signal);
        EXPECT_NE(run.out.find("\"state_hash\""), std::string::npos) << run.out;
        const std::vector<std::uint8_t> record = dir.read("run.script");
        EXPECT_NE(std::string(record.begin(), record.end()).find("# outcome:"), std::string::npos);
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

namespace {

// Runs `script` as root in a mount namespace of its own, where it may mount a small tmpfs;
// nothing of it outlives the run. Empty when this machine allows no such namespace.
std::optional<ProgramRun> run_in_own_mounts(const std::string& script) {
    // A trial run of `true` tells whether a namespace can be had, so that a refusal is not taken
    // for a failure of the script.
    if (std::system("unshare -m true > /dev/null 2>&1") != 0) return std::nullopt;
    std::string quoted;
    // Inside single quotes nothing can be escaped, so each quote closes the word, adds an escaped
    // quote and opens the word again: 'a' turns into '\''a'\''. The paths quoted by q need this.
    for (char c : script) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return run_shell("unshare -m sh -c '" + quoted + "'");
}

}  // namespace

// A folder that is full or read-only: every save fails, is said, and the files that were
// there stay byte for byte; a short file that cannot be copied aside leaves no empty copy.
TEST(Program, FullAndReadOnlyFoldersKeepTheFilesThatWereThere) {
    struct Case {
        const char* what;
        const char* after_copy;  // shell lines run once the files are in the folder
        const char* progress;    // which progress file to put there
        const char* says;
    };
    // dd writes until the small tmpfs is full and then fails; `|| true` keeps `set -e` from ending
    // the script there.
    const std::vector<Case> cases{
        {"a read-only folder", "mount -o remount,ro D", "whole", "Read-only file system"},
        {"a full folder", "dd if=/dev/zero of=D/filler bs=1024 2>/dev/null || true", "whole", "No space left on device"},
        {"a short file in a full folder", "dd if=/dev/zero of=D/filler bs=1024 2>/dev/null || true", "short",
         "cannot be copied aside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // A short run makes a valid set of files. The `short` folder gets the same settings but a
        // progress file of 100 bytes.
        run_blindspot("--headless --frames 2 --data-dir " + q(dir / "whole"));
        std::filesystem::create_directory(dir / "short");
        std::filesystem::copy_file(dir / "whole" / "Settings.data", dir / "short" / "Settings.data");
        dir.write("short/GameData.data", std::vector<std::uint8_t>(100, 1));
        std::filesystem::create_directory(dir / "D");
        // Comparing and listing happen inside the script because the tmpfs is gone once the
        // namespace ends. Under `set -e` a program that exits with anything but 0 stops the script
        // before cmp, so `files-kept` stands for a normal exit as well as for unchanged files.
        const std::string script = "set -e; mount -t tmpfs -o size=64k none D; cp " + std::string(c.progress) + "/* D/; " +
                             c.after_copy + "; " + BLINDSPOT_BINARY + " --headless --frames 400 --data-dir D 2>&1; " +
                             "cmp D/Settings.data " + c.progress + "/Settings.data && cmp D/GameData.data " + c.progress +
                             "/GameData.data && echo files-kept; ls D";
        const auto run = run_in_own_mounts("cd " + q(dir.path()) + " && " + script);
        if (!run) GTEST_SKIP() << "no mount namespace here";
        EXPECT_NE(run->out.find(c.says), std::string::npos) << run->out;
        EXPECT_NE(run->out.find("files-kept"), std::string::npos) << run->out;
        // The names come from the closing `ls D`, which still runs when a cmp has found a
        // difference.
        EXPECT_EQ(run->out.find(".bad"), std::string::npos) << "no empty bad copy: " << run->out;
        EXPECT_EQ(run->out.find("blindspot-tmp"), std::string::npos) << "no temporary left: " << run->out;
    }
}
