/*
 * Plays the game up to the moment a light catches the agent and checks what the player is then
 * shown: the marks on the light and the agent, then the failure panel, then their removal on
 * restart. Most tests share one path, in which the agent walks into a light, the level fails in
 * that frame and the panel opens in the next. The frame count after the catch therefore matters in
 * each of them. Two tests set up their own catch, one with a static and one with an interaction
 * light.
 */
#include <gtest/gtest.h>

#include <string>

#include "drive/harness.h"
#include "engine/label.h"
#include "engine/physics_bodies.h"
#include "engine/sprite.h"
#include "game/capture_highlight.h"
#include "game/game_room.h"
#include "game_room_fixture.h"
#include "player/game_player.h"
#include "ui/result_panels.h"

namespace blindspot::testing {
namespace {

using G = GlobalVariableScope;

// Level 4 played through the real game: the joystick held down and to the right walks the
// agent into a light within a few seconds.
class CaptureMoment : public ::testing::Test {
protected:
    void walk_into_a_light() {
        h.start_level(4);
        const engine::Vec2 stick = h.target_centre("moving_button");
        h.press(stick);
        h.move(stick + engine::Vec2{70.0f, 70.0f});
        // Runs single frames and stops in the very frame of the catch, so that callers can look at
        // the state before the panel opens. The bound of 600 keeps a missed light from looping for
        // ever.
        for (int i = 0; i < 600 && g().PlayerGameStatus == G::PlayerGameStatusProceeding; ++i) h.frames(1);
        // A fatal assertion leaves only this helper, not the test that called it; the caller
        // carries on and records its own failures.
        ASSERT_EQ(g().PlayerGameStatus, G::PlayerGameStatusFailed);
    }

    GlobalVariableScope& g() { return h.g(); }
    capture_highlight& highlight() { return *h.node("Game_room/CaptureHighlight").behaviour_as<capture_highlight>(); }
    level_failed_interface& failed() {
        return *h.node("Game_room/LevelFailedInterface").behaviour_as<level_failed_interface>();
    }
    engine::Node& panel() { return h.node("Game_room/LevelFailedInterface"); }
    bool shown(const std::string& path) { return h.node(path).is_shown(); }
    // Looks up the record of the light that the highlight names. With CaughtLight at -1 the cast
    // gives a huge index and at() throws, so a test has to have a catch before it calls this.
    const DetectLight& caught() {
        const auto& lights = h.node("Game_room").behaviour_as<game_room>()->DetectLightArray;
        return lights.at(std::size_t(highlight().CaughtLight));
    }

