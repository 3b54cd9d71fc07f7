/*
 * Turns the cell path from spawn over info point to exit into a line of points with measured
 * distances. Each cell and each passage between two cells offers a few candidate points, and
 * choose_line takes one from each by dynamic programming, weighing order of preference against
 * room to the static lights. Cells and passages alternate in the line, which is how the info point
 * is found again when the distances are summed. point_along later turns a distance back into a
 * point.
 */
#include "tools/levelgen/route.h"

#include <algorithm>
#include <cmath>

#include "game/maze_geometry.h"

namespace blindspot::levelgen {

namespace {

constexpr double kStaticClearance = 50.0;  // body radius and a margin

// Distance from p to the edge of the nearest static light, or 1e9 without lights. Inside a circle
// it is negative, inside a box zero. For a box with half sizes 100 and 40 and a point 130 and 80
// from its centre, the excesses 30 and 40 give 50, just enough for kStaticClearance.
double clearance(Point p, const std::vector<StaticLightDescription>& statics) {
    double best = 1e9;
    for (const auto& light : statics) {
        const ShapeExtent extent = shape_extent(light.index);
        const Point centre = to_point(light.Position);
        const double d = extent.circle ? distance(p, centre) - extent.half_width
                                       : std::hypot(std::max(std::abs(p.x - centre.x) - extent.half_width, 0.0),
                                                    std::max(std::abs(p.y - centre.y) - extent.half_height, 0.0));
        best = std::min(best, d);
    }
    return best;
}

// How far a straight piece of the line stays from every static light.
double piece_clearance(Point a, Point b, const std::vector<StaticLightDescription>& statics) {
    const double length = distance(a, b);
    // At least one sample step, so a piece of no length is tested at its ends without a division
    // by zero.
    const int samples = std::max(1, static_cast<int>(length / 8.0));
    double room = 1e9;
    for (int i = 0; i <= samples; ++i) {
        const double r = static_cast<double>(i) / samples;
        room = std::min(room, clearance({a.x + (b.x - a.x) * r, a.y + (b.y - a.y) * r}, statics));
    }
    return room;
}

// Picks one point per step from its candidates (the first preferred) so that the line keeps
// clear of the static lights where it can.
std::vector<Point> choose_line(const std::vector<std::vector<Point>>& candidates,
                               const std::vector<StaticLightDescription>& statics) {
    // A breach costs at least 1000, far more than a candidate's place in its list, so a less
    // preferred point wins if it avoids one. A room of 30 costs 1020. Nothing is forbidden
    // outright: where all choices are tight, a line still comes out.
    const auto penalty = [&](double room) { return room >= kStaticClearance ? 0.0 : 1000.0 + (kStaticClearance - room); };
    const std::size_t n = candidates.size();
    std::vector<std::vector<double>> cost(n);
    std::vector<std::vector<int>> from(n);
    for (std::size_t i = 0; i < n; ++i) {
        cost[i].assign(candidates[i].size(), 1e18);
        from[i].assign(candidates[i].size(), -1);
        for (std::size_t j = 0; j < candidates[i].size(); ++j) {
            const double own = static_cast<double>(j) + penalty(clearance(candidates[i][j], statics));
            if (i == 0) {
                cost[i][j] = own;
                continue;
            }
            for (std::size_t k = 0; k < candidates[i - 1].size(); ++k) {
                // The piece between the points is tested as well, since two clear points can have
                // a light between them.
                const double total = cost[i - 1][k] + own + penalty(piece_clearance(candidates[i - 1][k], candidates[i][j], statics));
                // The strict comparison keeps the earlier, more preferred predecessor on a tie.
                if (total < cost[i][j]) {
                    cost[i][j] = total;
                    from[i][j] = static_cast<int>(k);
                }
            }
        }
    }
    std::vector<Point> line(n);
    // Needs at least one step, and at least one candidate in each.
    int at = static_cast<int>(std::min_element(cost[n - 1].begin(), cost[n - 1].end()) - cost[n - 1].begin());
    // Follows the stored predecessors from the cheapest end back to the start. At step 0 the index
    // becomes -1, but the loop is over by then.
    for (std::size_t i = n; i-- > 0;) {
        line[i] = candidates[i][at];
        at = from[i][at];
    }
    return line;
}

Point offset(Point p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

}  // namespace

Point cell_centre(Cell cell) { return {maze::centre(cell.c), maze::centre(cell.r)}; }

// Both paths contain the info point's cell, so the second is joined without its first entry. Paths
// of 5 and 4 cells give 8 cells and an info_step of 4. The second path must not be empty.
std::vector<Cell> route_cells(const Grid& grid, Cell spawn, Cell info, Cell exit, int& info_step) {
    std::vector<Cell> cells = grid.shortest_path(spawn, info);
    info_step = static_cast<int>(cells.size()) - 1;
    const std::vector<Cell> second = grid.shortest_path(info, exit);
    cells.insert(cells.end(), second.begin() + 1, second.end());
    return cells;
}

Route trace_route(const Grid& grid, Cell spawn, Cell info, Cell exit, const std::vector<StaticLightDescription>& statics) {
    Route route;
    route.cells = route_cells(grid, spawn, info, exit, route.info_step);
    const auto& cells = route.cells;
    std::vector<std::vector<Point>> candidates;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Point centre = cell_centre(cells[i]);
        if (i > 0) {
            // The passage from the previous cell.
            const Point mid{(cell_centre(cells[i - 1]).x + centre.x) / 2, (cell_centre(cells[i - 1]).y + centre.y) / 2};
            const bool across_x = cells[i - 1].r == cells[i].r;
            // The alternatives slide sideways in the opening: along y when the way runs along a
            // row, along x otherwise.
            candidates.push_back({mid, across_x ? offset(mid, 0, -60) : offset(mid, -60, 0),
                                  across_x ? offset(mid, 0, 60) : offset(mid, 60, 0)});
        }
        // Spawn, info point and exit are fixed at their cell centres. This also guarantees that
        // the code below has a cell before and a cell after.
        const bool special = i == 0 || i + 1 == cells.size() || static_cast<int>(i) == route.info_step;
        if (special) {
            candidates.push_back({centre});
            continue;
        }
        const int in_c = cells[i].c - cells[i - 1].c;
        const int in_r = cells[i].r - cells[i - 1].r;
        const int out_c = cells[i + 1].c - cells[i].c;
        const int out_r = cells[i + 1].r - cells[i].r;
        if (in_c == out_c && in_r == out_r) {
            const double lat_x = in_c == 0 ? 60.0 : 0.0;
            const double lat_y = in_r == 0 ? 60.0 : 0.0;
            candidates.push_back({centre, offset(centre, -lat_x, -lat_y), offset(centre, lat_x, lat_y)});
        } else {
            // A turn: cut towards the corner between where the way comes from and where it goes.
            const double cx = 60.0 * (out_c - in_c);
            const double cy = 60.0 * (out_r - in_r);
            // Coming in along +c and leaving along +r gives cx = -60 and cy = 60, the inner corner
            // of the turn. The centre comes next, then the outer corner and the two remaining
            // diagonals, for when a static light sits on the inside.
            candidates.push_back({offset(centre, cx, cy), centre, offset(centre, -cx, -cy), offset(centre, cx, -cy),
                                  offset(centre, -cx, cy)});
        }
    }
    route.points = choose_line(candidates, statics);
    double along_line = 0.0;
    for (std::size_t i = 0; i < route.points.size(); ++i) {
        if (i > 0) along_line += distance(route.points[i - 1], route.points[i]);
        // Cell k of the route is point 2k of the line.
        if (static_cast<int>(i) == 2 * route.info_step) route.info_distance = along_line;
    }
    route.length = along_line;
    return route;
}

Point point_along(const Route& route, double at) {
    double walked = 0.0;
    for (std::size_t i = 1; i < route.points.size(); ++i) {
        const double piece = distance(route.points[i - 1], route.points[i]);
        // The last piece takes whatever is left, and the clamp holds the result on the line: a
        // distance past the end gives the last point, a negative one the first. The final return
        // serves a line of a single point.
        if (walked + piece >= at || i + 1 == route.points.size()) {
            const double r = piece > 0 ? std::clamp((at - walked) / piece, 0.0, 1.0) : 0.0;
            return {route.points[i - 1].x + (route.points[i].x - route.points[i - 1].x) * r,
                    route.points[i - 1].y + (route.points[i].y - route.points[i - 1].y) * r};
        }
        walked += piece;
    }
    return route.points.back();
}

}  // namespace blindspot::levelgen
