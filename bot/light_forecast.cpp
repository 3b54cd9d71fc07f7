#include "bot/light_forecast.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/physics_bodies.h"
#include "game/mix_with_ratio.h"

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

// A timetable of runs (or turns) from `start` through `targets`: run j goes from the
// previous target to target j between begins[j] and ends[j]. Between runs the light stays
// where the last one left it, which before the first run of a later cycle is the end of
// the cycle before.
template <class Value, class Mix>
Value along_timetable(Value start, const std::vector<Value>& targets, const std::vector<double>& begins,
                      const std::vector<double>& ends, double clock, Mix mix) {
    const std::size_t n = std::min({targets.size(), begins.size(), ends.size()});
    if (n == 0) return start;
    const double length = ends[n - 1];
    const double t = cycle_time(clock, length);
    Value resting = clock < length ? start : targets[n - 1];
    for (std::size_t j = 0; j < n; ++j) {
        if (t < begins[j]) return resting;
        if (t < ends[j]) return mix(j == 0 ? start : targets[j - 1], targets[j], (t - begins[j]) / (ends[j] - begins[j]));
        resting = targets[j];
    }
    return resting;
}

// Angle from `from` forward to `to`, in [0, 2π).
float turn_between(float from, float to) {
    float d = std::fmod(to - from, 2.0f * kPi);
    if (d < 0.0f) d += 2.0f * kPi;
    return d;
}

bool sector_covers(Vec2 local, float radius, float first, float last) {
    const float distance = local.length();
    if (distance > kBeamLength + radius) return false;
    if (distance <= radius) return true;
    const float angle = std::atan2(local.y, local.x);
    const float from_first = turn_between(first, angle);
    if (from_first <= last - first) return true;
    // Outside the fan: the nearer of its two edges decides.
    const float past_last = from_first - (last - first);
    const float before_first = 2.0f * kPi - from_first;
    const float off = std::min(past_last, before_first);
    return off < kPi / 2.0f && distance * std::sin(off) < radius;
}

}  // namespace

Pose light_pose(const DetectLight& light, Pose built, double clock) {
    Pose pose = built;
    switch (light.LightClass) {
        case DetectLight::MovingLight: {
            const MovingRedLight& m = light.RedLight2;
            pose.position = along_timetable(m.StartPosition, m.Position, m.MovingTime, m.SuspendTime, clock,
                                            position_mix_with_ratio);
            break;
        }
        case DetectLight::RotatingLight: {
            const ContinuousRotatingRedLight& r = light.RedLight4;
            const double turned = cycle_time(clock, r.Duration) / r.Duration * 2.0 * std::numbers::pi;
            pose.rotation = static_cast<float>(r.ClockWise ? r.InitialRotate + turned : r.InitialRotate - turned);
            break;
        }
        case DetectLight::CustomRotatingLight: {
            const CustomRotatingRedLight& c = light.RedLight5;
            pose.rotation = static_cast<float>(
                along_timetable(c.InitDirection, c.Direction, c.RotateTime, c.SuspendTime, clock, rotate_mix_with_ratio));
            break;
        }
        default: break;
    }
    return pose;
}

bool light_covers(const DetectLight& light, Pose pose, Vec2 centre, float radius) {
    const Vec2 local = rotate(centre - pose.position, -pose.rotation);
    if (light.LightClass == DetectLight::RotatingLight) {
        for (int beam = 0; beam < 4; ++beam) {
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
