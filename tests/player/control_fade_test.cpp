/*
 * Plays real levels through the harness and reads the opacity of the on-screen controls, which
 * turn faint while something lies beneath them. One fixture moves between four levels by the next
 * button, a restart, the level map and direct rebuilds, and checks that the stealth button answers
 * for the level now built. The other stays in level 3 and drives keys and a held finger. Opacities
 * are read after a run of about 30 frames, because the fade needs time to reach its end value.
 */
#include <gtest/gtest.h>

#include "drive/harness.h"
#include "engine/physics_bodies.h"
#include "engine/sprite.h"
#include "game/game_room.h"
#include "input/pad_controls.h"
#include "player/control_fade.h"
#include "shell/menu_support.h"

namespace blindspot::testing {
namespace {

using G = GlobalVariableScope;

// At the spawns of levels 1 and 3 nothing lies beneath the stealth button; at the spawns of
// levels 2 and 4 their lights do. The fade keeps its lights' sizes from one frame to the next, so each way
// from one level into another must give the new level's answer.
class ControlFadeAcrossLevels : public ::testing::Test {
protected:
    void SetUp() override {
        // The unlock array counts from zero, so level 4 has entry 3. The value 2 stands for a
        // level accomplished once, which keeps hint pages from interrupting the test.
        for (const int level : {1, 2, 3, 4}) g().GameLevelUnlock[static_cast<std::size_t>(level - 1)] = 2;
        for (int kind = 0; kind < IntroducedLights::kKinds; ++kind) g().introduced_lights().mark_seen(kind);
        h.frames(1);
    }
    G& g() { return h.g(); }
    float stealth_button() {
        return static_cast<engine::Sprite&>(h.node("Game_room/GameInterface/StealthButton/BaseButton")).opacity();
    }
    // The transition has to end first, then 30 frames let the fade run out. A reading taken in
    // mid-fade would match neither kFull nor kFaint.
    void settle() {
        h.finish_room_transition();
        h.frames(30);
    }
    void start(int level) {
        h.start_level(level);
        settle();
    }
    game_room& room() { return *h.node("Game_room").behaviour_as<game_room>(); }

    Harness h;
};

constexpr float kFull = 1.0f;
constexpr float kFaint = control_fade_rule::kFaint;

TEST_F(ControlFadeAcrossLevels, TheNextLevelsLightsAfterNext) {
    // Nothing stands under the stealth button at level 3's spawn; level 4 puts a light there.
    start(3);
    ASSERT_FLOAT_EQ(stealth_button(), kFull);
    ASSERT_FLOAT_EQ(stealth_button(), kFull);
    // Setting the status stands in for playing the level to its end. The frame after it lets the
    // game react before the next button is tapped.
    g().PlayerGameStatus = G::PlayerGameStatusCompleted;
    h.frames(1);
    h.tap("Game_room/LevelAccomplishInterface/NormalAccomplish/NextButton");
    settle();
    ASSERT_EQ(g().LSSLevel, 4);
    EXPECT_FLOAT_EQ(stealth_button(), kFaint);
}

TEST_F(ControlFadeAcrossLevels, TheSameLightsAfterARestart) {
    start(2);
    ASSERT_FLOAT_EQ(stealth_button(), kFaint);
    h.tap("pause_button");
    h.tap("game_restart_button");
    settle();
    EXPECT_FLOAT_EQ(stealth_button(), kFaint);
}

TEST_F(ControlFadeAcrossLevels, AnotherLevelsLightsAfterTheMapAndBack) {
    start(2);
    ASSERT_FLOAT_EQ(stealth_button(), kFaint);
    h.tap("pause_button");
    h.tap("game_node_exit_button");
    h.finish_room_transition();
    ASSERT_EQ(shown_room_name(h), "LevelSelection_room");
    start(1);
    EXPECT_FLOAT_EQ(stealth_button(), kFull);
}

TEST_F(ControlFadeAcrossLevels, TheLastOfSeveralBuildsInOneFrame) {
    start(2);
    ASSERT_FLOAT_EQ(stealth_button(), kFaint);
    // No frame runs between these builds, so the fade may answer only for the last one, level 1.
    // Both the starting level and the middle build are level 2, so sizes kept from either would
    // leave the button faint.
    for (const int level : {1, 2, 1}) {
        g().LSSLevel = level;
        room().level_initialize();
    }
    h.frames(30);
    EXPECT_FLOAT_EQ(stealth_button(), kFull);
    // Here a frame follows each build, so the fade gets to see every level on the way. The run
    // ends in level 2, the opposite answer to the loop above.
    for (const int level : {2, 1, 2}) {
        g().LSSLevel = level;
        room().level_initialize();
        h.frames(1);
    }
    h.frames(30);
    EXPECT_FLOAT_EQ(stealth_button(), kFaint);
}

// The controls step aside for keys and for the agent itself, whatever holds them.
class ControlsStepAside : public ::testing::Test {
protected:
    void SetUp() override {
        g().GameLevelUnlock[2] = 1;
        h.start_level(3);
        h.frames(30);
    }
    G& g() { return h.g(); }
    float picture(const char* control) {
        return static_cast<engine::Sprite&>(h.node(std::string("Game_room/GameInterface/") + control)).opacity();
    }

