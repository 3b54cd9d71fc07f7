#include <gtest/gtest.h>

#include "shell/menu_support.h"
#include "shell/slide_button.h"

using namespace blindspot::testing;

namespace {

// Opens on the start screen with the notice up, in a directory that outlives the harness.
class StartRoom : public ::testing::Test {
protected:
    StartRoom() { write_settings(dir); }

    float notice_y(Harness& h) { return h.node("Start_room/GamePrivacy").position().y; }
    // Holds a finger at a view point until consent is given, or `limit` frames pass.
    int hold_until_consent(Harness& h, engine::Vec2 view, int limit = 400) {
        h.press(view);
        for (int frame = 1; frame <= limit; ++frame) {
            h.frames(1);
            if (h.g().GamePrivacyShown) return frame;
        }
        return -1;
    }

    // Holds the lower middle until the notice stands at its end, and lets go.
    void read_to_the_end(Harness& h) {
        h.press({600.0f, 500.0f});
        h.frames(140);
        h.release();
        h.frames(1);
        ASSERT_EQ(notice_y(h), -2430.0f);
    }

    TempDir dir;
};

}  // namespace

TEST_F(StartRoom, TheHintBlinksOnceASecond) {
    Harness h(dir.path());
    ASSERT_EQ(shown_room_name(h), "Start_room");
    const auto& hint = h.node("Start_room/StartHint");
    // With 1/8 s frames: full at the start, gone at 0.5 s, full again at 1.0 s; the frame
    // that passes 1.0 s starts the next cycle from 0.
    const float expected[] = {0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 0.75f};
    for (float opacity : expected) {
        h.frames(1, 0.125);
        EXPECT_FLOAT_EQ(hint.opacity(), opacity);
    }
}

TEST_F(StartRoom, ATapBeforeConsentDoesNothingAtAll) {
    Harness h(dir.path());
    const auto progress = dir.read("GameData.data");
    h.tap("press_area");
    h.frames(5);
    EXPECT_FALSE(h.g().RoomIsSwap);
    EXPECT_FALSE(click(h).is_playing());
    EXPECT_EQ(dir.read("GameData.data"), progress);
    EXPECT_EQ(shown_room_name(h), "Start_room");
}

TEST_F(StartRoom, AHeldFingerScrollsTheNoticeByItsHeightOnTheScreen) {
    struct Case {
        engine::Vec2 view;
        float after_ten_frames;
    };
    // The view's centre row is y 270; the outer quarters (135 from it) scroll twice as fast.
    const Case cases[] = {
        {{300.0f, 500.0f}, -180.0f},  // lower quarter: towards the end, fast
        {{900.0f, 350.0f}, -90.0f},   // lower half near the middle: slow
        {{300.0f, 405.0f}, -180.0f},  // exactly 135 below the middle counts as fast
        {{600.0f, 270.0f}, 90.0f},    // the middle row belongs to the upper half
        {{600.0f, 200.0f}, 90.0f},    // upper half near the middle: back, slow
        {{600.0f, 20.0f}, 180.0f},    // upper quarter: back, fast
    };
    for (const Case& c : cases) {
        Harness h(dir.path());
        h.press(c.view);
        h.frames(10);
        EXPECT_NEAR(notice_y(h), c.after_ten_frames, 1e-3) << c.view.x << "," << c.view.y;
        EXPECT_FALSE(h.g().GamePrivacyShown);
        h.release();
        h.frames(3);
        EXPECT_NEAR(notice_y(h), c.after_ten_frames, 1e-3) << "a lifted finger stops the notice";
    }
}

TEST_F(StartRoom, TheNoticeGoesBackNoFurtherThan2430) {
    Harness h(dir.path());
    h.press({600.0f, 20.0f});
    h.frames(200);
    EXPECT_EQ(notice_y(h), 2430.0f);
    EXPECT_FALSE(h.g().GamePrivacyShown);
}

