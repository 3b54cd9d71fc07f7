#include <gtest/gtest.h>

#include <sstream>

#include "bot/autoplay.h"
#include "drive/harness.h"
#include "drive/state_json.h"
#include "drive/touch_script.h"

namespace blindspot {
namespace {

// The whole game state after a run; the temporary directory's name is left out.
std::string state_after(Harness& h) { return state_json(h.g(), h.engine(), ""); }

std::string replay_first_start() {
    Harness h;
    std::string error;
    auto script = load_touch_script(std::string(BLINDSPOT_SOURCE_DIR) + "/examples/first_start.script", error);
    EXPECT_TRUE(script) << error;
    const long long end = script->last_frame();
    ScriptPlayer player(std::move(*script));
    for (long long frame = 0; frame <= end + 60; ++frame) {
        EXPECT_TRUE(player.before_frame(h.engine(), frame, error)) << error;
        h.frames(1);
    }
    return state_after(h);
}

std::string bot_run() {
    Harness h;
    std::ostringstream out;
    run_autoplay(h, 1, out);
    return out.str() + state_after(h);
}

}  // namespace

// Same touches, same game: a run is a pure function of its input, so replays and the bot's
// result can be trusted.
TEST(Replay, TheSameTouchesGiveTheSameGameToTheLastField) {
    const std::string first = replay_first_start();
    EXPECT_NE(first.find("\"shown_rooms\": [\"Game_room\"]"), std::string::npos) << first;
    EXPECT_EQ(first, replay_first_start());
    EXPECT_EQ(bot_run(), bot_run());
}

}  // namespace blindspot
