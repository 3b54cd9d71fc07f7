/*
 * Turns a built maze into polylines an agent can follow, and measures positions along them. The
 * floor becomes a grid with walls and lights blocked, A* finds a chain of squares for each leg
 * (spawn to info point, info point to exit), and the chain is pulled into straight runs that form
 * a Route. Alternative ways are first chosen as paths over whole cells, then routed on a grid
 * limited to those cells. A Route is handled by one number, the length from its start: point_at
 * turns a length into a position, project a position into a length.
 */
#include "bot/route.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <queue>
#include <tuple>

#include "engine/physics_bodies.h"
#include "game/game_room.h"
#include "game/maze_geometry.h"

namespace blindspot::bot {

namespace {

// Free floor on a square grid of this pitch, in world units.
constexpr float kGridPitch = 10.0f;
constexpr auto kWallHalf = static_cast<float>(maze::kWallPiece / 2.0);
constexpr float kBeamClearance = 170.0f;

struct Box {
    Vec2 low;
    Vec2 high;
};

using Cell = std::pair<int, int>;

// A cell's wall flag; a list too short for the cell declares no wall there.
bool wall_flag(const std::vector<bool>& list, int k) {
    return k >= 0 && static_cast<std::size_t>(k) < list.size() && list[static_cast<std::size_t>(k)];
}

// A point outside the maze gets the nearest edge cell. The inner max keeps clamp's upper bound
// from falling below its lower one when a level has no cells.
Cell cell_at(const game_room& room, Vec2 world) {
    const Vec2 p = world - game_room::kLevelOrigin;
    return {std::clamp(maze::index_between_lines(p.x), 0, std::max(0, room.LevelBlockWidth - 1)),
            std::clamp(maze::index_between_lines(p.y), 0, std::max(0, room.LevelBlockHeight - 1))};
}

Vec2 cell_centre(Cell cell) {
    return game_room::kLevelOrigin + maze::cell_centre(cell.first, cell.second);
}

// A square counts as free or blocked by its centre alone, and the clearances are already worked
// into the blocking, so the searches can treat the agent as a point.
class FloorGrid {
public:
    // `allowed`, when not empty, is the only floor the way may use.
    FloorGrid(const game_room& room, float clearance, float light_clearance, float beam_clearance,
              const std::vector<Box>& allowed = {}) {
        const Vec2 origin = game_room::kLevelOrigin;
        origin_ = origin;
        const Vec2 maze_size = maze::size(room.LevelBlockWidth, room.LevelBlockHeight);
        columns_ = static_cast<int>(std::ceil(maze_size.x / kGridPitch));
        rows_ = static_cast<int>(std::ceil(maze_size.y / kGridPitch));
        blocked_.assign(static_cast<std::size_t>(columns_ * rows_), 0);
        if (!allowed.empty()) {
            std::vector<std::uint8_t> inside(blocked_.size(), 0);
            for (const Box& box : allowed) mark(box, inside);
            // Has to run before the block() calls, because it writes every square: only the
            // allowed boxes are open at first, and walls and lights then take squares away.
            for (std::size_t i = 0; i < blocked_.size(); ++i) blocked_[i] = inside[i] ? 0 : 1;
        }
        for (const Box& wall : walls(room)) block(wall, clearance);
        // Static lights stand still: the way goes round them.
        for (const DetectLight& light : room.DetectLightArray) {
            if (light.LightClass != DetectLight::StaticLight || !light.light_object()) continue;
            const engine::SensorArea& area = *light.light_object();
            for (const engine::SensorShape& shape : area.shapes()) {
                const Vec2 c = area.position() + shape.centre;
                // A circle is taken as its bounding square, so a radius of 40 blocks an 80 by 80
                // box plus the clearance round it.
                const Vec2 half = shape.kind == engine::SensorShape::Kind::circle ? Vec2{shape.radius, shape.radius}
                                                                                  : shape.size * 0.5f;
                block({c - half, c + half}, light_clearance);
            }
        }
        // Close to a turning light's pillar its beams leave hardly a gap: the way keeps
        // out there where the passage allows.
        for (const DetectLight& light : room.DetectLightArray) {
            if (beam_clearance <= 0.0f || !light.light_object()) continue;
            if (light.LightClass != DetectLight::RotatingLight && light.LightClass != DetectLight::CustomRotatingLight) continue;
            const Vec2 c = light.light_object()->position();
            block({c, c}, beam_clearance);
        }
    }

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // Truncation picks the square and the clamp pulls points off the grid to its rim: 37 units
    // right of the origin is column 3, anything left of the origin is column 0. The caller gets no
    // sign that the point lay outside.
    int index_of(Vec2 p) const {
        const int c = std::clamp(static_cast<int>((p.x - origin_.x) / kGridPitch), 0, columns_ - 1);
        const int r = std::clamp(static_cast<int>((p.y - origin_.y) / kGridPitch), 0, rows_ - 1);
        return r * columns_ + c;
    }
    Vec2 centre_of(int index) const {
        return origin_ + Vec2{(static_cast<float>(index % columns_) + 0.5f) * kGridPitch,
                              (static_cast<float>(index / columns_) + 0.5f) * kGridPitch};
    }
    bool free(int index) const { return blocked_[static_cast<std::size_t>(index)] == 0; }
    bool free_at(Vec2 p) const { return free(index_of(p)); }

