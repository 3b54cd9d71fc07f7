#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/geometry.h"

namespace blindspot {
class game_room;
}

namespace blindspot::bot {

using engine::Vec2;

// The way the agent means to go: a polyline from the spawn through the info point to the
// exit, clear of the walls and the static lights, measured by its length so far.
class Route {
public:
    // The shortest such way through the built maze, keeping `clearance` from every wall
    // and `light_clearance` from every static light. Empty when there is none.
    static Route through(const game_room& room, float clearance, float light_clearance);
    // The ways worth trying, the shortest first: then, where the maze has loops, each
    // other way through its cells that is not much longer, up to `most` in all.
    static std::vector<Route> candidates(const game_room& room, float clearance, float light_clearance, std::size_t most);

    explicit Route(std::vector<Vec2> points);

    bool empty() const { return points_.size() < 2; }
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    Vec2 point_at(float s) const;
    // Where the route passes `p` most closely, searched within `window` of `near`.
    float project(Vec2 p, float near, float window) const;
    // The length at which the route reaches point `index` of its polyline.
    float length_at_corner(std::size_t index) const { return lengths_[index]; }
    const std::vector<Vec2>& points() const { return points_; }
    // The maze cells the route passes, in order, each once per visit.
    std::vector<std::pair<int, int>> cells() const;

private:
    std::vector<Vec2> points_;
    std::vector<float> lengths_;
};

}  // namespace blindspot::bot
