/*
 * Works out where a light stands, how bright it is and whether it catches the agent. Moving and
 * turning lights are computed from the level clock through a timetable of begin and end times, so
 * their pose at a given time does not depend on the frames before it. The interaction light
 * instead keeps its own running time in its record, advanced frame by frame.
 * animate_detect_light() applies the results to the scene, light_pose() gives the pose without
 * touching it, and detect_light_catches() reads the same record.
 */
#include "game/detect_light.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics_bodies.h"
#include "engine/sprite.h"
#include "game/mix_with_ratio.h"
#include "state/global_variable_scope.h"

namespace blindspot {

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;

// A timetable of runs (or turns) from `start` through `targets`. Between runs the light
// rests where the last one ended, which before the first run of a later cycle is the end
// of the cycle before.
template <class Value, class Mix>
Value along_timetable(Value start, const std::vector<Value>& targets, const std::vector<double>& begins,
                      const std::vector<double>& ends, double clock, Mix mix, bool& in_motion) {
    // Only runs with both a begin and an end count. in_motion is set to true here but never to
    // false, so the caller clears it first.
    const std::size_t n = std::min(begins.size(), ends.size());
    // A record short of targets for its timetable keeps the light where it was built.
    if (n == 0 || targets.size() < n) return start;
    const TimetablePlace place = timetable_place(begins, ends, clock);
    if (place.run >= 0) {
        in_motion = true;
        const auto j = static_cast<std::size_t>(place.run);
        // Run 0 leaves from the start in every cycle, and a later run from the target before it.
        return mix(j == 0 ? start : targets[j - 1], targets[j], place.ratio);
    }
    if (place.last_ended >= 0) return targets[static_cast<std::size_t>(place.last_ended)];
    // No run has ended in this cycle yet. With runs from 1 to 2 and from 3 to 5, clock 0.5 gives
    // the start, but clock 5.5 is 0.5 into the second cycle and gives the last target.
    return clock < ends[n - 1] ? start : targets[n - 1];
}

// The rests of a moving light before its run under way blink: a V from 1.5 down to 0.5 in
// the middle of each rest, shown capped at 1.
void blink_resting(MovingRedLight& light, double clock) {
    const std::size_t n = light.MovingTime.size();
    // Needs at least one run and an end time for each; the caller checks that the list of runs is
    // not empty.
    const double t = cycle_time(clock, light.SuspendTime[n - 1]);
    for (std::size_t j = 0; j < n; ++j) {
        const double rest_start = j == 0 ? 0.0 : light.SuspendTime[j - 1];
        const double run_start = light.MovingTime[j];
        // A light on its way keeps the opacity it has.
        if (run_start <= t && t < light.SuspendTime[j]) return;
        if (rest_start <= t && t < run_start) {
            const double middle = (rest_start + run_start) / 2.0;
            // For a rest from 2 to 4 this gives 1.5 at 2, 1.0 at 2.5, 0.5 at 3 and 1.0 at 3.5. A
            // rest of no length never passes the test above, so the divisor is above zero.
            light.LightObject->set_opacity(static_cast<float>(0.5 + std::abs(t - middle) / (middle - rest_start)));
        }
    }
}

void animate_interaction(InteractionRedLight& light, double delta, std::int64_t player_status) {
    double& t = light.InteractionTime;
    // The cycle is under way: it runs on to its end even if the agent has left the light or gone
    // into stealth.
    if (t > 0.0 && t <= light.InteractionEndTime) {
        t += delta;
        float opacity = 0.0f;
        if (t >= light.AlertTimeEnd) {
            const double half = (light.InteractionEndTime - light.AlertTimeEnd) / 2.0;
            const double into_flash = t - light.AlertTimeEnd;
            // Rises from 0 to 1 and falls back over the flash. With an alert that ends at 1.0 and
            // a flash that ends at 1.4, half is 0.2: time 1.1 gives 0.5 and time 1.2 gives 1.
            opacity = static_cast<float>((half - std::abs(into_flash - half)) / half);
        }
        if (light.LightSprite) light.LightSprite->set_opacity(opacity);
    } else if (t > light.InteractionEndTime && t <= light.InteractionBufferTime) {
        if (light.LightSprite) light.LightSprite->set_opacity(0.0f);
        // The buffer after the flash: the light is dark, and since the time is not 0 the agent
        // cannot set off a new cycle.
        t += delta;
    } else if (t == 0.0 && light.OnLight && player_status != GlobalVariableScope::PlayerStatusStealth) {
        // Time 0 means idle, and adding the first delta is what starts the cycle.
        t += delta;
    } else {
        if (light.LightSprite) light.LightSprite->set_opacity(0.0f);
        // Back to idle once the buffer is over. A new cycle can start on the next frame at the
        // earliest.
        t = 0.0;
    }
    if (light.AlertSprite) {
        // Tested on the time as just advanced, with both ends included.
        const bool alert = light.AlertTimeStart <= t && t <= light.AlertTimeEnd;
        light.AlertSprite->set_opacity(alert ? 1.0f : 0.0f);
    }
}

}  // namespace

