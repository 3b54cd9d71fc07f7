/*
 * Exercises the panels that open over the level map: the level panel, the detail panel and the
 * opening story. A tap on a level button stores the level in LSSLevel and moves LSStatus from
 * LSMain to LSLevel; the back button undoes both, while the start button keeps both and begins the
 * change to the game room. Entering the map again resets them, whichever way it was left. Where a
 * test checks a button's click sound after an earlier tap, it first runs 40 frames, so that the
 * sound heard is the new one.
 */
#include <gtest/gtest.h>

#include "shell/menu_support.h"

using blindspot::GlobalVariableScope;
using namespace blindspot::testing;

namespace {

constexpr const char* kLevelPanel = "LevelSelection_room/LevelInterface";

std::string panel_part(const char* name) { return std::string(kLevelPanel) + "/" + name; }

}  // namespace

TEST(LevelPanel, ALevelButtonOpensThePanelWithItsStarTimesAndRecord) {
    struct Case {
        int level;
        double recorded;
        const char* title;
        const char* three_stars;
        const char* two_stars;
        const char* record;
    };
    // A record is cut to whole seconds, not rounded: 65.9 gives 01:05, where rounding would give
    // 01:06. 171 seconds are 2 * 60 + 51, so 02:51.
    const Case cases[] = {
        {1, 0.0, "Level 1", "00:30", "00:40", "00:00"},  // never won
        {6, 65.9, "Level 6", "01:00", "01:05", "01:05"},  // fractions are dropped
        {30, 171.0, "Level 30", "02:45", "02:50", "02:51"},
    };
    for (const Case& c : cases) {
        Harness h;
        enter(h, h.g().rooms().Lobby_room);
        // A level with a record counts as won, which is 2; one without is merely open, which is 1,
        // and its button still has to work.
        h.g().GameLevelUnlock[c.level - 1] = c.recorded > 0.0 ? 2 : 1;
        h.g().GameLSTime[c.level - 1] = c.recorded;
        h.g().GameStartHintShown = true;
        enter(h, h.g().rooms().LevelSelection_room);
        // The view is centred on the level's own button, so the tap can reach it wherever it lies
        // on the map. The frame after it lets the room run with the new view.
        h.g().CPosition = h.node("LevelSelection_room/Button_level" + std::to_string(c.level)).position();
        h.frames(1);

        h.tap("button_level_" + std::to_string(c.level));
        EXPECT_EQ(h.g().LSStatus, GlobalVariableScope::LSLevel);
        EXPECT_EQ(h.g().LSSLevel, c.level);
        EXPECT_TRUE(shown(h, kLevelPanel));
        EXPECT_TRUE(click(h).is_playing());
        EXPECT_EQ(text(h, panel_part("LevelTitle")), c.title);
        EXPECT_EQ(text(h, panel_part("ThreeStarTime")), c.three_stars);
        EXPECT_EQ(text(h, panel_part("TwoStarTime")), c.two_stars);
        EXPECT_EQ(text(h, panel_part("YourTime")), c.record);
        EXPECT_EQ(h.node(kLevelPanel).position(), h.g().CPosition) << "centred on the view";
    }
}

TEST(LevelPanel, StartEntersTheGameRoomWithTheChosenLevelAndRestsWhenThePanelOpensAgain) {
    Harness h;
    enter_map_past_story(h);
    // This differs from the place where a fresh map opens, so the later check of GameLSSelection
    // proves that the start button stored the current view.
    h.g().CPosition = {500.0f, 630.0f};
    h.frames(1);
    h.tap("button_level_1");
    h.frames(40);  // the level button's click runs out
    h.tap("level_start_button");
    EXPECT_TRUE(click(h).is_playing());
    // The tap only begins the change of room: source and destination are set at once, and the game
    // room shows after the frames below.
    EXPECT_TRUE(h.g().RoomIsSwap);
    EXPECT_EQ(h.g().RoomSwapSource, h.g().rooms().LevelSelection_room);
    EXPECT_EQ(h.g().RoomSwapDestination, h.g().rooms().Game_room);
    EXPECT_EQ(h.g().GameLSSelection, (engine::Vec2{500.0f, 630.0f}));
    // The chosen level must outlast the tap, as the game room is entered with it; it goes back to
    // 0 only when the map is entered again.
    EXPECT_EQ(h.g().LSSLevel, 1);
    EXPECT_EQ(h.g().LSStatus, GlobalVariableScope::LSLevel);
    h.frames(40);
    EXPECT_EQ(shown_room_name(h), "Game_room");

    enter(h, h.g().rooms().LevelSelection_room);
    EXPECT_EQ(h.g().LSStatus, GlobalVariableScope::LSMain);
    EXPECT_EQ(h.g().LSSLevel, 0);
    h.tap("button_level_1");
    // The start button was last seen pressed, because the room changed while its panel was still
    // open.
    EXPECT_EQ(sprite(h, panel_part("StartButton/BaseButton")).frame(), 0) << "the start button no longer looks pressed";
}

