/*
 * Checks the command line and the touch scripts from two sides. The parsers are called directly
 * and must give either a value or a message that names the fault; the program itself is run
 * through run_blindspot and judged by its exit code, its output and the files it leaves. Exit code
 * 2 stands for refused arguments, a faulty script or an output file that cannot be written, and 1
 * for a missing display. Runs that play the game get a temporary data folder, so that saved
 * progress from one does not change the next.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <sys/stat.h>

#include "app/command_line.h"
#include "app/level_json.h"
#include "app/run_outcome.h"
#include "drive/touch_script.h"
#include "game/level_catalogue.h"
#include "support/json_check.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

using namespace blindspot::testing;

using blindspot::parse_command_line;

namespace {

// Width and height from a PNG's header; zero when it is not a PNG.
std::pair<unsigned, unsigned> png_size(const TempDir& dir, const std::string& name) {
    const std::vector<std::uint8_t> bytes = dir.read(name);
    // A PNG starts with 8 bytes of signature, then 4 of chunk length and 4 of chunk name, so the
    // width is at 16 and the height at 20. Asking for 24 bytes first keeps these reads inside the
    // vector.
    if (bytes.size() < 24 || bytes[1] != 'P' || bytes[2] != 'N' || bytes[3] != 'G') return {0, 0};
    const auto word = [&](std::size_t at) {
        // PNG numbers are big-endian. A width of 1200 is stored as 00 00 04 B0, which gives 4 << 8
        // | 176 = 1200.
        return unsigned(bytes[at]) << 24 | unsigned(bytes[at + 1]) << 16 | unsigned(bytes[at + 2]) << 8 | bytes[at + 3];
    };
    return {word(16), word(20)};
}

// The file name is fixed, so a second script written to the same folder replaces the first.
std::string write_script(const TempDir& dir, const std::string& text) {
    const auto file = dir / "walk.script";
    // The unnamed stream is closed at the end of this statement, so the text is written out before
    // anyone opens the path.
    std::ofstream(file) << text;
    return file.string();
}

}  // namespace

TEST(CommandLine, AcceptsEveryFlagWithItsValue) {
    std::string error;
    const auto cl = parse_command_line({"--data-dir", "/tmp/x", "--headless", "--fps", "30", "--frames", "10", "--script",
                                        "s.txt", "--print-state", "--screenshot", "a.png", "--level", "30"},
                                       error);
    // ASSERT rather than EXPECT: the lines below dereference the result, so the test has to stop
    // here when there is none.
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->data_dir, std::filesystem::path("/tmp/x"));
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->fps, 30);
    EXPECT_EQ(cl->frames, 10);
    EXPECT_EQ(cl->level, 30);
    EXPECT_TRUE(cl->print_state);
}

TEST(CommandLine, RejectsUnknownFlagsAndBadValues) {
    // Besides bad values, the rows hold flags that clash or lack their partner. For example,
    // --autoplay all is refused without --headless, and --seed 2 is refused without --player
    // careful; the test of accepted lines further down has the matching good forms. When a flag
    // gains or loses a partner, both lists need the change.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},           {"--level", "0"},   {"--level", "31"}, {"--level", "1x"}, {"--fps", "0"},
        {"--frames", "-1"},    {"--frames"},       {"--data-dir", ""},
        {"--headless", "--autoplay", "1", "--level", "2"},
        {"--autoplay", "all"}, {"--headless", "--autoplay", "0"}, {"--headless", "--autoplay", "every"},
        {"--headless", "--autoplay", "all", "--record", "x.script"}, {"--headless", "--autoplay", "all", "--data-dir", "d"},
        {"--record", ""},      {"--dump-level", "0"}, {"--dump-level", "31"}, {"--dump-level", "1", "--headless"},
        {"--render-level", "1"}, {"--render-level", "1", ""}, {"--render-level", "31", "x.png"},
        {"--headless", "--render-level", "1", "x.png"}, {"--headless", "--fullscreen"},
        {"--player", "careful"}, {"--headless", "--no-stealth"}, {"--headless", "--autoplay", "1", "--player", "novice"},
        {"--headless", "--autoplay", "1", "--seed", "2"}, {"--headless", "--autoplay", "1", "--player", "careful", "--seed", "-1"},
        {"--headless", "--autoplay", "all", "--player", "careful", "--seed", "2"},
        {"--level-report"}, {"--level-report", "0"}, {"--level-report", "31"}, {"--level-report", "every"},
        {"--level-report", "1", "--headless"}, {"--level-report", "all", "--dump-level", "2"}};
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(parse_command_line(args, error)) << args[0];
        // The string is new for each row, so a message left by an earlier row cannot satisfy this.
        EXPECT_FALSE(error.empty());
    }
}

// General rules of the parser, for every flag: none given twice, and no value that is the
// next flag (a forgotten value would make a folder named "--headless").
TEST(CommandLine, RefusesARepeatedFlagAndAFlagTakenForAValue) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Each text need only be part of the message. The --help and -h row shows that two spellings
    // count as one flag, and that the message names the spelling that came second.
    const std::vector<Case> cases{
        {{"--level", "1", "--level", "2"}, "--level is given twice"},
        {{"--headless", "--headless"}, "--headless is given twice"},
        {{"--help", "-h"}, "-h is given twice"},
        {{"--record", "a", "--frames", "3", "--record", "b"}, "--record is given twice"},
        {{"--data-dir", "--headless"}, "--data-dir needs a value, not the flag '--headless'"},
        {{"--script", "-h"}, "not the flag '-h'"},
        {{"--render-level", "1", "--headless"}, "not the flag '--headless'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parse_command_line(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(parse_command_line({"--level", "-1"}, error));
    EXPECT_NE(error.find("bad value '-1'"), std::string::npos) << "a negative number is a value: " << error;
    // A folder whose name looks like a flag can still be given by writing a path in front of it,
    // as the value then no longer begins with dashes; the path is kept as typed.
    const auto cl = parse_command_line({"--data-dir", "./--headless"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->data_dir, std::filesystem::path("./--headless"));
}

// Whatever bytes an argument holds, the message shows them escaped: no terminal escape
// sequence gets through.
TEST(CommandLine, MessagesShowControlBytesEscaped) {
    // The rows put control bytes both in a flag's name and in a value. The bytes C2 9B are the
    // UTF-8 form of U+009B, a single character that terminals may take for ESC [. That literal is
    // split before 31m because a hex escape takes in all the hex digits that follow, so 3 and 1
    // would become part of it.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--\x1b[2Jbogus"}, {"--fps", "\x1b]0;title\x07"}, {"--level", "\xff\xfe"}, {"--\xc2\x9b" "31m"}}) {
        std::string error;
        EXPECT_FALSE(parse_command_line(args, error));
        EXPECT_EQ(error.find('\x1b'), std::string::npos) << error;
        EXPECT_EQ(error.find('\x07'), std::string::npos) << error;
        EXPECT_EQ(error.find('\xff'), std::string::npos) << error;
        EXPECT_EQ(error.find("\xc2\x9b"), std::string::npos) << error;
        // A backslash and an x in the message show that the bytes were written out in escaped form
        // and not just dropped.
        EXPECT_NE(error.find("\\x"), std::string::npos) << error;
    }
}

TEST(CommandLine, AcceptsTheLevelToolsAndTheWaysToAutoplay) {
    std::string error;
    auto cl = parse_command_line({"--render-level", "7", "maze.png"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->render_level, 7);
    EXPECT_EQ(cl->render_file, std::filesystem::path("maze.png"));
    cl = parse_command_line({"--dump-level", "30"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->dump_level, 30);
    cl = parse_command_line({"--headless", "--fps", "120", "--autoplay", "all"}, error);
    ASSERT_TRUE(cl) << error;
    // The word all sets its own field and leaves the level number unset, so code that asks whether
    // the bot plays has to look at both fields.
    EXPECT_TRUE(cl->autoplay_all);
    EXPECT_FALSE(cl->autoplay);
    cl = parse_command_line({"--headless", "--autoplay", "3", "--record", "run.script"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->autoplay, 3);
    EXPECT_EQ(cl->record, std::filesystem::path("run.script"));
    // Without --player the careful player stays off, so this line is also the check of the
    // default.
    EXPECT_FALSE(cl->careful_player);
    cl = parse_command_line({"--headless", "--autoplay", "3", "--player", "careful", "--seed", "7", "--no-stealth"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->careful_player);
    EXPECT_EQ(cl->seed, 7u);
    EXPECT_TRUE(cl->no_stealth);
    // Watched in a window.
    cl = parse_command_line({"--autoplay", "4", "--fullscreen"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->autoplay, 4);
    EXPECT_FALSE(cl->headless);
    cl = parse_command_line({"--render-level", "7", "maze.png", "--route"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->route);
    // The flag comes before its tool here, so the rule that --json needs --level-report must not
    // depend on the order of the arguments.
    cl = parse_command_line({"--json", "--level-report", "12"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->level_report, 12);
    EXPECT_TRUE(cl->json);
    cl = parse_command_line({"--level-report", "all"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->level_report_all);
    EXPECT_FALSE(cl->json);
}

TEST(CommandLine, JsonAndRouteGoOnlyWithTheirTool) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--json"}, "--json goes only with --level-report"},
        {{"--dump-level", "3", "--json"}, "--json goes only with --level-report"},
        {{"--route"}, "--route goes only with --render-level"},
        {{"--level-report", "3", "--route"}, "--route goes only with --render-level"},
        {{"--render-level", "3", "x.png", "--route", "--json"}, "--json goes only with --level-report"},
        {{"--level-report", "3", "--json", "--fps", "30"}, "--level-report stands alone"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parse_command_line(c.args, error)) << c.args[0];
        // The whole message is compared, so the rows also fix which fault is reported. With
        // --render-level, --route and --json together, --route is in its place and the message is
        // about --json; with --level-report, --json and --fps, the message is about the tool
        // standing alone.
        EXPECT_EQ(error, c.error);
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
        // The bad line comes after a comment and a good command, so :3: in the message shows that
        // comment lines are counted too.
        const std::string file = write_script(dir, "# a comment\n0 press 10 10\n" + std::string(c.line) + "\n");
        std::string error;
        EXPECT_FALSE(blindspot::load_touch_script(file, error)) << c.line;
        EXPECT_NE(error.find(file + ":3:"), std::string::npos) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

// Frames run up to 2^40; a larger frame or hold is refused rather than overflow the sums
// (a hold of 2^63 frames used to end the run before frame 0).
TEST(TouchScript, FrameNumbersHaveABoundAndAreRefusedPastIt) {
    TempDir dir;
    const std::string bound = std::to_string(blindspot::kMostFrames);
    const std::string past = std::to_string(blindspot::kMostFrames + 1);
    // The first two lines go past the bound with the frame, by one and by the largest signed
    // 64-bit number; the last two do the same with the length of a hold.
    for (const std::string& line : std::vector<std::string>{past + " press 1 1", "9223372036854775807 tap lobby_start",
                                    "0 hold lobby_start 9223372036854775807", "0 hold lobby_start " + past}) {
        std::string error;
        EXPECT_FALSE(blindspot::load_touch_script(write_script(dir, line + "\n"), error)) << line;
        EXPECT_NE(error.find(bound), std::string::npos) << error;
    }
    std::string error;
    const auto script = blindspot::load_touch_script(write_script(dir, bound + " hold lobby_start " + bound + "\n"), error);
    ASSERT_TRUE(script) << error;
    // A hold at frame F for N frames ends at F + N. With both at the bound of 2^40 that is 2^41,
    // so the largest script allowed still fits easily in 64 bits.
    EXPECT_EQ(script->last_frame(), 2 * blindspot::kMostFrames);
}

TEST(TouchScript, OnlyARegularFileIsAScript) {
    TempDir dir;
    // Nobody writes to this pipe, so a loader that simply opened it for reading would wait for
    // ever, and /dev/zero would never come to an end. The kind of file therefore has to be checked
    // before anything is read.
    mkfifo((dir / "pipe").c_str(), 0600);
    for (const std::string& file : {dir.path().string(), std::string("/dev/zero"), (dir / "pipe").string()}) {
        std::string error;
        EXPECT_FALSE(blindspot::load_touch_script(file, error)) << file;
        EXPECT_NE(error.find(file + ": is"), std::string::npos) << error;
    }
}

TEST(TouchScript, ABadLineIsShownWithItsControlBytesEscaped) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(blindspot::load_touch_script(write_script(dir, "3 \x1b[2J\x1b]0;x\x07 down\n"), error));
    EXPECT_EQ(error.find('\x1b'), std::string::npos) << error;
    // The command is the word up to the first blank, so down is not part of it. The escapes use
    // capital hex digits, and a change of that form breaks this line.
    EXPECT_NE(error.find("unknown command '\\x1B[2J\\x1B]0;x\\x07'"), std::string::npos) << error;
}

TEST(TouchScript, ParsesCommandsAndKnowsWhereItEnds) {
    TempDir dir;
    // The lines are out of order on purpose, with frames 5, 0 and 2. The checks below expect frame
    // 0 first, so the loaded commands are sorted by frame; the last number of the press is its
    // finger.
    const std::string file = write_script(dir, "5 hold slide_button 40  # hold\n0 press 100 200 1\n2 tap lobby_start\n");
    std::string error;
    const auto script = blindspot::load_touch_script(file, error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->commands.size(), 3u);
    EXPECT_EQ(script->commands[0].frame, 0);
    EXPECT_EQ(script->commands[0].finger, 1);
    // The hold starts at frame 5 and lasts 40 frames, so the script ends at 45, long after the tap
    // at frame 2 that follows it in the file.
    EXPECT_EQ(script->last_frame(), 45);
}

TEST(Program, BadArgumentsExitWithTwoAndTheUsage) {
    const ProgramRun run = run_blindspot("--level 99");
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.out.find("usage: blindspot"), std::string::npos);
}

// Without a display the game says so in one line, points to --headless and stops, rather
// than running on unseen.
TEST(Program, WithoutADisplayItSaysSoInOneLineAndExitsWithOne) {
    // The first setting takes away the variables that lead to a screen. The second picks SDL's
    // dummy driver, which starts up without one, so a successful start of SDL video is not enough
    // to count as a display.
    for (const char* env : {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "SDL_VIDEODRIVER=dummy"}) {
        TempDir dir;
        const ProgramRun run = run_blindspot("--data-dir " + dir.path().string(), env);
        EXPECT_EQ(run.exit_code, 1) << env;
        EXPECT_NE(run.out.find("no display"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("--headless"), std::string::npos) << run.out;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    }
}

TEST(Program, PrintsTheStateAsJsonAndWritesAScreenshotHeadless) {
    TempDir dir;
    const std::string shot = (dir / "shot.png").string();
    const ProgramRun run = run_blindspot("--headless --data-dir " + dir.path().string() + " --frames 12 --print-state --screenshot " + shot);
    ASSERT_EQ(run.exit_code, 0) << run.out;
    // In a new data folder these are the starting values: the first level open and the second
    // shut, the map at 150, 630, and no room change under way at frame 12.
    for (const char* key : {"\"GameLevelUnlock\": [1, 0,", "\"shown_rooms\": [\"Splash_room\"]", "\"frame\": 12",
                            "\"GameLSSelection\": [150, 630]", "\"RoomSwapSource\": null", "\"data_dir\": "}) {
        EXPECT_NE(run.out.find(key), std::string::npos) << key << "\n" << run.out;
    }
    std::ifstream png(shot, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    // The first byte of a PNG is not a letter, so the name is read from the second. If the file is
    // missing, the array stays zero and the comparison fails.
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
    // The 60 frames leave time for the room change to finish, since the check below wants the game
    // room alone on show.
    const ProgramRun run = run_blindspot("--headless --data-dir " + dir.path().string() + " --level 1 --frames 60 --print-state");
    ASSERT_EQ(run.exit_code, 0) << run.out;
    EXPECT_NE(run.out.find("\"shown_rooms\": [\"Game_room\"]"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"LSSLevel\": 1"), std::string::npos);
    EXPECT_NE(run.out.find("\"PlayerRestartSwitch\": false"), std::string::npos);
}

TEST(Program, DumpsALevelAsJsonWithoutTouchingAnySaveFile) {
    TempDir home;
    const std::string home_dir = home.path().string();
    // Both variables point to the empty folder, so a save made in the default place would land
    // there and fail the last check.
    const ProgramRun run = run_blindspot("--dump-level 1", "HOME=" + home_dir + " XDG_DATA_HOME=" + home_dir);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, blindspot::level_json(*blindspot::level_description(1)));
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

TEST(Program, LevelToolsRefuseALevelOutsideOneToThirtyWithTwo) {
    TempDir dir;
    const std::string png = (dir / "maze.png").string();
    for (const std::string& args :
         std::vector<std::string>{"--dump-level 31", "--dump-level 0", "--render-level 31 " + png, "--render-level -1 " + png}) {
        const ProgramRun run = run_blindspot(args);
        EXPECT_EQ(run.exit_code, 2) << args;
        EXPECT_NE(run.out.find("levels run from 1 to 30"), std::string::npos) << args << "\n" << run.out;
    }
    // The level must be refused before the picture's file is created, at either end of the range.
    EXPECT_FALSE(std::filesystem::exists(png));
}

TEST(Program, RendersTheWholeMazeOfALevelHeadless) {
    TempDir dir;
    const ProgramRun run = run_blindspot("--render-level 1 " + (dir / "level_01.png").string());
    ASSERT_EQ(run.exit_code, 0) << run.out;
    // 6 x 2 cells of 360 units, the outer walls and a margin: 2400 x 960 units at half a pixel each.
    EXPECT_EQ(png_size(dir, "level_01.png"), std::make_pair(1200u, 480u));
}

TEST(Program, RendersTheBotsWayOverTheMaze) {
    TempDir dir;
    const ProgramRun run = run_blindspot("--render-level 1 " + (dir / "route.png").string() + " --route");
    ASSERT_EQ(run.exit_code, 0) << run.out;
    // The size is the same as without --route: the way is drawn over the maze and does not widen
    // the picture.
    EXPECT_EQ(png_size(dir, "route.png"), std::make_pair(1200u, 480u));
}

TEST(Program, LevelReportRefusesABadLevelAndPrintsValidJson) {
    const ProgramRun bad = run_blindspot("--level-report 31");
    EXPECT_EQ(bad.exit_code, 2);
    EXPECT_NE(bad.out.find("bad value '31' for --level-report (a level from 1 to 30, or all)"), std::string::npos) << bad.out;
    const ProgramRun lone = run_blindspot("--json");
    EXPECT_EQ(lone.exit_code, 2);
    EXPECT_NE(lone.out.find("--json goes only with --level-report"), std::string::npos) << lone.out;

    const ProgramRun report = run_blindspot("--level-report 3 --json");
    ASSERT_EQ(report.exit_code, 0) << report.out;
    // All of the output is checked, so a stray line printed beside the report would fail here.
    EXPECT_TRUE(JsonCheck::valid(report.out)) << report.out;
    EXPECT_EQ(report.out.rfind("{\"level\": 3,", 0), 0u) << report.out;
    EXPECT_NE(report.out.find("\"nearest\": {\"level\": "), std::string::npos) << report.out;
}

TEST(Program, RenderingToAFileThatCannotBeWrittenExitsWithTwo) {
    TempDir dir;
    const std::string png = (dir / "no-such-folder" / "maze.png").string();
    const ProgramRun run = run_blindspot("--render-level 1 " + png);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.out.find("cannot write " + png), std::string::npos) << run.out;
}

TEST(Program, ARecordedAutoplayRunReplaysWithTheSameFrameAndStateHash) {
    TempDir dir;
    // The replay gets its own folder because the bot's win is saved in the first one; starting
    // from that progress, the replay could end in another state.
    std::filesystem::create_directory(dir / "bot");
    std::filesystem::create_directory(dir / "replay");
    const std::string record = (dir / "level_01.script").string();
    const ProgramRun bot = run_blindspot("--headless --data-dir " + (dir / "bot").string() + " --autoplay 1 --record " +
                                         record + " --print-state");
    ASSERT_EQ(bot.exit_code, 0) << bot.out;
    const ProgramRun replay = run_blindspot("--headless --data-dir " + (dir / "replay").string() +
                                            " --level 1 --script " + record + " --print-state");
    ASSERT_EQ(replay.exit_code, 0) << replay.out;
    // The frame and the hash are the real test of sameness. The other fields show what went apart
    // when the hashes differ.
    for (const char* name : {"frame", "state_hash", "PlayerGameStatus", "PlayerConsumedTime", "GameLSStar"}) {
        EXPECT_EQ(state_field(replay.out, name), state_field(bot.out, name)) << name;
    }
    std::string error;
    const auto outcome = blindspot::recorded_outcome(record, error);
    ASSERT_TRUE(outcome) << error;
    // The outcome is read from the script file alone, so the recording has to hold the result of
    // its run as well as the touches. Finding the text at position 0 means that the outcome begins
    // with it.
    EXPECT_EQ(outcome->rfind("accomplished at frame " + state_field(bot.out, "frame") + ", ", 0), 0u) << *outcome;
    // substr(1, 16) skips the first character of the printed value and keeps the 16 after it, the
    // form in which the outcome gives the hash.
    EXPECT_NE(outcome->find("state_hash " + state_field(bot.out, "state_hash").substr(1, 16)), std::string::npos) << *outcome;
}

TEST(Program, RecordingIntoAMissingFolderFailsBeforeTheRun) {
    TempDir dir;
    const std::string record = (dir / "no-such-folder" / "run.script").string();
    const ProgramRun run = run_blindspot("--headless --data-dir " + dir.path().string() + " --frames 5 --record " + record);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.out.find("cannot write " + record + ": no folder"), std::string::npos) << run.out;
    // A run that starts leaves Settings.data in its folder, so its absence shows that the path was
    // checked before the first frame.
    EXPECT_FALSE(std::filesystem::exists(dir / "Settings.data")) << "the run should not have started";
}