    // Samples the run about every half square instead of tracing each square it crosses: 100 units
    // give 20 steps and 21 tested points, both ends among them. At least one step is forced so
    // that equal points do not divide by zero.
    bool clear_line(Vec2 a, Vec2 b) const {
        const float distance = (b - a).length();
        const int samples = std::max(1, static_cast<int>(distance / (kGridPitch * 0.5f)));
        for (int i = 0; i <= samples; ++i) {
            if (!free_at(a + (b - a) * (static_cast<float>(i) / static_cast<float>(samples)))) return false;
        }
        return true;
    }

private:
    // The wall pieces and pillars as the level builds them from the cells' flags, and
    // the whole outer ring, doors included.
    static std::vector<Box> walls(const game_room& room) {
        std::vector<Box> boxes;
        const Vec2 o = game_room::kLevelOrigin;
        const int w = room.LevelBlockWidth;
        const int h = room.LevelBlockHeight;
        const auto piece = [&](Vec2 p) {
            boxes.push_back({o + Vec2{p.x - kWallHalf, p.y - kWallHalf}, o + Vec2{p.x + kWallHalf, p.y + kWallHalf}});
        };
        const auto close = [&](int c, int r, maze::Side side) {
            for (Vec2 p : maze::wall_pieces(c, r, side)) piece(p);
        };
        for (int i = 0; i <= w; ++i) {
            for (int j = 0; j <= h; ++j) piece(maze::point(maze::line(i), maze::line(j)));
        }
        // One flag from either side is enough to close a passage, as in open_between. A wall
        // listed from both sides does no harm, since blocking a square again changes nothing.
        for (int r = 0; r < h; ++r) {
            for (int c = 0; c < w; ++c) {
                const int k = r * w + c;
                const bool outer_top = r == 0, outer_bottom = r == h - 1, outer_left = c == 0, outer_right = c == w - 1;
                if (wall_flag(room.LevelHaveTop, k) || outer_top) close(c, r, maze::Side::top);
                if (wall_flag(room.LevelHaveButtom, k) || outer_bottom) close(c, r, maze::Side::bottom);
                if (wall_flag(room.LevelHaveLeft, k) || outer_left) close(c, r, maze::Side::left);
                if (wall_flag(room.LevelHaveRight, k) || outer_right) close(c, r, maze::Side::right);
            }
        }
        return boxes;
    }

    void mark(Box box, std::vector<std::uint8_t>& squares) const {
        const int c0 = std::max(0, static_cast<int>(std::floor((box.low.x - origin_.x) / kGridPitch)));
        const int c1 = std::min(columns_ - 1, static_cast<int>(std::floor((box.high.x - origin_.x) / kGridPitch)));
        const int r0 = std::max(0, static_cast<int>(std::floor((box.low.y - origin_.y) / kGridPitch)));
        const int r1 = std::min(rows_ - 1, static_cast<int>(std::floor((box.high.y - origin_.y) / kGridPitch)));
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                const Vec2 p = centre_of(r * columns_ + c);
                if (p.x >= box.low.x && p.x <= box.high.x && p.y >= box.low.y && p.y <= box.high.y) {
                    squares[static_cast<std::size_t>(r * columns_ + c)] = 1;
                }
            }
        }
    }