    Harness h;
};

TEST_F(CaptureMoment, MarksTheCatchingLightAndTheAgentInTheFrameOfTheCatch) {
    walk_into_a_light();
    ASSERT_GE(highlight().CaughtLight, 0);
    EXPECT_TRUE(detect_light_catches(caught(), g().PlayerStatus));
    EXPECT_EQ(highlight().CaughtLightClass, caught().LightClass);
    EXPECT_TRUE(shown("Game_room/CaptureHighlight/AgentMark"));
    const auto& outline = static_cast<engine::Sprite&>(h.node("Game_room/CaptureHighlight/LightOutline"));
    EXPECT_TRUE(outline.is_shown());
    // The cast gives null both for a missing child and for one that is not a sprite, so the
    // assertion below covers the two cases.
    const auto* picture = dynamic_cast<const engine::Sprite*>(caught().light_object()->child("LightSprite"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(outline.texture(), caught_outline_texture(picture->texture()));
    EXPECT_FALSE(shown("Game_room/LevelFailedInterface")) << "the panel opens on the next frame, as before";
}

// A catch in the frame whose player update completes a stealth entry: the sweep caught the
// agent while it was still entering, and the light is marked all the same.
TEST_F(CaptureMoment, MarksTheLightOfACatchInTheFrameThatCompletesTheStealthEntry) {
    // Static lights seen before: no page of them halts the level.
    for (int kind = 0; kind < IntroducedLights::kKinds; ++kind) g().introduced_lights().mark_seen(kind);
    h.start_level(15);
    h.frames(5);
    auto& room = *h.node("Game_room").behaviour_as<game_room>();
    // Finds the first static light by class, so that the test does not depend on the order in
    // which the level lists its lights.
    std::size_t index = 0;
    while (index < room.DetectLightArray.size() && room.DetectLightArray[index].LightClass != DetectLight::StaticLight) ++index;
    ASSERT_LT(index, room.DetectLightArray.size()) << "level 15 has a static light";
    engine::Node& light = *room.DetectLightArray[index].light_object();
    const engine::Vec2 agent = h.node("Game_room/Player").world_position();
    // A node's position is relative to its parent. The agent's world position is taken back
    // through the parent's transform, which puts the light's centre exactly on the agent.
    light.set_position(light.parent()->world_transform().inverse().apply(agent));
    auto& player = *h.node("Game_room/Player").behaviour_as<game_player>();
    g().PlayerStatus = G::PlayerStatusEnterStealth;
    // Half a frame short of the full time, so the next single frame completes the entry although
    // it begins with the agent still entering.
    player.StealthTime = game_player::kStealthTransitionTime - Harness::kFrame / 2.0;
    h.frames(1);
    ASSERT_EQ(g().PlayerGameStatus, G::PlayerGameStatusFailed);
    ASSERT_EQ(g().PlayerStatus, G::PlayerStatusStealth) << "the entry completed in the frame of the catch";
    // By now the status is full stealth, which a static light spares. Asking again at this point
    // whether the light catches the agent would find none, so the mark has to rest on the state at
    // the sweep.
    EXPECT_EQ(highlight().CaughtLight, static_cast<int>(index));
    EXPECT_EQ(highlight().CaughtLightClass, DetectLight::StaticLight);
    EXPECT_NE(h.node("Game_room/CaptureHighlight").child("LightOutline"), nullptr);
    h.frames(1);
    EXPECT_EQ(static_cast<engine::Label&>(h.node("Game_room/LevelFailedInterface/Reason")).text(),
              caught_reason_text(DetectLight::StaticLight));
}

TEST_F(CaptureMoment, ThePanelOpensInTheNextFrameAndComesInOverTheSetTime) {
    walk_into_a_light();
    // Taken in the frame of the catch and compared exactly at the end, so even one frame of
    // running clock would show.
    const double clock = g().PlayerConsumedTime;
    h.frames(1);
    ASSERT_TRUE(panel().is_running() && panel().is_shown());
    EXPECT_TRUE(g().LevelPaused);
    EXPECT_LT(panel().opacity(), 0.1f);
    EXPECT_EQ(static_cast<engine::Label&>(h.node("Game_room/LevelFailedInterface/Reason")).text(),
              caught_reason_text(caught().LightClass));

    // The cast drops a part frame. Half of this count lands midway through the fade; the full
    // count after it takes the total past the end, where the opacity must be exactly 1.
    const int come_in_frames = static_cast<int>(level_failed_interface::kComeInTime / Harness::kFrame);
    h.frames(come_in_frames / 2);
    EXPECT_GT(panel().opacity(), 0.1f);
    EXPECT_LT(panel().opacity(), 1.0f);
    h.frames(come_in_frames);
    EXPECT_EQ(panel().opacity(), 1.0f);
    EXPECT_EQ(g().PlayerConsumedTime, clock) << "the clock stands still while the panel comes in";
    EXPECT_TRUE(shown("Game_room/CaptureHighlight/AgentMark")) << "the mark stays while the panel is open";
}

TEST_F(CaptureMoment, TheBandTakesTheHalfOfTheViewTheAgentIsNotIn) {
    walk_into_a_light();
    h.frames(60);
    // Measured from the panel's own position, so that it can be compared with the backdrop's
    // position, which is relative to the panel.
    const float agent = h.node("Game_room/Player").world_position().y - panel().world_position().y;
    const float band = h.node("Game_room/LevelFailedInterface/Backdrop").position().y;
    EXPECT_EQ(failed().BandAtTop, agent > 0.0f);
    // The product is negative only if the two lie on opposite sides of the panel's centre. A zero
    // on either side fails too.
    EXPECT_LT(agent * band, 0.0f) << "agent at " << agent << ", band at " << band;
}

TEST_F(CaptureMoment, RestartingClearsTheMarks) {
    walk_into_a_light();
    // The panel opens a frame after the catch and fades in, so it needs some frames before its
    // button is tapped.
    h.frames(40);
    h.tap("Game_room/LevelFailedInterface/RestartButton");
    h.finish_room_transition();
    h.frames(1);
    EXPECT_EQ(highlight().CaughtLight, -1);
    EXPECT_FALSE(shown("Game_room/CaptureHighlight/AgentMark"));
    // The outline is absent after a restart, whereas the agent's mark still exists and is only
    // hidden; hence the two different checks.
    EXPECT_EQ(h.node("Game_room/CaptureHighlight").child("LightOutline"), nullptr);
}

// An interaction light catches at the first tick of its flash and the level halts there:
// the moment shows it lit, with its outline, not its rim round dark floor.
class InteractionCapture : public GameRoomTest {
protected:
    capture_highlight& highlight() { return *h.node("Game_room/CaptureHighlight").behaviour_as<capture_highlight>(); }
};

TEST_F(InteractionCapture, TheCatchingLightIsShownInItsFlash) {
    start_plain_level_1();
    // The four times are the start of the alert, the start and end of the flash, and the end of
    // the dark time. Standing in the light from the start, the agent is caught just after 1.0 s of
    // the cycle.
    build(maze_with({InteractionLightDescription{1, cell(1, 0), 0.5, 1.0, 1.5, 2.0}}));
    put_agent(cell(1, 0));
    for (int i = 0; i < 300 && g().PlayerGameStatus == G::PlayerGameStatusProceeding; ++i) h.frames(1);
    ASSERT_EQ(g().PlayerGameStatus, G::PlayerGameStatusFailed);
    ASSERT_EQ(highlight().CaughtLightClass, DetectLight::InteractionLight);
    const auto& picture = static_cast<const engine::Sprite&>(*light(0).light_object()->child("LightSprite"));
    // The counts add up: the checks fall 0, 1 and 61 frames after the catch, before the panel
    // opens, as it opens and well afterwards.
    for (const int later : {0, 1, 60}) {
        h.frames(later);
        // The flash itself starts from dark and is brightest midway, at 1.25 s, so full opacity at
        // its first tick has to come from the marking of the catch.
        EXPECT_EQ(picture.opacity(), 1.0f) << later << " frames on";
        EXPECT_TRUE(h.node("Game_room/CaptureHighlight/LightOutline").is_shown());
    }
    EXPECT_TRUE(g().LevelPaused);
}

}  // namespace
}  // namespace blindspot::testing
