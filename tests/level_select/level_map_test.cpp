/*
 * Drives the level selection room through the test harness: it taps or holds named controls, runs
 * frames, and then reads the global state, the nodes shown, the sprite frames and the bytes of the
 * save file. Arriving in the room opens a story page unless that page is already marked as shown,
 * so tests of the map itself close the story first or set the mark before they enter. Tests of
 * what the map shows on arrival change the state in the lobby and enter afterwards. Tests of what
 * lasts between runs build a second Harness on the same TempDir once the first is gone.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "level_select/summary_labels.h"
#include "shell/menu_support.h"

using blindspot::GlobalVariableScope;
using namespace blindspot::testing;

namespace {

constexpr const char* kMap = "LevelSelection_room/";

std::string level_button(int level) { return std::string(kMap) + "Button_level" + std::to_string(level); }

engine::Vec2 camera(Harness& h) { return h.node("view_game").position(); }

// Reads the view's centre from the save file: x is the float in bytes 1 to 4 and y the one in
// bytes 5 to 8. They are copied with memcpy because these offsets are not aligned for a float. The
// file must already be saved with at least nine bytes, and the floats are taken in the machine's
// own byte order.
engine::Vec2 saved_view_centre(const TempDir& dir) {
    const auto bytes = dir.read("GameData.data");
    engine::Vec2 centre;
    std::memcpy(&centre.x, bytes.data() + 1, 4);
    std::memcpy(&centre.y, bytes.data() + 5, 4);
    return centre;
}

}  // namespace

TEST(LevelMap, AFreshMapOpensOnLevelOneWithTheOpeningStory) {
    TempDir dir;
    write_settings(dir);
    Harness h(dir.path());
    enter(h, h.g().rooms().LevelSelection_room);

    EXPECT_EQ(camera(h), (engine::Vec2{150.0f, 630.0f}));
    EXPECT_TRUE(h.node(level_button(1)).is_shown());
    EXPECT_TRUE(shown(h, level_button(1) + "/Button"));
    EXPECT_FALSE(shown(h, level_button(1) + "/Locked"));
    // A locked level shows its base and its lock but not the Button node, which only an open level
    // has.
    for (int level = 2; level <= 30; ++level) {
        EXPECT_TRUE(shown(h, level_button(level) + "/Locked")) << level;
        EXPECT_TRUE(shown(h, level_button(level) + "/BaseButton")) << level;
        EXPECT_FALSE(shown(h, level_button(level) + "/Button")) << level;
    }
    // The totals are out of 30 levels and 30 * 3 = 90 stars.
    EXPECT_EQ(text(h, "LevelSelection_room/LevelProgress"), "0/30");
    EXPECT_EQ(text(h, "LevelSelection_room/TotalStar"), "0/90");
    EXPECT_EQ(text(h, "LevelSelection_room/TotalTime"), "00:00");

    EXPECT_EQ(h.g().LSStatus, GlobalVariableScope::LSStory);
    EXPECT_EQ(h.g().LSSShowIndex, 1);
    EXPECT_TRUE(shown(h, "LevelSelection_room/StoryInterface"));
    EXPECT_EQ(sprite(h, "LevelSelection_room/StoryInterface/StoryHint").frame(), 0);
    EXPECT_TRUE(shown(h, "LevelSelection_room/StoryInterface/StoryHint/OpeningPage"));
    EXPECT_FALSE(shown(h, "LevelSelection_room/StoryInterface/StoryHint/ClosingPage"));
    // Byte 407 is the opening page's mark, and the closing page's follows it at 408. It is read
    // while the page is still open, so the mark cannot be waiting for the page to close. at()
    // throws on a file that is too short, which fails the test.
    EXPECT_EQ(dir.read("GameData.data").at(407), 1) << "the page is marked as shown when it opens";
}

TEST(LevelMap, TheMapsControlsDoNothingWhileAPanelIsOpen) {
    struct Panel {
        const char* open_with;  // empty: the opening story, which is open on arrival
        std::int64_t status;
    };
    const Panel panels[] = {{"", GlobalVariableScope::LSStory},
                            {"button_level_1", GlobalVariableScope::LSLevel},
                            {"detail_button", GlobalVariableScope::LSDetail}};
    for (const Panel& p : panels) {
        Harness h;
        enter(h, h.g().rooms().LevelSelection_room);
        // The level and detail panels open from the map only, so the story that covers it on
        // arrival is closed first.
        if (*p.open_with) {
            h.tap("story_button");
            h.tap(p.open_with);
        }
        ASSERT_EQ(h.g().LSStatus, p.status);
        // With the level panel open a level is already chosen, so the check is that the number
        // stays as it was, not that it is zero.
        const std::int64_t chosen = h.g().LSSLevel;
        for (const char* control : {"button_level_1", "back_button", "detail_button"}) {
            // The checks run while the control is still held, since a pressed look would be gone
            // after the release.
            h.press(h.target_centre(control));
            h.frames(1);
            EXPECT_EQ(h.g().LSStatus, p.status) << control;
            EXPECT_EQ(h.g().LSSLevel, chosen) << control;
            EXPECT_FALSE(h.g().RoomIsSwap) << control;
            // The control's name is not its node's name, so the path is built from the node that
            // find_target returns.
            EXPECT_EQ(sprite(h, std::string(kMap) + h.find_target(control)->name() + "/BaseButton").frame(), 0) << control;
            h.release();
            h.frames(1);
        }
    }
}

TEST(LevelMap, ALockedLevelTakesNoPress) {
    Harness h;
    enter_map_past_story(h);
    h.frames(40);  // the arrival click has run out
    // The press is held during the checks, so a button that took it would show its pressed frame
    // here.
    h.press(h.target_centre("button_level_2"));
    h.frames(1);
    EXPECT_EQ(h.g().LSStatus, GlobalVariableScope::LSMain);
    EXPECT_EQ(sprite(h, level_button(2) + "/BaseButton").frame(), 0);
    EXPECT_FALSE(click(h).is_playing());
    EXPECT_FALSE(shown(h, "LevelSelection_room/LevelInterface"));
}

// At 900 a second, ten frames move the view 150, which is 15 a frame at 60 frames a second. The
// longest way is down, from 630 to 2160: after the first 150 there are 1380 left, or 92 frames, so
// the 250 frames that follow also cover a long hold against the edge.
TEST(LevelMap, ArrowsScrollAt900PerSecondAndStopAtTheMapsEdges) {
    struct Case {
        const char* arrow;
        const char* sprite;
        engine::Vec2 start;
        engine::Vec2 direction;
        engine::Vec2 limit;
    };
    const Case cases[] = {
        {"up_button", "UpButton/ArrowUp", {150.0f, 630.0f}, {0.0f, -1.0f}, {150.0f, 0.0f}},
        {"down_button", "DownButton/ArrowDown", {150.0f, 630.0f}, {0.0f, 1.0f}, {150.0f, 2160.0f}},
        {"left_button", "LeftButton/ArrowLeft", {1000.0f, 630.0f}, {-1.0f, 0.0f}, {0.0f, 630.0f}},
        {"right_button", "RightButton/ArrowRight", {3000.0f, 630.0f}, {1.0f, 0.0f}, {3600.0f, 630.0f}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Harness h(dir.path());
        enter_map_past_story(h);
        // The view is placed directly and the room runs one frame with it before the arrow's
        // centre is looked up.
        h.g().CPosition = c.start;
        h.frames(1);

        h.press(h.target_centre(c.arrow));
        h.frames(10);
        const engine::Vec2 moved = h.g().CPosition - c.start;
        EXPECT_NEAR(moved.x, 150.0f * c.direction.x, 1e-2) << c.arrow;
        EXPECT_NEAR(moved.y, 150.0f * c.direction.y, 1e-2) << c.arrow;
        EXPECT_EQ(saved_view_centre(dir), h.g().GameLSSelection) << c.arrow << " saves as it moves";

        float overshoot = 0.0f;
        for (int frame = 0; frame < 250; ++frame) {
            h.frames(1);
            const engine::Vec2 beyond = h.g().CPosition - c.limit;
            // Multiplying by the direction keeps only the scrolled axis and makes the far side of
            // the edge positive for each arrow. For the up arrow with its limit at 0, a y of -15
            // gives -15 * -1 = 15. Positions short of the edge come out negative and leave the
            // maximum alone.
            overshoot = std::max(overshoot, beyond.x * c.direction.x + beyond.y * c.direction.y);
        }
        EXPECT_LE(overshoot, 15.0f + 1e-3) << c.arrow << ": at most one step beyond the edge";
        EXPECT_EQ(h.g().CPosition, c.limit) << c.arrow << " rests on the edge while held";
        EXPECT_EQ(camera(h), c.limit) << c.arrow;
        EXPECT_EQ(sprite(h, std::string(kMap) + c.sprite).frame(), 1);
        h.release();
        h.frames(1);
        EXPECT_EQ(sprite(h, std::string(kMap) + c.sprite).frame(), 0);
        EXPECT_FALSE(click(h).is_playing()) << "arrows scroll silently";
    }
}

TEST(LevelMap, AnArrowHeldWhileAPanelIsOpenScrollsOnlyOnceThePanelCloses) {
    Harness h;
    enter_map_past_story(h);
    h.tap("button_level_1");
    const engine::Vec2 start = h.g().CPosition;
    h.press(h.target_centre("down_button"), 0);
    h.frames(10);
    // The arrow looks pressed although the view stands still, so the panel holds back the
    // scrolling and not the press.
    EXPECT_EQ(sprite(h, "LevelSelection_room/DownButton/ArrowDown").frame(), 1);
    EXPECT_EQ(h.g().CPosition, start);

    // The arrow has not been released, so the view has to start moving from the old press once the
    // panel is closed.
    h.tap("level_back_button", 1);
    h.frames(1);
    EXPECT_GT(h.g().CPosition.y, start.y);
}

TEST(LevelMap, ALevelWonElsewhereShowsItsStarsAndOpensTheNextFromTheFirstFrame) {
    struct Case {
        int level;
        std::int64_t stars;
    };
    // Level 7 marks its stars like every other level.
    const Case cases[] = {{1, 1}, {1, 3}, {7, 0}, {7, 2}, {7, 3}, {30, 3}};
    for (const Case& c : cases) {
        Harness h;
        enter(h, h.g().rooms().Lobby_room);
        // Levels count from 1 and the arrays from 0, so [level - 1] is the won level and [level]
        // the next one. An unlock value of 2 means won and 1 means open. Level 30 has no next
        // level, and index 30 would lie past the last entry.
        h.g().GameLevelUnlock[c.level - 1] = 2;
        h.g().GameLSStar[c.level - 1] = c.stars;
        if (c.level < 30) h.g().GameLevelUnlock[c.level] = 1;
        // Without this mark the opening story would open on arrival.
        h.g().GameStartHintShown = true;
        enter(h, h.g().rooms().LevelSelection_room);
        const std::string button = level_button(c.level);
        EXPECT_FALSE(shown(h, button + "/Locked")) << c.level;
        EXPECT_EQ(shown(h, button + "/FirstStar"), c.stars >= 1) << c.level << " with " << c.stars;
        EXPECT_EQ(shown(h, button + "/SecondStar"), c.stars >= 2) << c.level << " with " << c.stars;
        EXPECT_EQ(shown(h, button + "/ThirdStar"), c.stars >= 3) << c.level << " with " << c.stars;
        if (c.level < 30) {
            EXPECT_FALSE(shown(h, level_button(c.level + 1) + "/Locked"));
            EXPECT_TRUE(shown(h, level_button(c.level + 1) + "/Button"));
        }
    }
}

TEST(LevelMap, TheClosingStoryOpensOnceWhenAllThirtyAreWon) {
    TempDir dir;
    {
        Harness h(dir.path());
        h.g().GameProgress = 30;
        h.g().GameStartHintShown = true;
        // The progress is saved so that the second run also loads 30 wins; its quiet arrival then
        // shows that the page's mark, and not a lower count, keeps the story closed.
        h.g().SaveLevel();
        enter(h, h.g().rooms().LevelSelection_room);
        // The index is 1 for the opening page, 2 for the closing page and 0 when no story is open.
        EXPECT_EQ(h.g().LSSShowIndex, 2);
        EXPECT_EQ(h.g().LSStatus, GlobalVariableScope::LSStory);
        EXPECT_EQ(sprite(h, "LevelSelection_room/StoryInterface/StoryHint").frame(), 1);
        EXPECT_TRUE(shown(h, "LevelSelection_room/StoryInterface/StoryHint/ClosingPage"));
        EXPECT_FALSE(shown(h, "LevelSelection_room/StoryInterface/StoryHint/OpeningPage"));
        EXPECT_EQ(dir.read("GameData.data").at(408), 1);
        h.tap("story_button");
        EXPECT_EQ(h.g().LSSShowIndex, 0);
        EXPECT_FALSE(shown(h, "LevelSelection_room/StoryInterface"));
    }
    // The first harness ended with its block, so this one is a new run that knows only what the
    // folder holds.
    Harness h(dir.path());
    enter(h, h.g().rooms().LevelSelection_room);
    EXPECT_EQ(h.g().LSStatus, GlobalVariableScope::LSMain);
    EXPECT_FALSE(shown(h, "LevelSelection_room/StoryInterface"));
}

TEST(LevelMap, TheViewCentreOutlivesVisitsAndRuns) {
    TempDir dir;
    engine::Vec2 left_at;
    {
        Harness h(dir.path());
        enter_map_past_story(h);
        h.press(h.target_centre("right_button"));
        h.frames(20);
        h.release();
        h.frames(1);
        // Taken after the release and one more frame, when the view no longer moves.
        left_at = h.g().CPosition;
        h.tap("back_button");
        // The change of room takes several frames; the assertion makes sure that the map was
        // really left before it is entered again.
        h.frames(40);
        ASSERT_EQ(shown_room_name(h), "Lobby_room");
        enter(h, h.g().rooms().LevelSelection_room);
        EXPECT_EQ(camera(h), left_at);
    }
    Harness h(dir.path());
    enter(h, h.g().rooms().LevelSelection_room);
    EXPECT_EQ(camera(h), left_at);
}

TEST(LevelMap, TheSummaryLabelsAddUpProgressStarsAndTimes) {
    struct Case {
        std::int64_t progress;
        std::int64_t stars_each;
        double time_each;
        const char* progress_text;
        const char* stars_text;
        const char* time_text;
    };
    // Progress is a count of its own and is not worked out from the stars, so 3 of 30 can stand
    // beside 30 stars. The times add up to 30 * 2.5 = 75 seconds, or 01:15, and 30 * 200 = 6000
    // seconds, or 100:00. Two levels of 2^62 stars already pass the largest 64-bit value, 2^63 -
    // 1, where the total stays.
    const Case cases[] = {
        {3, 1, 2.5, "3/30", "30/90", "01:15"},
        {30, 3, 200.0, "30/30", "90/90", "100:00"},  // minutes above 99 in full
        {0, std::int64_t{1} << 62, 0.0, "0/30", "9223372036854775807/90", "00:00"},  // a file's nonsense, saturated
    };
    for (const Case& c : cases) {
        Harness h;
        enter(h, h.g().rooms().Lobby_room);
        // Both pages are marked, since a progress of 30 would otherwise open the closing story.
        h.g().GameStartHintShown = h.g().GameEndHintShown = true;
        h.g().GameProgress = c.progress;
        h.g().GameLSStar.fill(c.stars_each);
        h.g().GameLSTime.fill(c.time_each);
        enter(h, h.g().rooms().LevelSelection_room);
        EXPECT_EQ(text(h, "LevelSelection_room/LevelProgress"), c.progress_text);
        EXPECT_EQ(text(h, "LevelSelection_room/TotalStar"), c.stars_text);
        EXPECT_EQ(text(h, "LevelSelection_room/TotalTime"), c.time_text);
    }
}

// Covers the lower end, where two of the smallest values already leave the range, and then an
// ordinary sum, 30 * 2 = 60, which must come out exact.
TEST(StarTotal, SaturatesInsteadOfOverflowing) {
    blindspot::PerLevel<std::int64_t> stars{};
    stars.fill(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(blindspot::star_total(stars), std::numeric_limits<std::int64_t>::min());
    stars.fill(2);
    EXPECT_EQ(blindspot::star_total(stars), 60);
}
