#pragma once

#include "engine/geometry.h"
#include "game/detect_light.h"

namespace blindspot::bot {

using engine::Vec2;

// The bot foresees a light's pose as the game moves it: blindspot::light_pose.
using Pose = LightPose;

// Whether a circle at `centre` overlaps the light's detecting shape standing at `pose`.
// Beams count as whole circular sectors, a shade larger than the game's fans.
bool light_covers(const DetectLight& light, Pose pose, Vec2 centre, float radius);

// How far from its centre a light can detect anything, for skipping far-off points.
float light_reach(const DetectLight& light);

const char* light_kind_name(int light_class);

}  // namespace blindspot::bot
