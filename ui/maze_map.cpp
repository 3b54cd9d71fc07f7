#include "ui/maze_map.h"

#include <algorithm>
#include <cmath>

#include "engine/physics_bodies.h"
#include "game/game_room.h"

namespace blindspot {
namespace {

using engine::DrawItem;
using engine::Transform;
using engine::Vec2;

// The maze's cells and the outer walls round them, in world units.
constexpr float kCellPitch = 360.0f;
constexpr float kOuterWalls = 120.0f;
constexpr float kAgentHalo = 120.0f;

constexpr engine::Colour kFloorColour{26, 32, 48, 255};
constexpr engine::Colour kRimColour{80, 200, 240, 255};
constexpr float kRimWidth = 3.0f;
constexpr engine::Colour kRunColour{255, 140, 140, 200};
// A run is dotted in map units, so that it reads alike on every maze.
constexpr float kRunDotSize = 4.0f;
constexpr float kRunDotGap = 10.0f;

// Above the floor: the level's own layers (−1 for the objectives up to 2 for the walls),
// the runs just under the lights, the agent over everything.
constexpr int kLevelAboveFloor = 2;
constexpr int kRunsAboveFloor = kLevelAboveFloor;
constexpr int kAgentAboveFloor = kLevelAboveFloor + 10;

DrawItem map_rect(const Transform& at, Vec2 size, engine::Colour colour, float opacity, int layer) {
    DrawItem item;
    item.kind = DrawItem::Kind::rect;
    item.world = at;
    item.size = size;
    item.colour = colour;
    item.opacity = opacity;
    item.layer = layer;
    return item;
}

}  // namespace

MazeMap::MazeMap(std::string name, Vec2 box) : engine::Node(std::move(name)), box_(box) {}

Vec2 MazeMap::maze_size() const {
    if (!room_ || room_->LevelBlockWidth <= 0 || room_->LevelBlockHeight <= 0) return {};
    return {kCellPitch * float(room_->LevelBlockWidth) + kOuterWalls,
            kCellPitch * float(room_->LevelBlockHeight) + kOuterWalls};
}

float MazeMap::scale() const {
    const Vec2 maze = maze_size();
    if (maze.x <= 0.0f || maze.y <= 0.0f) return 0.0f;
    return std::min(box_.x / maze.x, box_.y / maze.y);
}

void MazeMap::draw_self(engine::DrawList& out, const Transform& world, float opacity, int layer) const {
    const float s = scale();
    if (s <= 0.0f || !room_->LevelNode->in_tree()) return;
    const Vec2 maze = maze_size();
    const Vec2 maze_centre = game_room::kLevelOrigin + maze * 0.5f;

    // The floor with a rim round it, in world units shrunk by s about the box's centre.
    const Transform shrunk = world * Transform::make({}, 0.0f, {s, s});
    const Vec2 rim{kRimWidth / s, kRimWidth / s};
    out.push_back(map_rect(shrunk, maze + rim * 2.0f, kRimColour, opacity, layer));
    out.push_back(map_rect(shrunk, maze, kFloorColour, opacity, layer));

    // World to map: the maze's centre on the box's centre, shrunk by s.
    const Transform to_map = world * Transform::make(maze_centre * -s, 0.0f, {s, s});
    const engine::Node& room = room_->node();
    const Transform room_on_map = to_map * room.world_transform();
    room_->LevelNode->collect_draw(out, room_on_map, opacity, layer + kLevelAboveFloor);
    draw_runs(out, to_map, opacity, layer + kRunsAboveFloor);
    draw_agent(out, to_map, opacity, layer + kAgentAboveFloor);
}

void MazeMap::draw_runs(engine::DrawList& out, const Transform& to_map, float opacity, int layer) const {
    const Vec2 dot{kRunDotSize, kRunDotSize};
    for (const DetectLight& light : room_->DetectLightArray) {
        if (light.LightClass != DetectLight::MovingLight) continue;
        Vec2 from = to_map.apply(light.RedLight2.StartPosition);
        for (Vec2 waypoint : light.RedLight2.Position) {
            const Vec2 to = to_map.apply(waypoint);
            const Vec2 step = to - from;
            const int dots = std::max(1, int(std::floor(step.length() / kRunDotGap)));
            for (int k = 0; k <= dots; ++k) {
                const Vec2 at = from + step * (float(k) / float(dots));
                out.push_back(map_rect(Transform::make(at, 0.0f, {1.0f, 1.0f}), dot, kRunColour, opacity, layer));
            }
            from = to;
        }
    }
}

void MazeMap::draw_agent(engine::DrawList& out, const Transform& to_map, float opacity, int layer) const {
    const engine::RigidBody* agent = room_->PlayerNode;
    if (!agent) return;
    const float s = scale();
    const float k = std::max(s, kAgentHaloOnMap / kAgentHalo);
    // The agent's own look, its stealth and halo included, never smaller than the map's
    // scale and never so small that its halo is lost.
    // The transform that its own place and turn are applied to: the agent's place goes to
    // its place on the map, and its size is scaled by k.
    const Vec2 at = to_map.apply(agent->world_position());
    const Transform around_agent = Transform::make(at - agent->position() * k, 0.0f, {k, k});
    agent->collect_draw(out, around_agent, opacity, layer);
}

}  // namespace blindspot
