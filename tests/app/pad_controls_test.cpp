/*
 * Feeds gamepad states into a running game and checks the flags and nodes they change. Each
 * simulated frame first hands the state to PadControls and then runs the engine once, so a button
 * stays held for as long as its state is repeated. Repeated presses of one button are parted by a
 * frame with an empty state, which lets go of it.
 */
#include <gtest/gtest.h>

#include "app/harness.h"
#include "app/pad_controls.h"

using blindspot::Harness;
using blindspot::PadControls;
using engine::PadState;

namespace {

struct PadFixture : ::testing::Test {
    Harness h;
    PadControls pad;
    void frames(int n, const PadState& state) {
        for (int i = 0; i < n; ++i) {
            pad.apply(h.engine(), state);
            h.frames(1);
        }
    }
    // Takes a pointer to member, so pressing(&PadState::pause) is a default state with pause set.
    PadState pressing(bool PadState::*button) {
        PadState state;
        state.*button = true;
        return state;
    }
};

}  // namespace

TEST_F(PadFixture, KeysPlayTheGameRoomThroughItsOwnButtons) {
    h.start_level(1);
    h.frames(2);
    ASSERT_TRUE(h.g().LevelPaused) << "level 1 opens its first hint at the spawn";
    frames(1, pressing(&PadState::confirm));
    frames(1, {});
    EXPECT_FALSE(h.g().LevelPaused) << "confirm closed the hint";

    // Taken once the hint is closed; y grows downwards, so the walk must add more than 50 units to
    // it.
    const engine::Vec2 start = h.node("Game_room/Player").position();
    PadState down;
    down.stick = {0, 1};
    frames(60, down);
    EXPECT_TRUE(h.g().PlayerMoving);
    EXPECT_FALSE(h.g().PlayerDashing);
    EXPECT_GT(h.node("Game_room/Player").position().y, start.y + 50.0f);
    frames(2, {});
    EXPECT_FALSE(h.g().PlayerMoving);

    frames(1, pressing(&PadState::pause));
    frames(1, {});
    EXPECT_TRUE(h.g().LevelPaused);
    frames(1, pressing(&PadState::pause));
    frames(1, {});
    EXPECT_FALSE(h.g().LevelPaused) << "pause again resumes";

    frames(1, pressing(&PadState::stealth));
    EXPECT_EQ(h.g().PlayerStatus, blindspot::GlobalVariableScope::PlayerStatusEnterStealth);
}

TEST_F(PadFixture, HoldingConfirmOnThePrivacyNoticeAcceptsIt) {
    h.g().request_room_swap(h.g().rooms().Splash_room, h.g().rooms().Start_room);
    h.frames(40);
    frames(60, pressing(&PadState::confirm));
    frames(1, {});
    EXPECT_FALSE(h.g().GamePrivacyShown) << "half way through the notice";
    frames(400, pressing(&PadState::confirm));
    EXPECT_TRUE(h.g().GamePrivacyShown) << "letting go half way and holding again goes on";
    frames(1, {});
    // The empty frame before this ends the long hold, so confirm arrives as a new press.
    frames(1, pressing(&PadState::confirm));
    frames(40, {});
    EXPECT_TRUE(h.g().rooms().Lobby_room->self_visible());
}