bool DetectLight::on_light() const {
    switch (LightClass) {
        case MovingLight: return RedLight2.OnLight;
        case InteractionLight: return RedLight3.OnLight;
        case RotatingLight: return RedLight4.OnLight;
        case CustomRotatingLight: return RedLight5.OnLight;
        // An unknown class is read as a static light, here and in light_object().
        default: return RedLight1.OnLight;
    }
}

engine::SensorArea* DetectLight::light_object() const {
    switch (LightClass) {
        case MovingLight: return RedLight2.LightObject;
        case InteractionLight: return RedLight3.LightObject;
        case RotatingLight: return RedLight4.LightObject;
        case CustomRotatingLight: return RedLight5.LightObject;
        default: return RedLight1.LightObject;
    }
}

// The length must not be zero. Clock 7 in a cycle of 3 gives 1, and rounding down keeps a negative
// clock in range too: -1 gives 2.
double cycle_time(double clock, double length) { return clock - std::floor(clock / length) * length; }

TimetablePlace timetable_place(const std::vector<double>& begins, const std::vector<double>& ends, double clock) {
    TimetablePlace place;
    const std::size_t n = std::min(begins.size(), ends.size());
    if (n == 0) return place;
    const double t = cycle_time(clock, ends[n - 1]);
    for (std::size_t j = 0; j < n; ++j) {
        // The end is left out, so a run that begins just as another ends takes over at once, and a
        // run of no length never matches and never divides by zero. With runs from 1 to 2 and from
        // 3 to 5, clock 8.5 is 3.5 in the cycle: run 1, ratio 0.25.
        if (begins[j] <= t && t < ends[j]) {
            place.run = static_cast<int>(j);
            place.ratio = (t - begins[j]) / (ends[j] - begins[j]);
            return place;
        }
        if (t >= ends[j]) place.last_ended = static_cast<int>(j);
    }
    return place;
}

double turn_fraction(double clock, double duration) { return cycle_time(clock, duration) / duration; }

LightPose light_pose(const DetectLight& light, LightPose built, double clock, bool& in_motion) {
    LightPose pose = built;
    // Cleared first because the timetable only ever sets it. A static or interaction light leaves
    // the switch with it false and with the pose it was built with.
    in_motion = false;
    switch (light.LightClass) {
        case DetectLight::MovingLight: {
            const MovingRedLight& m = light.RedLight2;
            pose.position = along_timetable(m.StartPosition, m.Position, m.MovingTime, m.SuspendTime, clock,
                                            position_mix_with_ratio, in_motion);
            break;
        }
        case DetectLight::RotatingLight: {
            const ContinuousRotatingRedLight& r = light.RedLight4;
            // With a duration of 4, clock 5 is a quarter of the way through its second turn.
            const double turned = turn_fraction(clock, r.Duration) * kTurn;
            pose.rotation = static_cast<float>(r.ClockWise ? r.InitialRotate + turned : r.InitialRotate - turned);
            // This kind has no rests, so its heading is applied on every frame.
            in_motion = true;
            break;
        }
        case DetectLight::CustomRotatingLight: {
            const CustomRotatingRedLight& c = light.RedLight5;
            const double heading = along_timetable(c.InitDirection, c.Direction, c.RotateTime, c.SuspendTime, clock,
                                                   rotate_mix_with_ratio, in_motion);
            pose.rotation = static_cast<float>(heading);
            break;
        }
        default: break;
    }
    return pose;
}

LightPose light_pose(const DetectLight& light, LightPose built, double clock) {
    bool in_motion = false;
    return light_pose(light, built, clock, in_motion);
}

void animate_detect_light(DetectLight& light, double clock, double delta, std::int64_t player_status) {
    // Handled before the check of the light object, since this kind changes only the opacity of
    // its sprites.
    if (light.LightClass == DetectLight::InteractionLight) {
        animate_interaction(light.RedLight3, delta, player_status);
        return;
    }
    engine::SensorArea* object = light.light_object();
    if (!object) return;
    const bool moving = light.LightClass == DetectLight::MovingLight;
    // blink_resting() reads the last entry of the timetable, so an empty one must not reach it.
    if (moving && !light.RedLight2.MovingTime.empty()) blink_resting(light.RedLight2, clock);
    // At rest a light keeps the pose its last frame in motion gave it.
    bool in_motion = false;
    // An empty built pose will do: the result is used only in motion, and then the field applied
    // below has been worked out from the record.
    const LightPose pose = light_pose(light, {}, clock, in_motion);
    if (!in_motion) return;
    if (moving) {
        object->set_position(pose.position);
    } else {
        object->set_rotation(pose.rotation);
    }
}

bool detect_light_catches(const DetectLight& light, std::int64_t player_status) {
    if (player_status == GlobalVariableScope::PlayerStatusStealth || !light.on_light()) return false;
    if (light.LightClass != DetectLight::InteractionLight) return true;
    const InteractionRedLight& r = light.RedLight3;
    // The catch begins just after the alert ends, not at that instant, when the flash still has an
    // opacity of 0. The alert and the buffer do not catch.
    return r.AlertTimeEnd < r.InteractionTime && r.InteractionTime <= r.InteractionEndTime;
}

}  // namespace blindspot
