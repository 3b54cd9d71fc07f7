/*
 * Records the touches of a live game, turns them into script text and plays that text in a fresh
 * game, expecting the same frames, outcome and state hash. A recorder is attached to an engine
 * before the touches it should catch, and its script is made after the run from the number of
 * frames that ran. The text goes through a file on its way back, so writer and loader are tested
 * with it. The last tests cover what the file writer reports and leaves behind when it fails.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/autoplay_run.h"
#include "app/frame_driver.h"
#include "app/run_outcome.h"
#include "bot/autoplay.h"
#include "drive/harness.h"
#include "drive/state_hash.h"
#include "drive/touch_recorder.h"
#include "drive/touch_script.h"
#include "input/pad_controls.h"
#include "support/failing_writes.h"
#include "support/temp_dir.h"

using namespace blindspot::testing;

namespace blindspot {
namespace {

using Type = engine::TouchEvent::Type;

// Loads a recorder's script back as a replay would.
TouchScript reload(const TempDir& dir, const std::string& text) {
    // On a failed load the test is marked failed and an empty script returned, so an empty
    // optional is not dereferenced.
    const auto file = dir / "run.script";
    std::string error;
    EXPECT_TRUE(write_text_file(file, text, error)) << error;
    auto script = load_touch_script(file, error);
    EXPECT_TRUE(script) << error << "\n" << text;
    return script ? *script : TouchScript{};
}

// A fresh game run as `--level level --script FILE` runs it.
void replay(Harness& h, int level, TouchScript script) {
    // No frame count is given here, so the length of the replay has to come from the script
    // itself.
    RunPlan plan(level, std::nullopt, std::move(script));
    std::string error;
    EXPECT_EQ(play_headless(h, plan, error), 0) << error;
}

TEST(RecordReplay, ABotRunReplaysToTheSameFrameOutcomeAndStateHash) {
    TempDir dir;
    Harness bot_run;
    TouchRecorder recorder(bot_run.engine());
    std::ostringstream line;
    ASSERT_EQ(autoplay_to_end([](Harness& h, int level, std::ostream& out) { return run_autoplay(h, level, out); }, bot_run, 1, line, recorder), 0) << line.str();
    const long long frames = static_cast<long long>(bot_run.engine().frames_run());
    const std::string outcome = run_outcome(bot_run.g(), bot_run.engine());
    // rfind with position 0 can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(outcome.rfind("accomplished at frame " + std::to_string(frames) + ", ", 0), 0u) << outcome;

    Harness replayed;
    replay(replayed, 1, reload(dir, recorder.script(frames, {}, {})));
    EXPECT_EQ(replayed.engine().frames_run(), bot_run.engine().frames_run());
    EXPECT_EQ(replayed.g().PlayerGameStatus, GlobalVariableScope::PlayerGameStatusCompleted);
    EXPECT_EQ(state_hash(replayed.g()), state_hash(bot_run.g()));
    EXPECT_EQ(run_outcome(replayed.g(), replayed.engine()), outcome);
}

// The harness's start of a level and that of --level are one and the same.
TEST(RecordReplay, AHarnessStartAndALevelFlagStartAreTheSameFrameForFrame) {
    Harness started;
    started.start_level(1);
    started.frames(30);
    Harness flagged;
    // The count includes the frames start_level used as well as the 30 after it, so both games
    // stop at the same total.
    RunPlan plan(1, static_cast<long long>(started.engine().frames_run()), std::nullopt);
    std::string error;
    ASSERT_EQ(play_headless(flagged, plan, error), 0) << error;
    EXPECT_EQ(flagged.engine().frames_run(), started.engine().frames_run());
    EXPECT_EQ(state_hash(flagged.g()), state_hash(started.g()));
}

// Keyboard and gamepad controls make touches too; they are caught where all touches enter.
TEST(RecordReplay, RecordsTouchesMadeByThePadControls) {
    Harness h;
    TouchRecorder recorder(h.engine());
    h.start_level(1);
    h.frames(2);
    // Read before the key is applied: the touch is stamped with the number of frames already run.
    const long long frame = static_cast<long long>(h.engine().frames_run());
    PadControls pad;
    engine::PadInput confirm;
    confirm.events.push_back({engine::KeyEvent::Source::key, "return", true});
    pad.apply(h.engine(), confirm);  // closes the first hint page
    h.frames(1);
    ASSERT_EQ(recorder.touches().size(), 1u);
    EXPECT_EQ(recorder.touches()[0].frame, frame);
    EXPECT_EQ(recorder.touches()[0].event.type, Type::press);
    EXPECT_EQ(recorder.touches()[0].event.finger, PadControls::kTapFinger);
}

// Every point comes back exactly, and the script ends where the run ended.
TEST(RecordReplay, AScriptKeepsEveryPointExactlyAndEndsWithTheRun) {
    struct Case {
        const char* name;
        std::vector<engine::TouchEvent> at_frame_2;  // then frames until the run's end
        long long frames_run;
        int marker_finger;  // -1: the last touch ends the script by itself
    };
    // A script for n frames must have its last command at frame n - 2. With 40 frames that is 38,
    // well after the touch at 2, so a release is added as a marker, for finger 1 because finger 0
    // is still down. With 4 frames the touches at 2 already end it. With 9 the marker falls at 7
    // and can use finger 0, which is up again.
    const Case cases[] = {
        {"touch then idle frames", {{Type::press, 0, {123.456f, 0.1f}}}, 40, 1},
        {"touch just before the end", {{Type::press, 2, {1200.0f, 539.99f}}, {Type::release, 0, {}}}, 4, -1},
        {"no finger left down", {{Type::press, 0, {1.0f / 3.0f, 270.0f}}, {Type::release, 0, {}}}, 9, 0},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Harness h;
        TouchRecorder recorder(h.engine());
        h.frames(2);
        for (const engine::TouchEvent& e : c.at_frame_2) h.engine().touch().queue(e);
        h.frames(static_cast<int>(c.frames_run - 2));
        const TouchScript script = reload(dir, recorder.script(c.frames_run, {"a header"}, {"a footer"}));
        EXPECT_EQ(script.last_frame() + 2, c.frames_run) << c.name;
        const std::size_t touches = c.at_frame_2.size();
        ASSERT_EQ(script.commands.size(), touches + (c.marker_finger >= 0 ? 1 : 0)) << c.name;
        for (std::size_t i = 0; i < touches; ++i) {
            EXPECT_EQ(script.commands[i].frame, 2) << c.name;
            EXPECT_EQ(script.commands[i].finger, c.at_frame_2[i].finger) << c.name;
            // Releases are queued with an empty point, so only presses have a position to compare.
            // Equality is exact, so a value such as 1.0f / 3.0f must survive the trip through
            // text.
            if (c.at_frame_2[i].type == Type::press) {
                EXPECT_EQ(script.commands[i].view, c.at_frame_2[i].view) << c.name;
            }
        }
        if (c.marker_finger >= 0) {
            EXPECT_EQ(script.commands.back().kind, ScriptCommand::Kind::release) << c.name;
            EXPECT_EQ(script.commands.back().finger, c.marker_finger) << c.name;
        }
    }
}

TEST(RecordReplay, MovesPointsBesideTheViewOntoItsEdgeAndSaysSo) {
    TempDir dir;
    Harness h;
    TouchRecorder recorder(h.engine());
    h.engine().touch().queue({Type::press, 0, {-20.0f, 600.0f}});
    h.frames(2);
    // x moves from -20 to 0 and y from 600 to 540. A run of 2 frames needs no marker after a touch
    // at frame 0, so the script holds one command.
    const std::string text = recorder.script(2, {}, {});
    EXPECT_NE(text.find("0 press 0 540 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("# 1 touch points beside the view were moved onto its edge"), std::string::npos) << text;
    EXPECT_EQ(reload(dir, text).commands.size(), 1u);
}

TEST(RecordReplay, AScriptThatCannotBeWrittenSaysWhichFile) {
    TempDir dir;
    // The parent folder does not exist, and the writer is expected to fail rather than create it.
    const auto file = dir / "no-such-folder" / "run.script";
    std::string error;
    EXPECT_FALSE(write_text_file(file, "0 release 0\n", error));
    EXPECT_EQ(error.rfind("cannot write " + file.string() + ": ", 0), 0u) << error;
}

// A recording onto an older one on a full disk: the older one stays whole, not cut mid-line.
TEST(RecordReplay, ARecordingThatCannotBeWrittenLeavesTheOldFileWhole) {
    TempDir dir;
    const std::string old_text = "# an older run\n0 press 10 10\n1 release\n";
    std::ofstream(dir / "run.script") << old_text;
    std::string error;
    {
        // Lives only for this block, so the old file is read back after it is gone.
        FailingWrites full;
        EXPECT_FALSE(write_text_file(dir / "run.script", std::string(10000, '#') + "\n", error));
    }
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    const std::vector<std::uint8_t> left = dir.read("run.script");
    EXPECT_EQ(std::string(left.begin(), left.end()), old_text);
    // Counts the folder's entries: run.script alone gives 1, a leftover temporary would give 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary left";
}

}  // namespace
}  // namespace blindspot
