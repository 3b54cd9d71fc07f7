#pragma once

#include <gtest/gtest.h>

#include <string>

#include "drive/harness.h"
#include "engine/physics_bodies.h"
#include "engine/sprite.h"

namespace blindspot::testing {

// Level 1 driven through the real game. Most tests play it as accomplished once, so that
// no hint page interrupts them; the hint tests ask for the first play.
class LevelOne : public ::testing::Test {
protected:
    static constexpr double kFrame = Harness::kFrame;
    // Spawn of level 1: cell (0, 0), facing down the open passage into cell (0, 1).
    static constexpr engine::Vec2 kSpawn{-360.0f, -30.0f};

    void start(bool first_play = false) {
        if (!first_play) g().GameLevelUnlock[0] = 2;
        h.start_level(1);
        ASSERT_FALSE(g().RoomIsSwap);
        ASSERT_TRUE(h.node("Game_room").is_running());
    }

    GlobalVariableScope& g() { return h.g(); }
    engine::RigidBody& agent() { return static_cast<engine::RigidBody&>(h.node("Game_room/Player")); }
    engine::Node& hud(const std::string& path) { return h.node("Game_room/GameInterface/" + path); }
    engine::Sprite& sprite(const std::string& path_below_root) {
        return static_cast<engine::Sprite&>(h.node(path_below_root));
    }
    int knob_frame() { return sprite("Game_room/GameInterface/Joystick/Button").frame(); }
    engine::Vec2 knob_offset() { return hud("Joystick/Button").position(); }

    engine::Vec2 joystick_centre() { return h.target_centre("moving_button"); }
    void hold_joystick(engine::Vec2 offset, int finger = 0) { h.press(joystick_centre() + offset, finger); }
    void move_joystick_finger(engine::Vec2 offset, int finger = 0) { h.move(joystick_centre() + offset, finger); }

    int trail_sprites() {
        int count = 0;
        for (const auto& child : h.node("Game_room").children()) count += child->name() == "PlayerShadow";
        return count;
    }

    Harness h;
};

}  // namespace blindspot::testing
