/*
 * Turns points in level coordinates into cell references and reads the walls that neighbouring
 * cells declare. The queries for centres, border middles and inner corners go through step_at once
 * per axis and differ only in origin and count. Quarter and border points are first shifted back
 * by the offset and then put to those same queries. Wall reads index a flat list, so they rely on
 * has_all_cells_, which the constructor works out once.
 */
#include "level_facts/level_grid.h"

#include <cmath>

#include "game/maze_geometry.h"

namespace blindspot {

using maze::kFirstCentre;
using maze::kFirstInnerLine;
using maze::kPitch;
using maze::kQuarterOffset;

// Keeps a reference, so the description must outlive the grid. The sizes are tested above zero
// before the casts, and the product is taken in size_t so that it can't overflow int.
LevelGrid::LevelGrid(const LevelDescription& d)
    : description_(d),
      width_(d.LevelBlockWidth),
      height_(d.LevelBlockHeight),
      has_all_cells_(d.LevelBlockWidth > 0 && d.LevelBlockHeight > 0 &&
                     d.Cells.size() == static_cast<std::size_t>(d.LevelBlockWidth) *
                                           static_cast<std::size_t>(d.LevelBlockHeight)) {}

std::optional<int> LevelGrid::step_at(double value, double origin, int count) {
    const double steps = (value - origin) / kPitch;
    if (!std::isfinite(steps)) return std::nullopt;
    const double k = std::round(steps);
    // Rounding finds the nearest step, and rebuilding the value from it demands an exact hit: 725
    // past the origin rounds to step 2, which rebuilds 720, so it fails. The range test must
    // precede the cast to int.
    if (origin + kPitch * k != value || k < 0 || k >= count) return std::nullopt;
    return static_cast<int>(k);
}

bool LevelGrid::contains(CellRef cell) const {
    return cell.c >= 0 && cell.c < width_ && cell.r >= 0 && cell.r < height_;
}

Vec2 LevelGrid::centre(CellRef cell) { return maze::cell_centre(cell.c, cell.r); }

std::optional<CellRef> LevelGrid::cell_at_centre(Vec2 p) const {
    const auto c = step_at(p.x, kFirstCentre, width_);
    const auto r = step_at(p.y, kFirstCentre, height_);
    if (!c || !r) return std::nullopt;
    return CellRef{*c, *r};
}

std::optional<CellRef> LevelGrid::cell_around(Vec2 p) const {
    const double half = maze::kHalfPitch;
    const double c = std::floor((p.x - (kFirstCentre - half)) / kPitch);
    const double r = std::floor((p.y - (kFirstCentre - half)) / kPitch);
    if (!std::isfinite(c) || !std::isfinite(r)) return std::nullopt;
    const CellRef cell{static_cast<int>(c), static_cast<int>(r)};
    if (!contains(cell)) return std::nullopt;
    const Vec2 middle = centre(cell);
    // floor gives a point on a left or upper edge to that cell, exactly half a pitch from its
    // centre; this test drops it, so border points belong to no cell.
    if (std::abs(p.x - middle.x) >= half || std::abs(p.y - middle.y) >= half) return std::nullopt;
    return cell;
}

std::optional<CellRef> LevelGrid::vertical_border_middle(Vec2 p) const {
    // There is one inner line fewer than there are columns, so c + 1 is still a valid column for
    // vertical_side.
    const auto c = step_at(p.x, kFirstInnerLine, width_ - 1);
    const auto r = step_at(p.y, kFirstCentre, height_);
    if (!c || !r) return std::nullopt;
    return CellRef{*c, *r};
}

std::optional<CellRef> LevelGrid::horizontal_border_middle(Vec2 p) const {
    const auto c = step_at(p.x, kFirstCentre, width_);
    const auto r = step_at(p.y, kFirstInnerLine, height_ - 1);
    if (!c || !r) return std::nullopt;
    return CellRef{*c, *r};
}

std::optional<CellRef> LevelGrid::inner_corner(Vec2 p) const {
    const auto c = step_at(p.x, kFirstInnerLine, width_ - 1);
    const auto r = step_at(p.y, kFirstInnerLine, height_ - 1);
    if (!c || !r) return std::nullopt;
    return CellRef{*c, *r};
}

bool LevelGrid::is_quarter_point(Vec2 p) const {
    for (double dx : {-kQuarterOffset, kQuarterOffset}) {
        for (double dy : {-kQuarterOffset, kQuarterOffset}) {
            const Vec2 middle{static_cast<float>(p.x - dx), static_cast<float>(p.y - dy)};
            if (cell_at_centre(middle)) return true;
        }
    }
    return false;
}

bool LevelGrid::is_border_point(Vec2 p) const {
    // The wall lookups below index the cell list, which must be complete.
    if (!has_all_cells_) return false;
    for (double d : {-kQuarterOffset, kQuarterOffset}) {
        const auto across_columns = vertical_border_middle({p.x, static_cast<float>(p.y - d)});
        if (across_columns && vertical_side(*across_columns).open()) return true;
        const auto across_rows = horizontal_border_middle({static_cast<float>(p.x - d), p.y});
        if (across_rows && horizontal_side(*across_rows).open()) return true;
    }
    return false;
}

bool LevelGrid::is_corner_of(Vec2 p, CellRef cell) {
    const double left = maze::line(cell.c);
    const double top = maze::line(cell.r);
    return (p.x == left || p.x == left + kPitch) && (p.y == top || p.y == top + kPitch);
}

const CellWalls& LevelGrid::walls(CellRef cell) const {
    // Stored row by row: with a width of 5, cell (2, 3) is entry 17. The index is not checked
    // here.
    return description_.Cells[static_cast<std::size_t>(cell.r * width_ + cell.c)];
}

LevelGrid::Side LevelGrid::vertical_side(CellRef left) const {
    return {walls(left).Right, walls({left.c + 1, left.r}).Left};
}

LevelGrid::Side LevelGrid::horizontal_side(CellRef upper) const {
    return {walls(upper).Buttom, walls({upper.c, upper.r + 1}).Top};
}

}  // namespace blindspot
