#include "game/detect_light.h"

#include <cmath>
#include <numbers>

#include "engine/physics_bodies.h"
#include "engine/sprite.h"
#include "game/mix_with_ratio.h"
#include "state/global_variable_scope.h"

namespace blindspot {

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;

void animate_moving(MovingRedLight& light, double clock) {
    const std::size_t n = light.MovingTime.size();
    if (n == 0 || !light.LightObject) return;
    const double t = cycle_time(clock, light.SuspendTime[n - 1]);
    for (std::size_t j = 0; j < n; ++j) {
        const Vec2 from = j == 0 ? light.StartPosition : light.Position[j - 1];
        const double rest_start = j == 0 ? 0.0 : light.SuspendTime[j - 1];
        const double run_start = light.MovingTime[j];
        const double run_end = light.SuspendTime[j];
        if (run_start <= t && t < run_end) {
            const double ratio = (t - run_start) / (run_end - run_start);
            light.LightObject->set_position(position_mix_with_ratio(from, light.Position[j], ratio));
            return;
        }
        if (rest_start <= t && t < run_start) {
            // A V from 1.5 down to 0.5 in the middle of the rest; shown capped at 1.
            const double middle = (rest_start + run_start) / 2.0;
            light.LightObject->set_opacity(static_cast<float>(0.5 + std::abs(t - middle) / (middle - rest_start)));
        }
    }
}

void animate_interaction(InteractionRedLight& light, double delta, std::int64_t player_status) {
    double& t = light.InteractionTime;
    if (t > 0.0 && t <= light.InteractionEndTime) {
        t += delta;
        float opacity = 0.0f;
        if (t >= light.AlertTimeEnd) {
            const double half = (light.InteractionEndTime - light.AlertTimeEnd) / 2.0;
            const double into_flash = t - light.AlertTimeEnd;
            opacity = static_cast<float>((half - std::abs(into_flash - half)) / half);
        }
        if (light.LightSprite) light.LightSprite->set_opacity(opacity);
    } else if (t > light.InteractionEndTime && t <= light.InteractionBufferTime) {
        if (light.LightSprite) light.LightSprite->set_opacity(0.0f);
        t += delta;
    } else if (t == 0.0 && light.OnLight && player_status != GlobalVariableScope::PlayerStatusStealth) {
        t += delta;
    } else {
        if (light.LightSprite) light.LightSprite->set_opacity(0.0f);
        t = 0.0;
    }
    if (light.AlertSprite) {
        const bool alert = light.AlertTimeStart <= t && t <= light.AlertTimeEnd;
        light.AlertSprite->set_opacity(alert ? 1.0f : 0.0f);
    }
}

void animate_rotating(ContinuousRotatingRedLight& light, double clock) {
    if (!light.LightObject) return;
    const double turned = cycle_time(clock, light.Duration) / light.Duration * kTurn;
    const double heading = light.ClockWise ? light.InitialRotate + turned : light.InitialRotate - turned;
    light.LightObject->set_rotation(static_cast<float>(heading));
}

void animate_custom_rotating(CustomRotatingRedLight& light, double clock) {
    const std::size_t n = light.Direction.size();
    if (n == 0 || !light.LightObject) return;
    const double t = cycle_time(clock, light.SuspendTime[n - 1]);
    for (std::size_t j = 0; j < n; ++j) {
        const double from = j == 0 ? light.InitDirection : light.Direction[j - 1];
        const double turn_start = light.RotateTime[j];
        const double turn_end = light.SuspendTime[j];
        if (turn_start <= t && t < turn_end) {
            const double ratio = (t - turn_start) / (turn_end - turn_start);
            light.LightObject->set_rotation(static_cast<float>(rotate_mix_with_ratio(from, light.Direction[j], ratio)));
            return;
        }
    }
}

}  // namespace

bool DetectLight::on_light() const {
    switch (LightClass) {
        case MovingLight: return RedLight2.OnLight;
        case InteractionLight: return RedLight3.OnLight;
        case RotatingLight: return RedLight4.OnLight;
        case CustomRotatingLight: return RedLight5.OnLight;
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

double cycle_time(double clock, double length) { return clock - std::floor(clock / length) * length; }

void animate_detect_light(DetectLight& light, double clock, double delta, std::int64_t player_status) {
    switch (light.LightClass) {
        case DetectLight::MovingLight: animate_moving(light.RedLight2, clock); break;
        case DetectLight::InteractionLight: animate_interaction(light.RedLight3, delta, player_status); break;
        case DetectLight::RotatingLight: animate_rotating(light.RedLight4, clock); break;
        case DetectLight::CustomRotatingLight: animate_custom_rotating(light.RedLight5, clock); break;
        default: break;
    }
}

bool detect_light_catches(const DetectLight& light, std::int64_t player_status) {
    if (player_status == GlobalVariableScope::PlayerStatusStealth || !light.on_light()) return false;
    if (light.LightClass != DetectLight::InteractionLight) return true;
    const InteractionRedLight& r = light.RedLight3;
    return r.AlertTimeEnd < r.InteractionTime && r.InteractionTime <= r.InteractionEndTime;
}

}  // namespace blindspot
