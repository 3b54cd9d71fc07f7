/*
 * Tells whether walls and static lights leave room for a body to get from the spawn to every cell
 * and through every open side. It lays a raster of points over the floor, floods it from the spawn
 * through points where the body fits, and then looks for flooded points in each cell and on each
 * open border. Lights of other kinds are left out. To keep the many point tests cheap, the wall
 * boxes are sorted by cell beforehand and a point is tested against those of its own cell only.
 */
#include "tools/levelgen/passability.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <variant>

#include "game/maze_geometry.h"
#include "tools/levelgen/light_geometry.h"

namespace blindspot::levelgen {

namespace {

constexpr double kRoom = 46.0;  // body radius and some margin
// Distance between tested points. A finer raster finds narrower gaps, but the number of points
// grows with the square.
constexpr double kRaster = 6.0;
constexpr double kHalfPiece = maze::kWallPiece / 2.0;

struct Box {
    Point centre;
    double half;
};

// Covers the walls with squares: one on each crossing of grid lines, whatever the cells say, and
// the pieces of each closed side. A wall that both neighbouring cells mark as closed is added
// twice, which costs time but changes no result.
std::vector<Box> wall_boxes(const LevelDescription& level) {
    const int w = level.LevelBlockWidth;
    const int h = level.LevelBlockHeight;
    std::vector<Box> boxes;
    for (int i = 0; i <= w; ++i) {
        for (int j = 0; j <= h; ++j) boxes.push_back({{maze::line(i), maze::line(j)}, kHalfPiece});
    }
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            const CellWalls& walls = level.Cells[r * w + c];
            const auto side = [&](bool closed, maze::Side which) {
                if (!closed) return;
                for (const auto piece : maze::wall_pieces(c, r, which)) {
                    boxes.push_back({{piece.x, piece.y}, kHalfPiece});
                }
            };
            side(walls.Top, maze::Side::top);
            side(walls.Left, maze::Side::left);
            side(walls.Buttom, maze::Side::bottom);
            side(walls.Right, maze::Side::right);
        }
    }
    return boxes;
}

}  // namespace