TEST(LevelPanel, BackClosesThePanelAndRestsOnTheLookOfTheLevelsState) {
    struct Case {
        std::int64_t unlock;
        int resting_frame;
    };
    // An open level leaves the back button on frame 0 and a won level on frame 2.
    const Case cases[] = {{1, 0}, {2, 2}};
    for (const Case& c : cases) {
        Harness h;
        enter_map_past_story(h);
        // The state is set after the map was entered, so a look chosen on arrival would give the
        // wrong frame for the won level.
        h.g().GameLevelUnlock[0] = c.unlock;
        h.tap("button_level_1");
        h.frames(40);
        h.tap("level_back_button");
        EXPECT_TRUE(click(h).is_playing());
        EXPECT_EQ(h.g().LSStatus, GlobalVariableScope::LSMain);
        EXPECT_EQ(h.g().LSSLevel, 0);
        EXPECT_FALSE(shown(h, kLevelPanel));
        EXPECT_EQ(sprite(h, panel_part("BackButton/BaseButton")).frame(), c.resting_frame) << c.unlock;

        h.tap("button_level_1");
        EXPECT_EQ(h.g().LSSLevel, 1) << "the map takes the next press at once";
    }
}

TEST(LevelPanel, TheDetailPanelOpensFromTheMapAndClosesWithItsButton) {
    Harness h;
    enter_map_past_story(h);
    h.tap("detail_button");
    EXPECT_EQ(h.g().LSStatus, GlobalVariableScope::LSDetail);
    EXPECT_TRUE(shown(h, "LevelSelection_room/DetailInterface"));
    EXPECT_EQ(sprite(h, "LevelSelection_room/DetailButton/BaseButton").frame(), 0)
        << "rests again once the map is no longer current";
    h.tap("detail_back_button");
    EXPECT_EQ(h.g().LSStatus, GlobalVariableScope::LSMain);
    EXPECT_FALSE(shown(h, "LevelSelection_room/DetailInterface"));
    EXPECT_EQ(sprite(h, "LevelSelection_room/DetailInterface/CloseButton/BaseButton").frame(), 0);
    // Opening the panel a second time shows that closing it left the map ready for its controls.
    h.tap("detail_button");
    EXPECT_EQ(h.g().LSStatus, GlobalVariableScope::LSDetail);
}

TEST(LevelPanel, LeavingTheMapAndComingBackAlwaysOpensOnTheMap) {
    Harness h;
    enter_map_past_story(h);
    h.tap("button_level_1");
    ASSERT_EQ(h.g().LSStatus, GlobalVariableScope::LSLevel);
    // The room is left with the panel open and without its back button, so the reset checked below
    // has to come from changing rooms.
    enter(h, h.g().rooms().Lobby_room);
    EXPECT_FALSE(shown(h, kLevelPanel));
    enter(h, h.g().rooms().LevelSelection_room);
    EXPECT_EQ(h.g().LSStatus, GlobalVariableScope::LSMain);
    EXPECT_EQ(h.g().LSSLevel, 0);
    EXPECT_FALSE(shown(h, kLevelPanel));
}

TEST(StoryPanel, ClosingTheOpeningStoryShowsTheMapAndTheStoryNeverReturns) {
    TempDir dir;
    {
        Harness h(dir.path());
        enter(h, h.g().rooms().LevelSelection_room);
        // The story covers the map here, so this tap must have no effect; the next one closes the
        // story.
        h.tap("button_level_1");
        EXPECT_EQ(h.g().LSSLevel, 0) << "no level button works while the story is open";
        h.tap("story_button");
        EXPECT_EQ(h.g().LSStatus, GlobalVariableScope::LSMain);
        EXPECT_EQ(h.g().LSSShowIndex, 0);
        EXPECT_FALSE(shown(h, "LevelSelection_room/StoryInterface"));
        // The story has to stay away both on a second visit in the same run and, below, in a new
        // run on the same folder, where only the saved mark can hold it back.
        enter(h, h.g().rooms().Lobby_room);
        enter(h, h.g().rooms().LevelSelection_room);
        EXPECT_FALSE(shown(h, "LevelSelection_room/StoryInterface"));
    }
    Harness h(dir.path());
    enter(h, h.g().rooms().LevelSelection_room);
    EXPECT_EQ(h.g().LSStatus, GlobalVariableScope::LSMain);
    EXPECT_FALSE(shown(h, "LevelSelection_room/StoryInterface"));
}
