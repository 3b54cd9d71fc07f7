#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "drive/harness.h"
#include "engine/physics_bodies.h"
#include "game/game_room.h"
#include "game/level_catalogue.h"
#include "game/maze_geometry.h"

namespace blindspot::testing {

// The centre of cell (c, r), in level coordinates.
inline Vec2 cell(int c, int r) { return maze::cell_centre(c, r); }
inline Vec2 world(Vec2 level_point) { return level_point + game_room::kLevelOrigin; }

// Level 1's maze without hint spots, with the given lights: small test levels for every
// kind of light, built through the same builders as the catalogue.
inline LevelDescription maze_with(std::vector<LightDescription> lights) {
    LevelDescription d = *level_description(1);
    d.Hints.clear();
    d.Lights = std::move(lights);
    return d;
}

// A level played headless through the real game.
class GameRoomTest : public ::testing::Test {
protected:
    // One idle frame, as before any touch: a transition asked for by hand needs it.
    void SetUp() override { h.frames(1); }

    GlobalVariableScope& g() { return h.g(); }
    game_room& room() { return *h.node("Game_room").behaviour_as<game_room>(); }
    engine::RigidBody& agent() { return *room().PlayerNode; }

    // Level 1 once accomplished: no hint spots, so play begins at once.
    void start_plain_level_1() {
        g().GameLevelUnlock[0] = 2;
        h.start_level(1);
    }
    // Builds `d` in place of the running level, as a restart would, and runs the frame
    // in which the agent's body puts itself at the spawn.
    void build(const LevelDescription& d) {
        level_ = d;
        room().level_initialize_with(&level_);
        h.frames(1);
    }
    // The sensors see the agent there from the next physics step.
    void put_agent(Vec2 level_point) { agent().set_position(world(level_point)); }
    void run_clock_to(double t) {
        while (g().PlayerConsumedTime < t - 1e-9) h.frames(1);
    }
    DetectLight& light(std::size_t i) { return room().DetectLightArray.at(i); }
    template <class T = engine::Node>
    std::vector<T*> level_objects(std::string_view name) {
        std::vector<T*> out;
        for (const auto& child : room().LevelNode->children()) {
            if (child->name() == name) out.push_back(dynamic_cast<T*>(child.get()));
        }
        return out;
    }

    Harness h;

private:
    LevelDescription level_;
};

}  // namespace blindspot::testing