bool statics_leave_way(const LevelDescription& level) {
    const int w = level.LevelBlockWidth;
    const int h = level.LevelBlockHeight;
    // One more than the number of steps, so that both ends have a point: 5 cells of 360 make 1800
    // units, 300 steps and 301 points.
    const int nx = static_cast<int>((maze::kPitch * w) / kRaster) + 1;
    const int ny = static_cast<int>((maze::kPitch * h) / kRaster) + 1;
    const auto point = [&](int i, int j) { return Point{120.0 + i * kRaster, 120.0 + j * kRaster}; };
    // Boxes by the cell (of pitch 360, from 60) that they come near.
    std::vector<std::vector<Box>> near(w * h);
    for (const Box& box : wall_boxes(level)) {
        for (int r = 0; r < h; ++r) {
            for (int c = 0; c < w; ++c) {
                const double x0 = maze::line(c) - kRoom;
                const double y0 = maze::line(r) - kRoom;
                // Takes in boxes that touch the cell widened by kRoom on each side, so a box can
                // be filed under several cells. Without the widening, a body near a border could
                // overlap a wall known only to the next cell.
                if (box.centre.x + box.half >= x0 && box.centre.x - box.half <= x0 + maze::kPitch + 2 * kRoom &&
                    box.centre.y + box.half >= y0 && box.centre.y - box.half <= y0 + maze::kPitch + 2 * kRoom) {
                    near[r * w + c].push_back(box);
                }
            }
        }
    }
    std::vector<StaticLightDescription> statics;
    for (const auto& light : level.Lights) {
        if (const auto* s = std::get_if<StaticLightDescription>(&light)) statics.push_back(*s);
    }
    const auto free = [&](Point p) {
        // Keeps the whole body on the floor, which runs from 120 to pitch times width. For 5 cells
        // of 360 the centre stays between 166 and 1754.
        if (p.x < 120.0 + kRoom || p.y < 120.0 + kRoom || p.x > maze::kPitch * w - kRoom || p.y > maze::kPitch * h - kRoom) return false;
        const int c = std::clamp(maze::index_between_lines(p.x), 0, w - 1);
        const int r = std::clamp(maze::index_between_lines(p.y), 0, h - 1);
        for (const Box& box : near[r * w + c]) {
            // Distance from the point to the nearest spot of the square, with 0 on an axis where
            // the point lies within its span. For a half side of 60 and offsets of 90 and 100 this
            // leaves 30 and 40, so a distance of 50, which is enough for 46.
            const double dx = std::max(std::abs(p.x - box.centre.x) - box.half, 0.0);
            const double dy = std::max(std::abs(p.y - box.centre.y) - box.half, 0.0);
            if (std::hypot(dx, dy) < kRoom) return false;
        }
        for (const auto& s : statics) {
            if (body_touches_shape(s.index, to_point(s.Position), p, kRoom)) return false;
        }
        return true;
    };
    // Each point is tested at most once, as the flood skips those whose state is no longer 0.
    std::vector<char> state(static_cast<std::size_t>(nx) * ny, 0);  // 0 unknown, 1 free and reached, 2 blocked
    const auto at = [&](int i, int j) -> char& { return state[static_cast<std::size_t>(j) * nx + i]; };
    const int si = static_cast<int>(std::lround((level.SpawnPosition.x - 120.0) / kRaster));
    const int sj = static_cast<int>(std::lround((level.SpawnPosition.y - 120.0) / kRaster));
    // The spawn is rounded to the nearest raster point; if the body does not fit there, no flood
    // can start.
    if (!free(point(si, sj))) return false;
    std::deque<std::pair<int, int>> queue{{si, sj}};
    at(si, sj) = 1;
    while (!queue.empty()) {
        const auto [i, j] = queue.front();
        queue.pop_front();
        // Only straight steps, so the flood cannot slip diagonally between two blocked points.
        for (const auto& [di, dj] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const int a = i + di;
            const int b = j + dj;
            if (a < 0 || b < 0 || a >= nx || b >= ny || at(a, b) != 0) continue;
            at(a, b) = free(point(a, b)) ? 1 : 2;
            if (at(a, b) == 1) queue.push_back({a, b});
        }
    }
    // Points off the raster count as not reached, which keeps the index within `state`.
    const auto reached = [&](Point p) {
        const int i = static_cast<int>(std::lround((p.x - 120.0) / kRaster));
        const int j = static_cast<int>(std::lround((p.y - 120.0) / kRaster));
        return i >= 0 && j >= 0 && i < nx && j < ny && at(i, j) == 1;
    };
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            const double cx = maze::centre(c);
            const double cy = maze::centre(r);
            bool cell_reached = false;
            // One flooded point within 72 units of the centre is enough for the cell to count as
            // reached.
            for (double dx = -72; dx <= 72 && !cell_reached; dx += kRaster) {
                for (double dy = -72; dy <= 72 && !cell_reached; dy += kRaster) cell_reached = reached({cx + dx, cy + dy});
            }
            if (!cell_reached) return false;
            // The open sides to the right and below: some point on the border line is reached.
            const CellWalls& walls = level.Cells[r * w + c];
            const auto crossing = [&](bool across_x) {
                for (double d = -84; d <= 84; d += kRaster) {
                    const double border = maze::kHalfPitch;
                    if (reached(across_x ? Point{cx + border, cy + d} : Point{cx + d, cy + border})) return true;
                }
                return false;
            };
            // A side counts as open only when neither cell marks it closed. Looking right and down
            // covers each inner border once, and the bounds test leaves out the outer edge. Both
            // cells may be reached by other routes, so the border needs this test of its own.
            if (c + 1 < w && !walls.Right && !level.Cells[r * w + c + 1].Left && !crossing(true)) return false;
            if (r + 1 < h && !walls.Buttom && !level.Cells[(r + 1) * w + c].Top && !crossing(false)) return false;
        }
    }
    return true;
}

}  // namespace blindspot::levelgen