    // Goes by the distance from a square's centre to the nearest point of the box, so the blocked
    // area has rounded corners. The test is strict: for a box ending 100 units from the origin and
    // a clearance of 25, centres at 105 and 115 are blocked and 125 stays free. A clearance of 0
    // blocks nothing, not even inside the box.
    void block(Box box, float clearance) {
        const int c0 = std::max(0, static_cast<int>(std::floor((box.low.x - clearance - origin_.x) / kGridPitch)));
        const int c1 = std::min(columns_ - 1, static_cast<int>(std::floor((box.high.x + clearance - origin_.x) / kGridPitch)));
        const int r0 = std::max(0, static_cast<int>(std::floor((box.low.y - clearance - origin_.y) / kGridPitch)));
        const int r1 = std::min(rows_ - 1, static_cast<int>(std::floor((box.high.y + clearance - origin_.y) / kGridPitch)));
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                const Vec2 p = centre_of(r * columns_ + c);
                const float dx = std::max({box.low.x - p.x, 0.0f, p.x - box.high.x});
                const float dy = std::max({box.low.y - p.y, 0.0f, p.y - box.high.y});
                if (dx * dx + dy * dy < clearance * clearance) blocked_[static_cast<std::size_t>(r * columns_ + c)] = 1;
            }
        }
    }

    Vec2 origin_{};
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> blocked_;
};