    Harness h;
    PadControls pad;
};

TEST_F(ControlsStepAside, KeysLeaveBothFaintUntilATouchOnTheField) {
    ASSERT_FLOAT_EQ(picture("StealthButton/BaseButton"), kFull);
    engine::PadInput keys;
    keys.events.push_back({engine::KeyEvent::Source::key, "right", true});
    for (int i = 0; i < 30; ++i) {
        pad.apply(h.engine(), keys);
        // The key press is sent once, and later passes apply an empty input. The agent is still
        // moving after 30 frames, so a key counts as held until its release event arrives.
        keys = {};
        h.frames(1);
    }
    EXPECT_TRUE(g().PlayerMoving) << "the keys steer through the joystick";
    EXPECT_FLOAT_EQ(picture("Joystick/Base"), kFaint) << "though it holds the joystick";
    EXPECT_FLOAT_EQ(picture("StealthButton/BaseButton"), kFaint);

    keys.events.push_back({engine::KeyEvent::Source::key, "right", false});
    pad.apply(h.engine(), keys);
    h.press({600.0f, 300.0f});
    h.frames(1);
    h.release();
    for (int i = 0; i < 30; ++i) {
        pad.apply(h.engine(), {});
        h.frames(1);
    }
    EXPECT_FLOAT_EQ(picture("StealthButton/BaseButton"), kFull) << "a touch brings them back";
}

TEST_F(ControlsStepAside, AHeldJoystickFadesOverTheAgent) {
    const engine::Vec2 joystick = h.target_centre("moving_button");
    auto& agent = h.node("Game_room/Player");
    // The view point is turned into a world point again before each frame, so the agent stays at
    // that place on the screen even if the view or the body shifts in between.
    const auto hold_agent_at = [&](engine::Vec2 view) {
        for (int i = 0; i < 30; ++i) {
            agent.set_position(h.engine().view_to_world(view));
            h.frames(1);
        }
    };
    h.press(joystick);
    hold_agent_at({600.0f, 270.0f});
    ASSERT_FLOAT_EQ(picture("Joystick/Base"), kFull) << "held, with the agent elsewhere";
    hold_agent_at(joystick);
    EXPECT_FLOAT_EQ(picture("Joystick/Base"), kFaint) << "the agent beneath a held joystick";
    h.release();
}

// Lights that stay where they were built keep their footprints; a moving one's is read
// wherever it has gone.
TEST_F(ControlFadeAcrossLevels, AMovingLightIsFollowed) {
    start(1);
    ASSERT_FLOAT_EQ(stealth_button(), kFull);
    engine::SensorArea* moving = nullptr;
    // The loop runs to the end, so with several moving lights the last one is used. The assertion
    // below stops the test if the level has none.
    for (const DetectLight& light : room().DetectLightArray) {
        if (light.LightClass == DetectLight::MovingLight) moving = light.light_object();
    }
    ASSERT_NE(moving, nullptr);
    const engine::Vec2 away = moving->world_position();
    const engine::Vec2 beneath = h.node("Game_room/GameInterface/StealthButton").world_position();
    g().LevelPaused = true;
    // A difference in world space is added to the local position, which lands beneath the button
    // as long as the light's parent is neither turned nor scaled. Both fades here must run while
    // the level is paused.
    moving->set_position(moving->position() + (beneath - away));
    h.frames(30);
    EXPECT_FLOAT_EQ(stealth_button(), kFaint);
    moving->set_position(moving->position() - (beneath - away));
    h.frames(30);
    EXPECT_FLOAT_EQ(stealth_button(), kFull);
}

}  // namespace
}  // namespace blindspot::testing
