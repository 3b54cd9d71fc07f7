/*
 * Checks that the hash of a running game's state repeats for equal input and moves when a piece of
 * that state moves. A harness is first driven a second into level 1, so that the agent's body and
 * the lights exist and hold live values. Then one value at a time is changed in place, and the
 * hash is compared with the one taken just before. Only the text form is compared with a
 * written-out value; the hash of a game is compared only with other hashes of the same run.
 */
#include "drive/state_hash.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <type_traits>

#include "drive/harness.h"
#include "drive/state_fields.h"
#include "engine/physics_bodies.h"
#include "game/game_room.h"

namespace blindspot {
namespace {

// Level 1 a second into play, the agent walking down from the spawn.
void play_a_second(Harness& h) {
    h.g().GameLevelUnlock[0] = 2;  // no hint pages: the level plays on
    h.start_level(1);
    h.press(h.target_centre("moving_button") + engine::Vec2{0.0f, 50.0f});
    h.frames(60);
}

// Needs the room and its behaviour to exist, as the result is dereferenced at once.
game_room& room(Harness& h) { return *h.node("Game_room").behaviour_as<game_room>(); }

TEST(StateHash, IsTheSameForTheSameInputAndShownAsSixteenHexDigits) {
    Harness a;
    Harness b;
    play_a_second(a);
    play_a_second(b);
    EXPECT_EQ(state_hash(a.g()), state_hash(b.g()));
    EXPECT_TRUE(std::regex_match(hash_text(state_hash(a.g())), std::regex("[0-9a-f]{16}")));
    EXPECT_EQ(hash_text(0xabc), "0000000000000abc");
    // One harness goes a single frame further, and that alone must tell the two hashes apart.
    a.frames(1);
    EXPECT_NE(state_hash(a.g()), state_hash(b.g()));
}

// Each field of the game state is part of the hash, whatever its type.
TEST(StateHash, ChangesWithEveryFieldOfTheGameState) {
    Harness h;
    play_a_second(h);
    // Each field comes by reference, so it can be changed in place, hashed and put back before the
    // next one.
    visit_state_fields(h.g(), [&h](const char* name, auto& field) {
        using T = std::decay_t<decltype(field)>;
        const std::uint64_t before = state_hash(h.g());
        const T kept = field;
        if constexpr (std::is_same_v<T, bool>) {
            field = !field;
        } else if constexpr (std::is_pointer_v<T>) {
            // Swapping between two rooms gives a different pointer whichever one the field held,
            // null included.
            field = field == h.g().rooms().Lobby_room ? h.g().rooms().Start_room : h.g().rooms().Lobby_room;
        } else if constexpr (std::is_same_v<T, Vec2>) {
            field.y += 1.0f;
        } else if constexpr (std::is_arithmetic_v<T>) {
            field += 1;
        } else {
            // Whatever is left must be a container with at least one element, as back() on an
            // empty one is undefined.
            field.back() += 1;
        }
        EXPECT_NE(state_hash(h.g()), before) << name;
        field = kept;
        EXPECT_EQ(state_hash(h.g()), before) << name;
    });
}

TEST(StateHash, ChangesWithTheAgentBodyAndEachLight) {
    Harness h;
    play_a_second(h);
    auto& body = *room(h).PlayerNode;
    DetectLight& light = room(h).DetectLightArray.at(0);
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"agent position", [&] { body.set_position(body.position() + Vec2{0.0f, 1.0f}); }},
        {"agent velocity", [&] { body.set_velocity(body.velocity() + Vec2{5.0f, 0.0f}); }},
        {"agent rotation", [&] { body.set_rotation(body.rotation() + 0.5f); }},
        {"light OnLight", [&] { light.RedLight2.OnLight = !light.RedLight2.OnLight; }},
        {"light InteractionTime", [&] { light.RedLight3.InteractionTime += 0.25; }},
        {"light position", [&] { light.light_object()->set_position(light.light_object()->position() + Vec2{1.0f, 0.0f}); }},
        {"light rotation", [&] { light.light_object()->set_rotation(light.light_object()->rotation() + 0.1f); }},
        // Last: the moving light's OnLight above counts only while it is a moving light.
        {"light kind", [&] { light.LightClass = DetectLight::StaticLight; }},
    };
    for (const Case& c : cases) {
        // Taken afresh for each case, since no change is undone and each starts from what the
        // earlier ones left.
        const std::uint64_t before = state_hash(h.g());
        c.change();
        EXPECT_NE(state_hash(h.g()), before) << c.what;
    }
}

}  // namespace
}  // namespace blindspot