// A* over the free grid squares, eight ways; the squares from `from` to `to`.
std::vector<int> shortest_squares(const FloorGrid& grid, int from, int to) {
    // The start square is expanded without asking whether it is free, so a leg may begin too near
    // a wall and still get away. A blocked goal square is never entered, so it yields no path
    // unless it is also the start.
    const int count = grid.columns() * grid.rows();
    std::vector<float> cost(static_cast<std::size_t>(count), std::numeric_limits<float>::infinity());
    std::vector<int> previous(static_cast<std::size_t>(count), -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const Vec2 goal = grid.centre_of(to);
    cost[static_cast<std::size_t>(from)] = 0.0f;
    open.push({(grid.centre_of(from) - goal).length(), from});
    constexpr int dc[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    constexpr int dr[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    while (!open.empty()) {
        const auto [estimate, square] = open.top();
        open.pop();
        // The straight line never overestimates what is left, so when the goal first comes off the
        // heap its length is final.
        if (square == to) break;
        const float here = cost[static_cast<std::size_t>(square)];
        // A square is pushed again when a shorter way to it turns up, and its older entries stay
        // in the heap. Taking the heuristic off gives the length at the time of the push; if the
        // cost has dropped since, the entry is outdated. The 1e-3 absorbs rounding, which could
        // otherwise make a current entry look outdated and lose the square.
        if (estimate - (grid.centre_of(square) - goal).length() > here + 1e-3f) continue;
        const int c = square % grid.columns();
        const int r = square / grid.columns();
        for (int k = 0; k < 8; ++k) {
            const int nc = c + dc[k];
            const int nr = r + dr[k];
            if (nc < 0 || nr < 0 || nc >= grid.columns() || nr >= grid.rows()) continue;
            const int next = nr * grid.columns() + nc;
            if (!grid.free(next)) continue;
            // No squeezing between two blocked squares on a diagonal.
            if (k >= 4 && (!grid.free(r * grid.columns() + nc) || !grid.free(nr * grid.columns() + c))) continue;
            const float step = k >= 4 ? kGridPitch * std::numbers::sqrt2_v<float> : kGridPitch;
            if (here + step >= cost[static_cast<std::size_t>(next)]) continue;
            cost[static_cast<std::size_t>(next)] = here + step;
            previous[static_cast<std::size_t>(next)] = square;
            open.push({here + step + (grid.centre_of(next) - goal).length(), next});
        }
    }
    if (previous[static_cast<std::size_t>(to)] == -1 && from != to) return {};
    std::vector<int> squares{to};
    while (squares.back() != from) squares.push_back(previous[static_cast<std::size_t>(squares.back())]);
    std::reverse(squares.begin(), squares.end());
    return squares;
}

// The leg from `from` to `to`: grid squares pulled tight into straight runs.
bool append_leg(const FloorGrid& grid, Vec2 from, Vec2 to, std::vector<Vec2>& points) {
    const std::vector<int> squares = shortest_squares(grid, grid.index_of(from), grid.index_of(to));
    if (squares.empty()) return false;
    // The end squares' centres give way to the exact points, so the legs meet at the info point
    // itself and not somewhere beside it. Two points in one square leave just a single straight
    // run.
    std::vector<Vec2> centres;
    centres.push_back(from);
    for (std::size_t i = 1; i + 1 < squares.size(); ++i) centres.push_back(grid.centre_of(squares[i]));
    centres.push_back(to);
    std::size_t at = 0;
    if (points.empty()) points.push_back(from);
    while (at + 1 < centres.size()) {
        // Looks from the far end back for the farthest point in a clear straight line. The direct
        // neighbour is the untested fallback, so the loop moves on even when clear_line refuses
        // everything, as it does from a blocked start.
        std::size_t far = at + 1;
        for (std::size_t k = centres.size() - 1; k > at + 1; --k) {
            if (grid.clear_line(centres[at], centres[k])) {
                far = k;
                break;
            }
        }
        points.push_back(centres[far]);
        at = far;
    }
    return true;
}

// Whether the agent can pass between two side-by-side cells: neither declares the wall.
bool open_between(const game_room& room, Cell a, Cell b) {
    const int w = room.LevelBlockWidth;
    if (b.first < 0 || b.second < 0 || b.first >= w || b.second >= room.LevelBlockHeight) return false;
    // Pairs order by column, then row, so after the swap a is the left or the upper cell: (3, 2)
    // and (2, 2) become (2, 2) and (3, 2). The answer is the same in both directions, which
    // cell_paths needs as it measures from the goal. Only b was checked against the bounds; a has
    // to be a cell of the maze.
    if (a > b) std::swap(a, b);
    const int ka = a.second * w + a.first;
    const int kb = b.second * w + b.first;
    if (a.second == b.second) return !wall_flag(room.LevelHaveRight, ka) && !wall_flag(room.LevelHaveLeft, kb);
    return !wall_flag(room.LevelHaveButtom, ka) && !wall_flag(room.LevelHaveTop, kb);
}

// The simple paths of cells from `from` to `to` no more than `slack` cells longer than the
// shortest, the shortest first, at most `most` of them.
std::vector<std::vector<Cell>> cell_paths(const game_room& room, Cell from, Cell to, int slack, std::size_t most) {
    constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const int w = room.LevelBlockWidth;
    const int h = room.LevelBlockHeight;
    // Distances to the goal bound the search.
    std::vector<int> to_goal(static_cast<std::size_t>(w * h), -1);
    std::vector<Cell> queue{to};
    to_goal[static_cast<std::size_t>(to.second * w + to.first)] = 0;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        // Copied, not referenced: the push_back below may move the vector's storage while the cell
        // is still in use.
        const Cell c = queue[i];
        for (const auto& d : kSteps) {
            const Cell n{c.first + d[0], c.second + d[1]};
            if (!open_between(room, c, n)) continue;
            int& seen = to_goal[static_cast<std::size_t>(n.second * w + n.first)];
            if (seen >= 0) continue;
            seen = to_goal[static_cast<std::size_t>(c.second * w + c.first)] + 1;
            queue.push_back(n);
        }
    }
    const int shortest = to_goal[static_cast<std::size_t>(from.second * w + from.first)];
    if (shortest < 0) return {};
    const int longest = shortest + slack;
    std::vector<std::vector<Cell>> paths;
    std::vector<Cell> path{from};
    std::vector<std::uint8_t> on_path(static_cast<std::size_t>(w * h), 0);
    on_path[static_cast<std::size_t>(from.second * w + from.first)] = 1;
    // Bounds the depth-first search in mazes with many loops. The sort below ranks just the paths
    // found by then.
    constexpr std::size_t kMostFound = 256;
    const auto search = [&](auto&& self) -> void {
        if (paths.size() >= kMostFound) return;
        const Cell c = path.back();
        if (c == to) {
            paths.push_back(path);
            return;
        }
        for (const auto& d : kSteps) {
            const Cell n{c.first + d[0], c.second + d[1]};
            if (!open_between(room, c, n)) continue;
            const auto k = static_cast<std::size_t>(n.second * w + n.first);
            // path.size() is the number of steps taken once n is added, and to_goal the least
            // still needed. With a shortest way of 8 steps and a slack of 6, longest is 14; with 5
            // cells on the path, n must lie within 9 steps of the goal. Testing here, not at the
            // goal, keeps the search out of branches that cannot end in time.
            if (on_path[k] || static_cast<int>(path.size()) + to_goal[k] > longest) continue;
            on_path[k] = 1;
            path.push_back(n);
            self(self);
            path.pop_back();
            on_path[k] = 0;
        }
    };
    search(search);
    std::stable_sort(paths.begin(), paths.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
    if (paths.size() > most) paths.resize(most);
    return paths;
}

// The floor of a way through these cells: their insides and the passages between
// neighbours on it, and nothing else, so the way cannot take a short cut.
std::vector<Box> floor_of(const std::vector<Cell>& cells) {
    constexpr float kInside = 120.0f;
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Vec2 c = cell_centre(cells[i]);
        boxes.push_back({c - Vec2{kInside, kInside}, c + Vec2{kInside, kInside}});
        if (i == 0) continue;
        // The passage: from centre to centre, as wide as a cell's inside.
        const Vec2 p = cell_centre(cells[i - 1]);
        // Cells in one row are widened up and down, cells in one column left and right: centres at
        // (0, 0) and (300, 0) give the box from (0, -120) to (300, 120).
        const Vec2 across = p.y == c.y ? Vec2{0.0f, kInside} : Vec2{kInside, 0.0f};
        boxes.push_back({Vec2{std::min(c.x, p.x), std::min(c.y, p.y)} - across,
                         Vec2{std::max(c.x, p.x), std::max(c.y, p.y)} + across});
    }
    return boxes;
}

Route route_through(const game_room& room, float clearance, float light_clearance, const std::vector<Cell>* first_leg,
                    const std::vector<Cell>* second_leg) {
    // Both legs have to succeed with the same beam clearance. If either fails, points is dropped
    // along with any finished first leg, and the whole way is tried again with no distance kept
    // from turning lights.
    for (const float beam_clearance : {kBeamClearance, 0.0f}) {
        const FloorGrid anywhere(room, clearance, light_clearance, beam_clearance);
        const auto grid_for = [&](const std::vector<Cell>* leg) {
            return leg ? FloorGrid(room, clearance, light_clearance, beam_clearance, floor_of(*leg)) : anywhere;
        };
        std::vector<Vec2> points;
        if (append_leg(grid_for(first_leg), room.PlayerSpawnPosition, room.PlayerInfoPosition, points) &&
            append_leg(grid_for(second_leg), room.PlayerInfoPosition, room.PlayerGoalPosition, points)) {
            return Route(std::move(points));
        }
    }
    return Route({});
}

}  // namespace

Route Route::through(const game_room& room, float clearance, float light_clearance) {
    return route_through(room, clearance, light_clearance, nullptr, nullptr);
}

// The way from `from` to `to` that passes the fewest interaction lights, then the fewest
// cells: however long, it is the one a player wary of lit cells would look at.
std::vector<Cell> darkest_path(const game_room& room, Cell from, Cell to) {
    constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // Entering a cell costs 1, plus 64 for each light in it. A way of 5 steps past one light costs
    // 69, so a dark way of 68 steps is preferred to it, while one of 70 is not.
    constexpr int kLitCost = 64;
    const int w = room.LevelBlockWidth;
    const int h = room.LevelBlockHeight;
    const auto index = [w](Cell c) { return static_cast<std::size_t>(c.second * w + c.first); };
    std::vector<int> lit(static_cast<std::size_t>(w * h), 0);
    for (const DetectLight& light : room.DetectLightArray) {
        if (light.LightClass == DetectLight::InteractionLight && light.light_object()) {
            ++lit[index(cell_at(room, light.light_object()->position()))];
        }
    }
    std::vector<int> cost(lit.size(), std::numeric_limits<int>::max());
    std::vector<int> previous(lit.size(), -1);
    using Entry = std::pair<int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[index(from)] = 0;
    open.push({0, static_cast<int>(index(from))});
    while (!open.empty()) {
        const auto [here, at] = open.top();
        open.pop();
        if (here > cost[static_cast<std::size_t>(at)]) continue;
        const Cell c{at % w, at / w};
        for (const auto& d : kSteps) {
            const Cell n{c.first + d[0], c.second + d[1]};
            if (!open_between(room, c, n)) continue;
            const int next = here + 1 + kLitCost * lit[index(n)];
            if (next >= cost[index(n)]) continue;
            cost[index(n)] = next;
            previous[index(n)] = at;
            open.push({next, static_cast<int>(index(n))});
        }
    }
    if (cost[index(to)] == std::numeric_limits<int>::max()) return {};
    // Each step costs at least 1, so the start keeps its cost of 0 and the walk back ends on it.
    // Where start and goal are the same cell, the path is that one cell.
    std::vector<Cell> path{to};
    while (!(path.back() == from)) {
        const int p = previous[index(path.back())];
        path.push_back({p % w, p / w});
    }
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<Route> Route::candidates(const game_room& room, float clearance, float light_clearance, std::size_t most) {
    std::vector<Route> routes;
    Route shortest = through(room, clearance, light_clearance);
    if (shortest.empty()) return routes;
    const std::vector<Cell> shortest_cells = shortest.cells();
    routes.push_back(std::move(shortest));
    // A way more than this many cells longer than the shortest is never the quickest.
    constexpr int kSlackCells = 6;
    constexpr std::size_t kPerLeg = 4;
    const Cell spawn = cell_at(room, room.PlayerSpawnPosition);
    const Cell info = cell_at(room, room.PlayerInfoPosition);
    const Cell exit = cell_at(room, room.PlayerGoalPosition);
    auto first = cell_paths(room, spawn, info, kSlackCells, kPerLeg);
    auto second = cell_paths(room, info, exit, kSlackCells, kPerLeg);
    // The darkest ways go first among the others, however long they are.
    for (auto [legs, from, to] : {std::tuple{&first, spawn, info}, std::tuple{&second, info, exit}}) {
        std::vector<Cell> dark = darkest_path(room, from, to);
        if (dark.empty()) continue;
        // Taken out of the ranked ways before it goes in front, so that no leg holds it twice. A
        // leg then has at most kPerLeg + 1 = 5 ways, and the two legs together at most 25 pairs.
        legs->erase(std::remove(legs->begin(), legs->end(), dark), legs->end());
        legs->insert(legs->begin(), std::move(dark));
    }
    struct Pair {
        std::size_t a;
        std::size_t b;
    };
    std::vector<Pair> pairs;
    // The first pair joins the ways at the head of both lists. The sort starts one past it, so it
    // needs at least that pair to be there.
    for (std::size_t a = 0; a < first.size(); ++a) {
        for (std::size_t b = 0; b < second.size(); ++b) pairs.push_back({a, b});
    }
    // The darkest pair first, then the shortest.
    std::stable_sort(pairs.begin() + 1, pairs.end(), [&](Pair x, Pair y) {
        return first[x.a].size() + second[x.b].size() < first[y.a].size() + second[y.b].size();
    });
    for (const Pair& p : pairs) {
        if (routes.size() >= most) break;
        std::vector<Cell> whole = first[p.a];
        whole.insert(whole.end(), second[p.b].begin() + 1, second[p.b].end());
        if (whole == shortest_cells) continue;
        Route route = route_through(room, clearance, light_clearance, &first[p.a], &second[p.b]);
        if (route.empty()) continue;
        // Compared by the cells the finished route crosses, not by the lists it was made from, so
        // pairs that end up on the same cells are kept once.
        const bool known = std::any_of(routes.begin(), routes.end(), [&](const Route& r) { return r.cells() == route.cells(); });
        if (!known) routes.push_back(std::move(route));
    }
    return routes;
}

std::vector<std::pair<int, int>> Route::cells() const {
    std::vector<std::pair<int, int>> out;
    // Reads the route every 10 units and takes its exact end as the last sample: 25 units are read
    // at 0, 10, 20 and 25. Only repeats in a row are dropped, so a way that comes back through a
    // cell lists it again.
    constexpr float kSample = 10.0f;
    for (float s = 0.0f;; s += kSample) {
        const Vec2 p = point_at(std::min(s, length())) - game_room::kLevelOrigin;
        const std::pair<int, int> cell{maze::index_between_lines(p.x), maze::index_between_lines(p.y)};
        if (out.empty() || out.back() != cell) out.push_back(cell);
        if (s >= length()) break;
    }
    return out;
}

// lengths_ runs parallel to points_ and never falls: (0, 0), (30, 40) and (30, 100) give 0, 50 and
// 110. point_at and project use one index for both lists.
Route::Route(std::vector<Vec2> points) : points_(std::move(points)) {
    lengths_.reserve(points_.size());
    float total = 0.0f;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) total += (points_[i] - points_[i - 1]).length();
        lengths_.push_back(total);
    }
}

