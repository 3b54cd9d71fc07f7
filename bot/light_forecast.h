#pragma once

#include "engine/geometry.h"
#include "game/detect_light.h"

namespace blindspot::bot {

using engine::Vec2;

struct Pose {
    Vec2 position;
    float rotation = 0.0f;
};

// Where a light will stand and how it will be turned at a level clock, from its record and
// the pose it was built with: every kind but the interaction light follows the clock alone.
Pose light_pose(const DetectLight& light, Pose built, double clock);

// Whether a circle at `centre` overlaps the light's detecting shape standing at `pose`.
// Beams count as whole circular sectors, a shade larger than the game's fans.
bool light_covers(const DetectLight& light, Pose pose, Vec2 centre, float radius);

// How far from its centre a light can detect anything, for skipping far-off points.
float light_reach(const DetectLight& light);

const char* light_kind_name(int light_class);

}  // namespace blindspot::bot
