#pragma once

#include <array>
#include <cmath>

#include "engine/geometry.h"

// The shape of every maze, in level coordinates. Cells are 360 across. The walls' pillars,
// 120 across, stand where the lines 60 + 360 k cross, so line k runs down the middle of a
// wall; cell (c, r) lies between lines c and c + 1 across and r and r + 1 down, with its
// centre at (240 + 360 c, 240 + 360 r). A side of a cell is closed by two wall pieces, 120
// across, 60 either way of the side's middle. A cell's quarter points lie 60 from its centre
// along both axes.
//
// Every named point is a whole number well inside float's range, so a point worked out
// here in double is the same float as one worked out in float.
namespace blindspot::maze {

inline constexpr double kPitch = 360.0;
inline constexpr double kHalfPitch = kPitch / 2.0;
inline constexpr double kFirstLine = 60.0;
inline constexpr double kFirstCentre = kFirstLine + kHalfPitch;
// Line 1: the first that runs between two cells.
inline constexpr double kFirstInnerLine = kFirstLine + kPitch;
inline constexpr double kWallPiece = 120.0;
inline constexpr double kQuarterOffset = kWallPiece / 2.0;

// Along one axis: line k, and the centre of column or row k.
constexpr double line(int k) { return kFirstLine + kPitch * k; }
constexpr double centre(int k) { return kFirstCentre + kPitch * k; }

constexpr engine::Vec2 point(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }
constexpr engine::Vec2 cell_centre(int c, int r) { return point(centre(c), centre(r)); }
// The middle of the border between (c, r) and (c + 1, r).
constexpr engine::Vec2 vertical_border_middle(int c, int r) { return point(line(c + 1), centre(r)); }
// The middle of the border between (c, r) and (c, r + 1).
constexpr engine::Vec2 horizontal_border_middle(int c, int r) { return point(centre(c), line(r + 1)); }
// The inner corner below and right of cell (c, r).
constexpr engine::Vec2 inner_corner(int c, int r) { return point(line(c + 1), line(r + 1)); }
// A quarter point of cell (c, r): `right` and `down` pick which of the four.
constexpr engine::Vec2 quarter_point(int c, int r, bool right, bool down) {
    const double dx = right ? kQuarterOffset : -kQuarterOffset;
    const double dy = down ? kQuarterOffset : -kQuarterOffset;
    return point(centre(c) + dx, centre(r) + dy);
}

enum class Side { top, bottom, left, right };
// The middles of the two wall pieces that close one side of cell (c, r).
constexpr std::array<engine::Vec2, 2> wall_pieces(int c, int r, Side side) {
    const double x = centre(c);
    const double y = centre(r);
    const double q = kQuarterOffset;
    const double h = kHalfPitch;
    switch (side) {
        case Side::top: return {point(x - q, y - h), point(x + q, y - h)};
        case Side::bottom: return {point(x - q, y + h), point(x + q, y + h)};
        case Side::left: return {point(x - h, y - q), point(x - h, y + q)};
        case Side::right: return {point(x + h, y - q), point(x + h, y + q)};
    }
    return {};
}

// A maze of w × h cells with its outer walls, from the outer edge of one to the other's.
constexpr engine::Vec2 size(int w, int h) { return point(kPitch * w + kWallPiece, kPitch * h + kWallPiece); }

// How many cells past line 0 `coordinate` lies, worked out in the coordinate's own type.
template <class T>
T cells_past_first_line(T coordinate) {
    return (coordinate - static_cast<T>(kFirstLine)) / static_cast<T>(kPitch);
}
// The column (or row) that holds `coordinate` between its lines, unclamped: the cells of a
// maze are 0 to w − 1.
template <class T>
int index_between_lines(T coordinate) {
    return static_cast<int>(std::floor(cells_past_first_line(coordinate)));
}

}  // namespace blindspot::maze