Vec2 Route::point_at(float s) const {
    if (points_.empty()) return {};
    if (s <= 0.0f) return points_.front();
    if (s >= length()) return points_.back();
    // s lies strictly between 0 and the total here, so an entry above it exists and is not the
    // first, which makes i - 1 valid. With lengths 0, 50, 110 and s = 80, i is 2 and t is 30 / 60
    // = 0.5, halfway along the second run.
    const auto upper = std::upper_bound(lengths_.begin(), lengths_.end(), s);
    const std::size_t i = static_cast<std::size_t>(upper - lengths_.begin());
    const float span = lengths_[i] - lengths_[i - 1];
    const float t = span > 0.0f ? (s - lengths_[i - 1]) / span : 0.0f;
    return points_[i - 1] + (points_[i] - points_[i - 1]) * t;
}

float Route::project(Vec2 p, float near, float window) const {
    constexpr float kSameDistance = 0.5f;
    float best_s = near;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 1; i < points_.size(); ++i) {
        // A run that merely overlaps the window is searched over its whole length, so the result
        // can lie outside it. With near 100 and window 30, a run from 120 to 200 is searched and
        // one starting at 135 is not. If no run qualifies, near comes back unchanged.
        if (lengths_[i] < near - window || lengths_[i - 1] > near + window) continue;
        const Vec2 a = points_[i - 1];
        const Vec2 ab = points_[i] - a;
        const float span = lengths_[i] - lengths_[i - 1];
        if (span <= 0.0f) continue;
        // The foot of the perpendicular from p as a fraction of the run, held to its ends: for a
        // run from (0, 0) to (100, 0) and p at (30, 5), t is 0.3, d is 5 and s is 30 past the
        // run's start.
        const float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (span * span), 0.0f, 1.0f);
        const float d = (p - (a + ab * t)).length();
        const float s = lengths_[i - 1] + span * t;
        // Where the route turns back on itself, the way there and the way back lie on each
        // other: of the two, the one nearer `near` along the route.
        const bool tie = std::abs(d - best) <= kSameDistance;
        if ((d < best && !tie) || (tie && std::abs(s - near) < std::abs(best_s - near))) {
            // On a tie the smaller distance stays the mark even if the farther run is chosen, so a
            // row of near ties cannot creep away from the closest run by half a unit each.
            best = std::min(best, d);
            best_s = s;
        }
    }
    return best_s;
}

}  // namespace blindspot::bot
