/*
 * Answers whether a circle would be lit by a light standing at a given pose, without moving the
 * light in the game. The circle's centre is first brought into the light's own frame, where the
 * shapes stay fixed, and is then tested against beam sectors for the two rotating classes or
 * against the sensor's circles and rectangles for the rest. A light's reach gives a cheap bound
 * for passing over distant points.
 */
#include "bot/light_forecast.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics_bodies.h"

namespace blindspot::bot {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegree = kPi / 180.0f;

// The beams as the game builds them: each fan runs from `first` to `last` degrees about
// the light's heading, out to `length`.
constexpr float kBeamLength = 300.0f;
constexpr float kFourBeamFirst = -14.0f;
constexpr float kFourBeamLast = 15.0f;
constexpr float kOneBeamFirst = -29.0f;
constexpr float kOneBeamLast = 30.0f;

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Vec2 rotate(Vec2 v, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Angle from `from` forward to `to`, in [0, 2π).
float turn_between(float from, float to) {
    // fmod keeps the sign of the difference, hence the added turn: from 350° to 10° it gives
    // -340°, which becomes 20°.
    float d = std::fmod(to - from, 2.0f * kPi);
    if (d < 0.0f) d += 2.0f * kPi;
    return d;
}

// `local` is in the light's frame with the apex at the origin. The angles are in radians and may
// lie below -π, since only turns between them are used.
bool sector_covers(Vec2 local, float radius, float first, float last) {
    const float distance = local.length();
    if (distance > kBeamLength + radius) return false;
    // The circle holds the apex, so its direction no longer matters.
    if (distance <= radius) return true;
    const float angle = std::atan2(local.y, local.x);
    const float from_first = turn_between(first, angle);
    if (from_first <= last - first) return true;
    // Outside the fan: the nearer of its two edges decides.
    const float past_last = from_first - (last - first);
    const float before_first = 2.0f * kPi - from_first;
    const float off = std::min(past_last, before_first);
    // The distance to an edge's line is distance × sin(off): at distance 100 with radius 10, 5°
    // off gives 8.7 and is covered, 6° gives 10.5 and is not. From 90° on, the apex is the edge's
    // nearest point, and that case was settled above.
    return off < kPi / 2.0f && distance * std::sin(off) < radius;
}

}  // namespace

bool light_covers(const DetectLight& light, Pose pose, Vec2 centre, float radius) {
    // Undoes the light's position first and its rotation second; the other order would turn the
    // point about the wrong centre.
    const Vec2 local = rotate(centre - pose.position, -pose.rotation);
    if (light.LightClass == DetectLight::RotatingLight) {
        for (int beam = 0; beam < 4; ++beam) {
            // Axes at 0°, -90°, -180° and -270°, so the last fan runs from -284° to -255°.
            const float axis = -90.0f * static_cast<float>(beam);
            if (sector_covers(local, radius, (axis + kFourBeamFirst) * kDegree, (axis + kFourBeamLast) * kDegree)) {
                return true;
            }
        }
        return false;
    }
    if (light.LightClass == DetectLight::CustomRotatingLight) {
        return sector_covers(local, radius, kOneBeamFirst * kDegree, kOneBeamLast * kDegree);
    }
    const engine::SensorArea* area = light.light_object();
    if (!area) return false;
    for (const engine::SensorShape& shape : area->shapes()) {
        const Vec2 d = local - shape.centre;
        if (shape.kind == engine::SensorShape::Kind::circle) {
            if (d.length() < shape.radius + radius) return true;
        } else if (shape.kind == engine::SensorShape::Kind::rect) {
            // The gap from the circle's centre to the nearest side, 0 between the sides. For a 40
            // by 20 rectangle and an offset of (25, 13) the gaps are 5 and 3: radius 6 overlaps,
            // as 34 < 36, and radius 5 does not.
            const float dx = std::max(std::abs(d.x) - shape.size.x / 2.0f, 0.0f);
            const float dy = std::max(std::abs(d.y) - shape.size.y / 2.0f, 0.0f);
            if (dx * dx + dy * dy < radius * radius) return true;
        }
    }
    return false;
}

float light_reach(const DetectLight& light) {
    if (light.LightClass == DetectLight::RotatingLight || light.LightClass == DetectLight::CustomRotatingLight) {
        return kBeamLength;
    }
    float reach = 0.0f;
    if (const engine::SensorArea* area = light.light_object()) {
        for (const engine::SensorShape& shape : area->shapes()) {
            // Half the diagonal bounds a rectangle however the light is turned: 60 by 80 centred
            // 10 away reaches 50 + 10 = 60. The tested circle's own radius is not included, so a
            // caller has to add it.
            const float extent = shape.kind == engine::SensorShape::Kind::circle
                                     ? shape.radius
                                     : 0.5f * std::sqrt(dot(shape.size, shape.size));
            reach = std::max(reach, shape.centre.length() + extent);
        }
    }
    return reach;
}

const char* light_kind_name(int light_class) {
    switch (light_class) {
        case DetectLight::StaticLight: return "static";
        case DetectLight::MovingLight: return "moving";
        case DetectLight::InteractionLight: return "interaction";
        case DetectLight::RotatingLight: return "rotating";
        case DetectLight::CustomRotatingLight: return "custom_rotating";
        default: return "unknown";
    }
}

}  // namespace blindspot::bot
