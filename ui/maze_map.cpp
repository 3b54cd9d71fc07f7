#include "ui/maze_map.h"

#include <algorithm>
#include <cmath>

#include "engine/physics_bodies.h"
#include "game/game_room.h"
#include "game/maze_geometry.h"

namespace blindspot {
namespace {

using engine::DrawItem;
using engine::Transform;
using engine::Vec2;

// The maze's cells and the outer walls round them, in world units.
constexpr float kAgentHalo = 120.0f;
constexpr float kObjectiveSize = 240.0f;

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
    return maze::size(room_->LevelBlockWidth, room_->LevelBlockHeight);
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
    const Transform room_on_map = to_map * room_->node().world_transform();
    const engine::Node& level = *room_->LevelNode;
    if (level.self_visible()) {
        const Transform level_on_map = room_on_map * level.local_transform();
        const int level_layer = layer + kLevelAboveFloor + level.draw_layer();
        const float level_opacity = opacity * std::clamp(level.opacity(), 0.0f, 1.0f);
        for (const auto& object : level.children()) {
            if (is_objective(*object)) {
                draw_at_least(out, *object, level_on_map, kObjectiveOnMap / kObjectiveSize, level_opacity, level_layer);
            } else {
                object->collect_draw(out, level_on_map, level_opacity, level_layer);
            }
        }
    }
    draw_runs(out, to_map, opacity, layer + kRunsAboveFloor);
    // The agent's own look, its stealth and halo included.
    if (room_->PlayerNode) {
        draw_at_least(out, *room_->PlayerNode, room_on_map, kAgentHaloOnMap / kAgentHalo, opacity,
                      layer + kAgentAboveFloor);
    }
}

bool MazeMap::is_objective(const engine::Node& object) {
    return object.name() == "PlayerInfoPlace" || object.name() == "PlayerExitPlace";
}

void MazeMap::draw_at_least(engine::DrawList& out, const engine::Node& object, const Transform& parent_on_map,
                            float least, float opacity, int layer) const {
    // The transform that the object's own place and turn are applied to: its place goes
    // where the map puts it, and its size is scaled by k. The parent is drawn shrunk and
    // moved, never turned.
    const float k = std::max(scale(), least);
    const Vec2 at = parent_on_map.apply(object.position());
    object.collect_draw(out, Transform::make(at - object.position() * k, 0.0f, {k, k}), opacity, layer);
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

}  // namespace blindspot
