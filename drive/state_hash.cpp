/*
 * Reduces the running game to one number for comparing runs. The state fields go in first, then
 * the agent body, then the lights of the game room, all fed into a single Fnv1a whose overloads
 * break values down to bytes. The order of the calls is part of the result, so moving, adding or
 * dropping one changes the hash of an unchanged game.
 */
#include "drive/state_hash.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "drive/state_fields.h"
#include "engine/physics_bodies.h"
#include "game/game_room.h"

namespace blindspot {
namespace {

class Fnv1a {
public:
    void add(bool v) { byte(v ? 1 : 0); }
    void add(std::int64_t v) { word(static_cast<std::uint64_t>(v), 8); }
    // Bits are hashed, not values, so 0.0 and -0.0 differ although they compare equal.
    void add(double v) { word(exact_bits<std::uint64_t>(v), 8); }
    void add(float v) { word(exact_bits<std::uint32_t>(v), 4); }
    void add(Vec2 v) {
        add(v.x);
        add(v.y);
    }
    // The length goes in first so that neighbouring texts cannot run together: "ab" then "c"
    // differs from "a" then "bc".
    void add(std::string_view text) {
        add(static_cast<std::int64_t>(text.size()));
        for (char c : text) byte(static_cast<unsigned char>(c));
    }
    // A room by its name; none as a name no object can have.
    void add(const engine::Node* node) { add(node ? std::string_view(node->name()) : std::string_view("/")); }
    template <class T, std::size_t N>
    void add(const std::array<T, N>& values) {
        for (const T& v : values) add(v);
    }

    std::uint64_t value() const { return hash_; }

private:
    // std::bit_cast, which the web build's library lacks.
    template <class Bits, class Number>
    static Bits exact_bits(Number v) {
        Bits bits;
        std::memcpy(&bits, &v, sizeof bits);
        return bits;
    }
    void byte(unsigned char b) {
        hash_ ^= b;
        hash_ *= 0x100000001b3ULL;
    }
    // Shifting takes the low byte first whatever the machine's own byte order: 0x0102 in 4 bytes
    // goes in as 02 01 00 00.
    void word(std::uint64_t bits, int bytes) {
        for (int i = 0; i < bytes; ++i) byte(static_cast<unsigned char>(bits >> (8 * i)));
    }

    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::uint64_t state_hash(const GlobalVariableScope& g) {
    Fnv1a h;
    visit_state_fields(g, [&h](const char*, const auto& value) { h.add(value); });

    const auto* body = dynamic_cast<const engine::RigidBody*>(g.rooms().Player);
    // The flag marks a missing body in the hash, where skipping it silently would leave no trace.
    // The cast also gives null when Player is not a rigid body.
    h.add(body != nullptr);
    if (body) {
        h.add(body->position());
        h.add(body->velocity());
        h.add(body->rotation());
    }

    const game_room* room = g.rooms().Game_room ? g.rooms().Game_room->behaviour_as<game_room>() : nullptr;
    const std::vector<DetectLight> none;
    const std::vector<DetectLight>& lights = room ? room->DetectLightArray : none;
    // The count separates the lights from what precedes them; without a game room or its behaviour
    // it is 0.
    h.add(static_cast<std::int64_t>(lights.size()));
    for (const DetectLight& light : lights) {
        h.add(static_cast<std::int64_t>(light.LightClass));
        h.add(light.on_light());
        h.add(light.RedLight3.InteractionTime);
        const engine::Node* sensor = light.light_object();
        h.add(sensor != nullptr);
        if (sensor) {
            h.add(sensor->world_position());
            h.add(sensor->rotation());
        }
    }
    return h.value();
}

std::string hash_text(std::uint64_t hash) {
    // Sixteen digits and the closing zero; leading zeros are kept, so the width is fixed.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace blindspot
