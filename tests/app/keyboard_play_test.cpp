#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <tuple>

#include "app/run_plan.h"
#include "drive/harness.h"
#include "drive/touch_script.h"

namespace blindspot {
namespace {

// The same play on the gamepad: each key of the script becomes the button that does
// the same.
TouchScript on_gamepad(TouchScript script) {
    const std::map<std::string, std::string> buttons{{"return", "a"},     {"escape", "b"},      {"up", "dpup"},
                                                     {"down", "dpdown"}, {"left", "dpleft"}, {"right", "dpright"}};
    for (ScriptCommand& c : script.commands) {
        if (c.kind != ScriptCommand::Kind::key) continue;
        c.key.source = engine::KeyEvent::Source::pad;
        c.key.name = buttons.at(c.key.name);
    }
    return script;
}

}  // namespace

// From a fresh start into level 1, failed, restarted and out to the map, by keys alone
// and by gamepad buttons alone; no touch but theirs.
TEST(KeyboardPlay, AFreshStartPlaysLevelOneFailsRestartsAndLeavesWithKeysAlone) {
    std::string error;
    const auto keys = load_touch_script(std::string(BLINDSPOT_SOURCE_DIR) + "/examples/keys_only.script", error);
    ASSERT_TRUE(keys) << error;
    for (const bool gamepad : {false, true}) {
        SCOPED_TRACE(gamepad ? "gamepad" : "keyboard");
        Harness h;
        RunPlan plan(std::nullopt, std::nullopt, gamepad ? on_gamepad(*keys) : *keys);
        bool failed = false;
        bool restarted = false;
        for (long long frame = 0; plan.before_frame(h.game(), frame, error) == RunPlan::Next::frame; ++frame) {
            h.frames(1);
            if (h.g().PlayerGameStatus == GlobalVariableScope::PlayerGameStatusFailed) failed = true;
            if (failed && h.g().rooms().Game_room->is_running() && h.g().PlayerGameStatus == 0) restarted = true;
        }
        EXPECT_TRUE(error.empty()) << error;
        EXPECT_TRUE(h.g().GamePrivacyShown);
        EXPECT_TRUE(failed) << "caught in level 1";
        EXPECT_TRUE(restarted) << "played again after the failed panel";
        EXPECT_TRUE(h.g().rooms().LevelSelection_room->is_running()) << "back on the map";
        EXPECT_FALSE(h.g().rooms().Game_room->is_shown());
    }
}

TEST(KeyboardPlay, ScriptsNameTheirKeysAndButtonsOrSayWhatIsWrong) {
    const struct {
        const char* line;
        const char* fault;  // empty: the line is good
    } cases[] = {
        {"3 key return down", ""},
        {"3 pad dpleft up", ""},
        {"3 key enter down", "unknown key 'enter' (known: up, down"},
        {"3 pad guide down", "unknown gamepad button 'guide' (known: dpup"},
        {"3 key space pressed", "a key goes 'down' or 'up', not 'pressed'"},
        {"3 pad a", "'pad' needs a NAME and down or up"},
    };
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "blindspot-keys.script";
    for (const auto& c : cases) {
        std::ofstream(file) << "# keys\n" << c.line << "\n";
        std::string error;
        const auto script = load_touch_script(file, error);
        if (!*c.fault) {
            EXPECT_TRUE(script) << c.line << ": " << error;
        } else {
            EXPECT_FALSE(script) << c.line;
            EXPECT_NE(error.find(file.string() + ":2: " + c.fault), std::string::npos) << error;
        }
    }
    std::filesystem::remove(file);
}

}  // namespace blindspot

namespace blindspot {
namespace {

using Source = engine::KeyEvent::Source;

// A level's golden replay, which wins it, and then taps of `keys`, each a frame long, from
// 40 frames past the win on, one every 40 frames.
TouchScript won_then(int level, Source source, std::initializer_list<const char*> keys, std::string& error) {
    char name[32];
    std::snprintf(name, sizeof name, "/tests/replays/level_%02d.script", level);
    auto script = load_touch_script(std::string(BLINDSPOT_SOURCE_DIR) + name, error);
    if (!script) return {};
    long long frame = script->last_frame() + 40;
    for (const char* key : keys) {
        for (const bool down : {true, false}) {
            ScriptCommand c;
            c.kind = ScriptCommand::Kind::key;
            c.frame = frame + (down ? 0 : 1);
            c.key = {source, key, down};
            script->commands.push_back(c);
        }
        frame += 40;
    }
    return *script;
}

void run(Harness& h, RunPlan& plan, std::string& error) {
    for (long long frame = 0; plan.before_frame(h.game(), frame, error) == RunPlan::Next::frame; ++frame) h.frames(1);
}

}  // namespace

// After a win the keys go on as a finger would: confirm takes the accomplished panel to the
// next level; after the last level, back leaves for the map, whose closing story confirm
// closes. By keys and by gamepad buttons.
TEST(KeyboardPlay, KeysGoOnFromAWinToTheNextLevelAndFromTheLastToTheClosingStory) {
    for (const auto& [source, confirm, back] : {std::tuple{Source::key, "return", "escape"}, {Source::pad, "a", "b"}}) {
        SCOPED_TRACE(confirm);
        std::string error;
        {
            Harness h;
            RunPlan plan(1, std::nullopt, won_then(1, source, {confirm}, error));
            ASSERT_TRUE(error.empty()) << error;
            run(h, plan, error);
            EXPECT_TRUE(error.empty()) << error;
            EXPECT_EQ(h.g().GameLevelUnlock[0], 2) << "level 1 won";
            h.frames(60);  // the transition into level 2
            EXPECT_EQ(h.g().LSSLevel, 2) << "next, the panel's first focus, started level 2";
            EXPECT_TRUE(h.g().rooms().Game_room->is_running());
            EXPECT_EQ(h.g().PlayerGameStatus, 0) << "level 2 in play";
        }
        {
            Harness h;
            for (int i = 0; i < 29; ++i) h.g().GameLevelUnlock[std::size_t(i)] = 2;
            h.g().GameLevelUnlock[29] = 1;
            h.g().GameProgress = 29;
            h.g().GameStartHintShown = true;
            RunPlan plan(30, std::nullopt, won_then(30, source, {back, confirm}, error));
            ASSERT_TRUE(error.empty()) << error;
            run(h, plan, error);
            EXPECT_TRUE(error.empty()) << error;
            EXPECT_EQ(h.g().GameProgress, 30) << "level 30 won";
            EXPECT_TRUE(h.g().rooms().LevelSelection_room->is_running()) << "back left for the map";
            EXPECT_TRUE(h.g().GameEndHintShown) << "the closing story was shown";
            EXPECT_EQ(h.g().LSStatus, GlobalVariableScope::LSMain) << "and confirm closed it";
        }
    }
}

}  // namespace blindspot
