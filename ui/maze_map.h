#pragma once

#include <string>

#include "engine/node.h"

namespace blindspot {

class game_room;

// The whole maze of the level in play, drawn from the level's own objects into a box:
// walls, doors, the info point, the exit once it shows, hint spots and every light as it
// stands at this moment, with each moving light's run dotted. The agent, the info point and
// the exit are drawn as they look in play, enlarged where the maze is drawn so small that
// they would be lost.
class MazeMap : public engine::Node {
public:
    MazeMap(std::string name, engine::Vec2 box);

    void show_level_of(const game_room& room) { room_ = &room; }
    engine::Vec2 box() const { return box_; }
    // Map units per world unit: the maze, outer walls and all, as large as the box allows;
    // 0 while no level is built.
    float scale() const;

    // The agent's halo, 120 world units across, is never drawn smaller than this.
    static constexpr float kAgentHaloOnMap = 48.0f;
    // Nor the info point and the exit, 240 across, smaller than this.
    static constexpr float kObjectiveOnMap = 44.0f;
    static bool is_objective(const engine::Node& object);

protected:
    void draw_self(engine::DrawList& out, const engine::Transform& world, float opacity, int layer) const override;

private:
    engine::Vec2 maze_size() const;
    void draw_runs(engine::DrawList& out, const engine::Transform& to_map, float opacity, int layer) const;
    // Draws `object` where the map puts it, at the map's scale or at `least` map units per
    // world unit, whichever is larger.
    void draw_at_least(engine::DrawList& out, const engine::Node& object, const engine::Transform& parent_on_map,
                       float least, float opacity, int layer) const;

    const game_room* room_ = nullptr;
    engine::Vec2 box_;
};

}  // namespace blindspot
