/*
 * Checks that on-screen instructions change with the kind of input used last. Each test opens a
 * screen, expects the touch wording first, then sends one key and one gamepad button and reads the
 * labels after each. Two of the tests finish with a touch to see the touch wording return. The
 * words are read from the live nodes, so the whole path from input event to label is covered.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/label.h"
#include "engine/sprite.h"
#include "support/pad_fixture.h"
#include "ui/hint_page_words.h"

using namespace blindspot::testing;

using Source = engine::KeyEvent::Source;

namespace {

// Every text that names a control follows the input used last: the keys after a key, the
// gamepad after one of its buttons, touches again after a touch.
struct Prompts : PadFixture {
    // The cast is unchecked, so the path must lead to a Label; any other kind of node would be
    // undefined behaviour.
    std::string text(const char* path) { return static_cast<engine::Label&>(h().node(path)).text(); }
    // The hint is a picture, so its wording is told by the frame number: 0 for touch, 1 for keys,
    // 2 for the gamepad.
    int start_hint_frame() { return static_cast<engine::Sprite&>(h().node("Start_room/StartHint")).frame(); }
    void touch_at(engine::Vec2 view) {
        // A frame runs between press and release so that the game sees the finger down before it
        // lifts.
        h().press(view, 3);
        frames(1);
        h().release(3);
        frames(1);
    }
};

TEST_F(Prompts, TheNoticeAndTheStartScreenNameTheInputInUse) {
    open_room(h().g().rooms().Start_room);
    const char* instruction = "Start_room/GamePrivacy/Body1";
    const char* accept = "Start_room/GamePrivacy/Accept/Words/Line";
    EXPECT_NE(text(instruction).find("hold a finger low on the LEFT"), std::string::npos);
    EXPECT_EQ(text(accept), "hold here");
    EXPECT_EQ(start_hint_frame(), 0);

    tap(Source::key, "up");
    EXPECT_NE(text(instruction).find("hold Down (or S)"), std::string::npos) << text(instruction);
    EXPECT_EQ(text(accept), "press Enter");
    EXPECT_EQ(start_hint_frame(), 1);

    tap(Source::pad, "dpup");
    EXPECT_NE(text(instruction).find("hold the d-pad down"), std::string::npos) << text(instruction);
    EXPECT_EQ(text(accept), "press A");
    EXPECT_EQ(start_hint_frame(), 2);

    // High in the view a held finger scrolls the notice back, so this touch changes the wording
    // without answering the notice.
    touch_at({600.0f, 20.0f});
    frames(2);
    EXPECT_NE(text(instruction).find("hold a finger low on the LEFT"), std::string::npos);
    EXPECT_EQ(text(accept), "hold here");
    EXPECT_EQ(start_hint_frame(), 0);
}

TEST_F(Prompts, TheHintPagesNameTheInputInUse) {
    h().start_level(1);
    frames(3);
    const char* title = "Game_room/GameInterface/HintInterface/PageTitle";
    const char* words = "Game_room/GameInterface/HintInterface/PageWords";
    const auto& steer = blindspot::hint_page_words::page(0);
    EXPECT_EQ(text(title), steer.title.touch);
    EXPECT_EQ(text(words), steer.words.touch);
    tap(Source::key, "left");
    EXPECT_EQ(text(title), steer.title.keys);
    EXPECT_EQ(text(words), steer.words.keys);
    tap(Source::pad, "dpleft");
    EXPECT_EQ(text(title), steer.title.pad);
    EXPECT_EQ(text(words), steer.words.pad);
    // If two inputs shared the same words, the matches above would also pass for a label that
    // never changed.
    EXPECT_NE(steer.words.keys, steer.words.touch);
    EXPECT_NE(steer.words.pad, steer.words.keys);

    touch_at({600.0f, 20.0f});
    frames(2);
    EXPECT_EQ(text(title), steer.title.touch) << "a touch brings the touch words back";
}

TEST_F(Prompts, TheHowToPlayPageNamesTheInputInUse) {
    open_room(h().g().rooms().LevelSelection_room);
    h().tap("story_button");
    h().tap("detail_button");
    frames(2);
    const char* page = "LevelSelection_room/DetailInterface/Page";
    EXPECT_NE(text(page).find("Stealth button:"), std::string::npos);
    tap(Source::key, "left");
    EXPECT_NE(text(page).find("Space or E: stealth"), std::string::npos) << text(page);
    tap(Source::pad, "dpleft");
    EXPECT_NE(text(page).find("X: stealth"), std::string::npos) << text(page);
}

}  // namespace
