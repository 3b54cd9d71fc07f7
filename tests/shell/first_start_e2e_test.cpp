/*
 * Walks a player with an empty data directory from the splash to a built level 1, then compares
 * both saved files with the bytes expected. Apart from waiting for frames, it moves on through
 * touches alone. Each stage must have settled before the next touch, since every step starts from
 * the room and panel the last one left.
 */
#include <gtest/gtest.h>

#include <functional>

#include "shell/menu_support.h"
#include "support/save_bytes.h"

using blindspot::GlobalVariableScope;
using namespace blindspot::testing;

namespace {

// Runs frames until `done` holds, at most `limit` of them; false if it never did.
bool run_until(Harness& h, const std::function<bool()>& done, int limit = 600) {
    // The condition is tested before each frame, so one that already holds costs no frames; the
    // test after the loop covers the last frame run.
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        h.frames(1);
    }
    return done();
}

// A room counts as reached only once the swap is over, so that the next touch does not fall into a
// transition.
bool settled_in(Harness& h, const char* room) { return !h.g().RoomIsSwap && shown_room_name(h) == room; }

std::vector<std::uint8_t> fresh_progress_after_the_walk() {
    ProgressBytes progress;  // no next level to centre on
    progress.selection = {150.0f, 630.0f};
    progress.unlock[0] = 1;
    progress.start_hint_shown = true;  // the opening story was shown
    progress.privacy_shown = true;     // consent given
    return progress.bytes();
}

}  // namespace

TEST(FirstStart, AFreshStartReachesLevelOneThroughTouchesAlone) {
    TempDir dir;
    Harness h(dir.path());
    EXPECT_EQ(shown_room_name(h), "Splash_room");

    ASSERT_TRUE(run_until(h, [&] { return settled_in(h, "Start_room"); }));
    EXPECT_TRUE(shown(h, "Start_room/GamePrivacy"));

    // The lower left scrolls to the end; a press begun there accepts.
    h.press({300.0f, 500.0f});
    ASSERT_TRUE(run_until(h, [&] { return h.node("Start_room/GamePrivacy").position().y == -2430.0f; }, 300));
    h.release();
    h.frames(1);
    EXPECT_FALSE(h.g().GamePrivacyShown);
    // Consent is given on the press, before the finger is lifted.
    h.press({300.0f, 500.0f});
    h.frames(1);
    EXPECT_TRUE(h.g().GamePrivacyShown);
    h.release();
    h.frames(1);
    EXPECT_FALSE(shown(h, "Start_room/GamePrivacy"));

    h.tap("press_area");
    ASSERT_TRUE(run_until(h, [&] { return settled_in(h, "Lobby_room"); }));

    h.tap("lobby_start");
    ASSERT_TRUE(run_until(h, [&] { return settled_in(h, "LevelSelection_room"); }));
    EXPECT_EQ(h.g().LSStatus, GlobalVariableScope::LSStory) << "the opening story opens by itself";
    EXPECT_TRUE(shown(h, "LevelSelection_room/StoryInterface"));
    // The story has to be closed first; the level buttons are tapped after it.
    h.tap("story_button");
    EXPECT_FALSE(shown(h, "LevelSelection_room/StoryInterface"));

    h.tap("button_level_1");
    EXPECT_EQ(text(h, "LevelSelection_room/LevelInterface/ThreeStarTime"), "00:30");
    EXPECT_EQ(text(h, "LevelSelection_room/LevelInterface/TwoStarTime"), "00:40");
    EXPECT_EQ(text(h, "LevelSelection_room/LevelInterface/YourTime"), "00:00");

    h.tap("level_start_button");
    ASSERT_TRUE(run_until(h, [&] { return settled_in(h, "Game_room"); }));
    EXPECT_EQ(h.g().LSSLevel, 1);
    ASSERT_NE(h.engine().root().find("Game_room/LevelNode"), nullptr);
    EXPECT_FALSE(h.node("Game_room/LevelNode").children().empty()) << "level 1 is built";

    // Both files are compared whole, so a byte too many or too few fails as well as a wrong value.
    EXPECT_EQ(dir.read("Settings.data"),
              (std::vector<std::uint8_t>{0, 1, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x80, 0x3F, 1}))
        << "defaults, with the splash seen";
    EXPECT_EQ(dir.read("GameData.data"), fresh_progress_after_the_walk());
}