TEST_F(StartRoom, AFingerHeldToTheEndAnswersNothingUntilItPressesAgain) {
    struct Case {
        engine::Vec2 view;
        int frames_to_end;
    };
    const Case cases[] = {
        {{300.0f, 500.0f}, 135},  // 2430 units at 1080 per second
        {{300.0f, 400.0f}, 270},  // in the answer band but near the middle: 540 per second
        {{900.0f, 500.0f}, 135},  // the quit zone
    };
    for (const Case& c : cases) {
        TempDir run_dir;
        write_settings(run_dir);
        Harness h(run_dir.path());
        EXPECT_EQ(hold_until_consent(h, c.view, c.frames_to_end + 120), -1) << "the held finger answered";
        EXPECT_EQ(notice_y(h), -2430.0f) << "it scrolled to the end";
        EXPECT_TRUE(shown(h, "Start_room/GamePrivacy"));
        EXPECT_FALSE(h.engine().quit_requested());
        h.release();
        h.frames(1);
        EXPECT_FALSE(h.g().GamePrivacyShown) << "nor does letting go";
    }
}

TEST_F(StartRoom, APressBegunAtTheEndInTheLowerLeftAccepts) {
    Harness h(dir.path());
    read_to_the_end(h);
    const auto progress = dir.read("GameData.data");
    EXPECT_EQ(hold_until_consent(h, {300.0f, 500.0f}), 1) << "in the first frame of the press";
    EXPECT_FALSE(shown(h, "Start_room/GamePrivacy"));
    EXPECT_FALSE(running(h, "Start_room/GamePrivacy"));
    EXPECT_EQ(dir.read("GameData.data"), progress) << "consent is saved by the tap, not here";
    EXPECT_FALSE(h.g().RoomIsSwap) << "the finger that accepted started nothing";

    h.release();
    h.frames(1);
    h.tap("press_area");
    EXPECT_TRUE(h.g().RoomIsSwap);
    EXPECT_EQ(h.g().RoomSwapDestination, h.g().rooms().Lobby_room);
    EXPECT_TRUE(click(h).is_playing());
    EXPECT_EQ(dir.read("GameData.data").at(409), 1);
}

TEST_F(StartRoom, APressBegunAtTheEndInTheLowerRightQuitsWithoutSaving) {
    Harness h(dir.path());
    read_to_the_end(h);
    const auto settings = dir.read("Settings.data");
    const auto progress = dir.read("GameData.data");
    h.press({900.0f, 500.0f});
    h.frames(1);
    EXPECT_TRUE(h.engine().quit_requested());
    EXPECT_FALSE(h.g().GamePrivacyShown);
    EXPECT_EQ(dir.read("Settings.data"), settings);
    EXPECT_EQ(dir.read("GameData.data"), progress);
}

TEST_F(StartRoom, LetGoWithTheAnswersPartlyShownTheNoticeGlidesToItsEnd) {
    Harness h(dir.path());
    h.press({600.0f, 500.0f});
    for (int i = 0; i < 300 && notice_y(h) > blindspot::slide_button::kAnswersShowY - 20.0f; ++i) h.frames(1);
    h.release();
    h.frames(60);
    EXPECT_EQ(notice_y(h), -2430.0f);
    EXPECT_FALSE(h.g().GamePrivacyShown);

    // Earlier on, the notice stays where it was let go.
    h.press({600.0f, 20.0f});
    h.frames(60);
    h.release();
    const float left_at = notice_y(h);
    h.frames(60);
    EXPECT_EQ(notice_y(h), left_at);
}

TEST_F(StartRoom, AFingerSlidOnIntoTheQuitZoneAfterAcceptingDoesNotQuit) {
    Harness h(dir.path());
    read_to_the_end(h);
    ASSERT_GT(hold_until_consent(h, {300.0f, 500.0f}), 0);
    h.move({900.0f, 500.0f});
    h.frames(10);
    EXPECT_FALSE(h.engine().quit_requested());
}

TEST_F(StartRoom, ConsentThatWasNeverSavedIsAskedForAgainFromTheTop) {
    {
        Harness h(dir.path());
        read_to_the_end(h);
        ASSERT_GT(hold_until_consent(h, {300.0f, 500.0f}), 0);
    }
    Harness h(dir.path());
    EXPECT_FALSE(h.g().GamePrivacyShown);
    EXPECT_TRUE(shown(h, "Start_room/GamePrivacy"));
    EXPECT_EQ(notice_y(h), 0.0f);
}
