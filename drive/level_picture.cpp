/*
 * Draws a level to a PNG without running a frame. A temporary harness supplies the game room, the
 * level is built in it, and the room's nodes are collected as draw items over a floor rectangle
 * and rendered off-screen. Lines and outlines are then laid on top in a fixed order: runs of
 * moving lights, detecting shapes, and last the route if one is given. Everything is placed in
 * world units; the picture's region and scale turn these into pixels.
 */
#include "drive/level_picture.h"

#include <algorithm>
#include <cmath>

#include "drive/harness.h"
#include "engine/physics_bodies.h"
#include "engine/sdl/sdl_offscreen.h"
#include "engine/sprite.h"
#include "game/game_room.h"
#include "game/level_catalogue.h"
#include "game/maze_geometry.h"

namespace blindspot {
namespace {

using engine::Colour;

constexpr float kPixelsPerUnit = 0.5f;
constexpr float kMargin = 60.0f;  // world units of background round the outer walls

constexpr Colour kShapeColour{255, 96, 96, 235};
constexpr Colour kDarkShapeColour{255, 176, 64, 235};  // interaction lights: dark until they flash
constexpr Colour kRunColour{255, 140, 140, 200};
constexpr Colour kFloorColour{26, 32, 48, 255};
constexpr float kOutlineWidth = 2.0f;
constexpr float kRunWidth = 3.0f;
constexpr Colour kRouteColour{64, 224, 255, 235};
constexpr Colour kInPlayColour{150, 255, 70, 255};
constexpr Colour kInfoColour{255, 230, 90, 255};
constexpr Colour kExitColour{255, 255, 255, 255};
constexpr float kRouteWidth = 7.0f;
constexpr float kInPlayWidth = 6.0f;
constexpr float kInPlayRing = 70.0f;
constexpr float kObjectiveRing = 110.0f;
constexpr float kPathStep = 8.0f;  // path points nearer than this to the last drawn are skipped
// Interaction lights are drawn half lit, so they show without being mistaken for a flash.
constexpr float kDarkLightOpacity = 0.45f;

// The shapes of a sensor area in world coordinates.
void outline_shapes(engine::SdlOffscreen& picture, const engine::SensorArea& area, Colour colour,
                    float width = kOutlineWidth) {
    // Shapes are stored relative to their area, so each point goes through this transform to reach
    // the maze.
    const engine::Transform world = area.world_transform();
    for (const engine::SensorShape& shape : area.shapes()) {
        switch (shape.kind) {
            case engine::SensorShape::Kind::circle:
                picture.outline_circle(world.apply(shape.centre), shape.radius * world.scale().x, colour, width);
                break;
            case engine::SensorShape::Kind::rect: {
                const Vec2 h = shape.size * 0.5f;
                // All four corners are transformed one by one, so a turned area gives a turned
                // outline rather than an upright box.
                picture.outline_polygon({world.apply(shape.centre + Vec2{-h.x, -h.y}), world.apply(shape.centre + Vec2{h.x, -h.y}),
                                         world.apply(shape.centre + Vec2{h.x, h.y}), world.apply(shape.centre + Vec2{-h.x, h.y})},
                                        colour, width);
                break;
            }
            case engine::SensorShape::Kind::polygon: {
                std::vector<Vec2> points;
                for (Vec2 p : shape.points) points.push_back(world.apply(p));
                picture.outline_polygon(points, colour, width);
                break;
            }
        }
    }
}

void draw_route(engine::SdlOffscreen& picture, const game_room& room, const RouteOverlay& route) {
    // Without a path nothing of the overlay is drawn, the lights in play and the objective rings
    // included.
    if (route.path.empty()) return;
    // Path points are in level coordinates; adding the level's origin gives world coordinates.
    Vec2 from = route.path.front() + game_room::kLevelOrigin;
    picture.fill_circle(from, 24.0f, kRouteColour);
    for (std::size_t i = 1; i < route.path.size(); ++i) {
        const Vec2 to = route.path[i] + game_room::kLevelOrigin;
        // `from` stays put while points are skipped, so short steps add up: moving 3 units a frame
        // in a straight line, the points at 3 and 6 are skipped and a line is drawn to 9. The last
        // point is always joined, however near.
        if ((to - from).length() < kPathStep && i + 1 < route.path.size()) continue;
        picture.draw_line(from, to, kRouteColour, kRouteWidth);
        from = to;
    }
    // Flags and lights are paired by index, and the shorter list ends the loop, so lights without
    // a flag are left unmarked.
    for (std::size_t i = 0; i < room.DetectLightArray.size() && i < route.in_play.size(); ++i) {
        const engine::SensorArea* area = room.DetectLightArray[i].light_object();
        if (!area || !route.in_play[i]) continue;
        outline_shapes(picture, *area, kInPlayColour, kInPlayWidth);
        picture.outline_circle(area->position(), kInPlayRing, kInPlayColour, kInPlayWidth);
    }
    // Both positions are taken as they stand, with no origin added, unlike the path points above.
    picture.outline_circle(room.PlayerInfoPosition, kObjectiveRing, kInfoColour, kInPlayWidth);
    picture.outline_circle(room.PlayerGoalPosition, kObjectiveRing, kExitColour, kInPlayWidth);
}

void draw_run(engine::SdlOffscreen& picture, const MovingRedLight& light) {
    Vec2 from = light.StartPosition;
    // The line goes from the start through the stops in order and is not closed back to the start.
    for (Vec2 to : light.Position) {
        picture.draw_line(from, to, kRunColour, kRunWidth);
        picture.fill_circle(to, 10.0f, kRunColour);
        from = to;
    }
    // Drawn after the lines and larger than the dots at the stops, so the starting end can be told
    // apart.
    picture.fill_circle(light.StartPosition, 14.0f, kRunColour);
}

// Shows what the game keeps out of sight at the build.
void reveal(game_room& room) {
    for (const auto& object : room.LevelNode->children()) {
        if (object->name() == "PlayerExitPlace") object->set_visible(true);
    }
    for (DetectLight& light : room.DetectLightArray) {
        // Only interaction lights that have a sprite are changed; the other classes keep the
        // opacity they were built with.
        if (light.LightClass == DetectLight::InteractionLight && light.RedLight3.LightSprite) {
            light.RedLight3.LightSprite->set_opacity(kDarkLightOpacity);
        }
    }
}

// Collects just the level and the player, so the rest of the room, such as its interface, stays
// out of the picture. The sort is stable: items of one layer keep the order in which they were
// collected, and with it what covers what.
engine::DrawList level_items(const engine::Node& room_node, const game_room& room) {
    engine::DrawList items;
    const engine::Transform world = room_node.world_transform();
    room.LevelNode->collect_draw(items, world, 1.0f, room_node.draw_layer());
    room.PlayerNode->collect_draw(items, world, 1.0f, room_node.draw_layer());
    std::stable_sort(items.begin(), items.end(),
                     [](const engine::DrawItem& a, const engine::DrawItem& b) { return a.layer < b.layer; });
    return items;
}

}  // namespace

bool render_level_picture(int level, const std::filesystem::path& file, std::string& error) {
    // A level number without a description ends here, before a game is started for it.
    const LevelDescription* description = level_description(level);
    if (!description) {
        error = "level " + std::to_string(level) + " has no description";
        return false;
    }
    return render_level_picture(*description, file, error);
}

bool render_level_picture(const LevelDescription& level, const std::filesystem::path& file, std::string& error,
                          const RouteOverlay* route) {
    // Local on purpose to this call: its temporary folder is removed on every way out, the early
    // returns included.
    Harness h;
    engine::Node& room_node = h.node("Game_room");
    game_room& room = *room_node.behaviour_as<game_room>();
    // The level build itself, as the room transition calls it; no frame runs, so every
    // light stands where and as it was built.
    h.g().LSSLevel = level.Level;
    // The room keeps a pointer to the caller's description, which stays valid because the harness
    // ends before this call does. Both settings must be in place before the build below.
    room.DesignedLevel = &level;
    room.level_initialize();
    // Has to follow the build, since it changes nodes and lights that the build makes.
    reveal(room);

    const Vec2 maze_size = maze::size(room.LevelBlockWidth, room.LevelBlockHeight);
    const Vec2 top_left = game_room::kLevelOrigin - Vec2{kMargin, kMargin};
    const float ppu = kPixelsPerUnit;
    // The margin counts on both sides: a maze 2000 units wide gives (2000 + 120) * 0.5 = 1060
    // pixels. Rounding up keeps a part pixel at the far edge from being cut off.
    const int width = int(std::ceil((maze_size.x + 2.0f * kMargin) * ppu));
    const int height = int(std::ceil((maze_size.y + 2.0f * kMargin) * ppu));
    engine::SdlOffscreen picture(BlindspotGame::assets_directory(), width, height);
    if (!picture.ok()) {
        error = "no off-screen renderer for a " + std::to_string(width) + " x " + std::to_string(height) + " picture";
        return false;
    }

    engine::DrawList items;
    // The maze's floor, a shade lighter than the world beyond its walls.
    engine::DrawItem floor;
    floor.kind = engine::DrawItem::Kind::rect;
    // A low layer and first place in the list both put the floor beneath the level's items.
    floor.layer = -100;
    // The transform holds the centre of the maze, not its corner, hence the half size added to the
    // origin.
    floor.world = engine::Transform::make(game_room::kLevelOrigin + maze_size * 0.5f, 0.0f, {1.0f, 1.0f});
    floor.size = maze_size;
    floor.colour = kFloorColour;
    items.push_back(floor);
    for (const engine::DrawItem& item : level_items(room_node, room)) items.push_back(item);
    picture.render_region(items, top_left, ppu);

    for (const DetectLight& light : room.DetectLightArray) {
        if (light.LightClass == DetectLight::MovingLight) draw_run(picture, light.RedLight2);
    }
    for (const DetectLight& light : room.DetectLightArray) {
        // A light without a sensor area has no shape to outline and is skipped.
        if (const engine::SensorArea* area = light.light_object()) {
            outline_shapes(picture, *area, light.LightClass == DetectLight::InteractionLight ? kDarkShapeColour : kShapeColour);
        }
    }
    if (route) draw_route(picture, room, *route);

    if (!picture.save_png(file, error)) {
        // `error` comes back from the save with its reason, which is kept at the end of the longer
        // message.
        error = "cannot write " + file.string() + ": " + error;
        return false;
    }
    return true;
}

}  // namespace blindspot
