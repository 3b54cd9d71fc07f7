#include "tools/levelgen/passability.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <variant>

#include "tools/levelgen/light_geometry.h"

namespace blindspot::levelgen {

namespace {

constexpr double kRoom = 46.0;  // body radius and some margin
constexpr double kRaster = 6.0;

struct Box {
    Point centre;
    double half;
};

std::vector<Box> wall_boxes(const LevelDescription& level) {
    const int w = level.LevelBlockWidth;
    const int h = level.LevelBlockHeight;
    std::vector<Box> boxes;
    for (int i = 0; i <= w; ++i) {
        for (int j = 0; j <= h; ++j) boxes.push_back({{60.0 + 360.0 * i, 60.0 + 360.0 * j}, 60.0});
    }
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            const CellWalls& walls = level.Cells[r * w + c];
            const double cx = 240.0 + 360.0 * c;
            const double cy = 240.0 + 360.0 * r;
            const auto side = [&](bool closed, double x1, double y1, double x2, double y2) {
                if (!closed) return;
                boxes.push_back({{x1, y1}, 60.0});
                boxes.push_back({{x2, y2}, 60.0});
            };
            side(walls.Top, cx - 60, cy - 180, cx + 60, cy - 180);
            side(walls.Left, cx - 180, cy - 60, cx - 180, cy + 60);
            side(walls.Buttom, cx - 60, cy + 180, cx + 60, cy + 180);
            side(walls.Right, cx + 180, cy - 60, cx + 180, cy + 60);
        }
    }
    return boxes;
}

}  // namespace

bool statics_leave_way(const LevelDescription& level) {
    const int w = level.LevelBlockWidth;
    const int h = level.LevelBlockHeight;
    const int nx = static_cast<int>((360.0 * w) / kRaster) + 1;
    const int ny = static_cast<int>((360.0 * h) / kRaster) + 1;
    const auto point = [&](int i, int j) { return Point{120.0 + i * kRaster, 120.0 + j * kRaster}; };
    // Boxes by the cell (of pitch 360, from 60) that they come near.
    std::vector<std::vector<Box>> near(w * h);
    for (const Box& box : wall_boxes(level)) {
        for (int r = 0; r < h; ++r) {
            for (int c = 0; c < w; ++c) {
                const double x0 = 60.0 + 360.0 * c - kRoom;
                const double y0 = 60.0 + 360.0 * r - kRoom;
                if (box.centre.x + box.half >= x0 && box.centre.x - box.half <= x0 + 360.0 + 2 * kRoom &&
                    box.centre.y + box.half >= y0 && box.centre.y - box.half <= y0 + 360.0 + 2 * kRoom) {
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
        if (p.x < 120.0 + kRoom || p.y < 120.0 + kRoom || p.x > 360.0 * w - kRoom || p.y > 360.0 * h - kRoom) return false;
        const int c = std::clamp(static_cast<int>((p.x - 60.0) / 360.0), 0, w - 1);
        const int r = std::clamp(static_cast<int>((p.y - 60.0) / 360.0), 0, h - 1);
        for (const Box& box : near[r * w + c]) {
            const double dx = std::max(std::abs(p.x - box.centre.x) - box.half, 0.0);
            const double dy = std::max(std::abs(p.y - box.centre.y) - box.half, 0.0);
            if (std::hypot(dx, dy) < kRoom) return false;
        }
        for (const auto& s : statics) {
            if (body_touches_shape(s.index, to_point(s.Position), p, kRoom)) return false;
        }
        return true;
    };
    std::vector<char> state(static_cast<std::size_t>(nx) * ny, 0);  // 0 unknown, 1 free and reached, 2 blocked
    const auto at = [&](int i, int j) -> char& { return state[static_cast<std::size_t>(j) * nx + i]; };
    const int si = static_cast<int>(std::lround((level.SpawnPosition.x - 120.0) / kRaster));
    const int sj = static_cast<int>(std::lround((level.SpawnPosition.y - 120.0) / kRaster));
    if (!free(point(si, sj))) return false;
    std::deque<std::pair<int, int>> queue{{si, sj}};
    at(si, sj) = 1;
    while (!queue.empty()) {
        const auto [i, j] = queue.front();
        queue.pop_front();
        for (const auto& [di, dj] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const int a = i + di;
            const int b = j + dj;
            if (a < 0 || b < 0 || a >= nx || b >= ny || at(a, b) != 0) continue;
            at(a, b) = free(point(a, b)) ? 1 : 2;
            if (at(a, b) == 1) queue.push_back({a, b});
        }
    }
    const auto reached = [&](Point p) {
        const int i = static_cast<int>(std::lround((p.x - 120.0) / kRaster));
        const int j = static_cast<int>(std::lround((p.y - 120.0) / kRaster));
        return i >= 0 && j >= 0 && i < nx && j < ny && at(i, j) == 1;
    };
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            const double cx = 240.0 + 360.0 * c;
            const double cy = 240.0 + 360.0 * r;
            bool cell_reached = false;
            for (double dx = -72; dx <= 72 && !cell_reached; dx += kRaster) {
                for (double dy = -72; dy <= 72 && !cell_reached; dy += kRaster) cell_reached = reached({cx + dx, cy + dy});
            }
            if (!cell_reached) return false;
            // The open sides to the right and below: some point on the border line is reached.
            const CellWalls& walls = level.Cells[r * w + c];
            const auto crossing = [&](bool across_x) {
                for (double d = -84; d <= 84; d += kRaster) {
                    if (reached(across_x ? Point{cx + 180, cy + d} : Point{cx + d, cy + 180})) return true;
                }
                return false;
            };
            if (c + 1 < w && !walls.Right && !level.Cells[r * w + c + 1].Left && !crossing(true)) return false;
            if (r + 1 < h && !walls.Buttom && !level.Cells[(r + 1) * w + c].Top && !crossing(false)) return false;
        }
    }
    return true;
}

}  // namespace blindspot::levelgen
