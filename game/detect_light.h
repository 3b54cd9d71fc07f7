#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace engine {
class SensorArea;
class Sprite;
}  // namespace engine

namespace blindspot {

using engine::Vec2;

// The record of one light. LightClass picks which one of the five variants is filled;
// the others stay empty. Times in seconds, positions in world units, angles in radians.

struct NormalRedLight {
    engine::SensorArea* LightObject = nullptr;
    bool OnLight = false;
};

struct MovingRedLight {
    engine::SensorArea* LightObject = nullptr;
    bool OnLight = false;
    Vec2 StartPosition{};
    std::vector<Vec2> Position;       // the waypoints, in order
    std::vector<double> MovingTime;   // when the run to waypoint j starts, in the cycle
    std::vector<double> SuspendTime;  // when it ends; the last entry is the cycle length
};

struct InteractionRedLight {
    engine::Sprite* LightSprite = nullptr;
    engine::Sprite* AlertSprite = nullptr;
    bool OnLight = false;
    double InteractionTime = 0.0;  // since the current cycle was triggered; 0 while idle
    double AlertTimeStart = 0.0;
    double AlertTimeEnd = 0.0;
    double InteractionEndTime = 0.0;
    double InteractionBufferTime = 0.0;
    engine::SensorArea* LightObject = nullptr;
};

struct ContinuousRotatingRedLight {
    engine::SensorArea* LightObject = nullptr;
    bool OnLight = false;
    double InitialRotate = 0.0;
    bool ClockWise = false;
    double Duration = 0.0;  // one full turn
};

struct CustomRotatingRedLight {
    engine::SensorArea* LightObject = nullptr;
    bool OnLight = false;
    double InitDirection = 0.0;
    std::vector<double> Direction;    // the headings to turn to, in order
    std::vector<double> RotateTime;   // when the turn to heading j starts, in the cycle
    std::vector<double> SuspendTime;  // when it ends; the last entry is the cycle length
};

struct DetectLight {
    static constexpr int StaticLight = 0;
    static constexpr int MovingLight = 1;
    static constexpr int InteractionLight = 2;
    static constexpr int RotatingLight = 3;
    static constexpr int CustomRotatingLight = 4;

    int LightClass = StaticLight;
    NormalRedLight RedLight1;
    MovingRedLight RedLight2;
    InteractionRedLight RedLight3;
    ContinuousRotatingRedLight RedLight4;
    CustomRotatingRedLight RedLight5;

    // The filled variant's fields.
    bool on_light() const;
    engine::SensorArea* light_object() const;
};

// Time within a cycle of `length` seconds: clock − ⌊clock / length⌋ × length.
double cycle_time(double clock, double length);

// Where a light stands in its timetable at level clock `clock`. Run (or turn) j takes it
// to its target j between begins[j] and ends[j] of every cycle, which lasts ends[n − 1].
struct TimetablePlace {
    int run = -1;         // the run under way, or -1 between runs
    double ratio = 0.0;   // how far through that run
    int last_ended = -1;  // between runs: the last one ended in this cycle, or -1 before the first
};
TimetablePlace timetable_place(const std::vector<double>& begins, const std::vector<double>& ends, double clock);

// How far a continuously rotating light is through its turn of `duration` seconds, 0 to 1.
double turn_fraction(double clock, double duration);

// A light's place and heading, in world units and radians.
struct LightPose {
    Vec2 position{};
    float rotation = 0.0f;
};

// Where a light stands and how it is turned at level clock `clock`, from its record and
// the pose it was built with: every kind but the interaction light follows the clock alone.
// `in_motion` tells whether a run or a turn is under way. Between them the game leaves a
// light where its last frame in motion put it, which the pose rounds to where that run or
// turn ends.
LightPose light_pose(const DetectLight& light, LightPose built, double clock, bool& in_motion);
LightPose light_pose(const DetectLight& light, LightPose built, double clock);

// One light's animation step at level clock `clock` (already advanced by `delta`).
// Positions and turns follow the clock; only an interaction cycle advances by `delta`.
void animate_detect_light(DetectLight& light, double clock, double delta, std::int64_t player_status);

// The catch condition of the detection sweep.
bool detect_light_catches(const DetectLight& light, std::int64_t player_status);

}  // namespace blindspot
