#pragma once

#include <optional>

#include "game/level_description.h"
#include "level_facts/level_facts.h"

namespace blindspot {

// The named points of one level's grid and the walls its cells declare, in level coordinates.
// A point matches only when it is exactly on the named point.
class LevelGrid {
public:
    // How the two cells beside one inner side declare it.
    struct Side {
        bool by_first = false;   // the left cell's Right flag, or the upper cell's Buttom flag
        bool by_second = false;  // the right cell's Left flag, or the lower cell's Top flag
        bool open() const { return !by_first && !by_second; }
        bool doubled() const { return by_first && by_second; }
    };

    explicit LevelGrid(const LevelDescription& d);

    int width() const { return width_; }
    int height() const { return height_; }
    // The flag lists hold one entry per cell, so the walls can be read.
    bool has_all_cells() const { return has_all_cells_; }
    bool contains(CellRef cell) const;

    static Vec2 centre(CellRef cell);
    std::optional<CellRef> cell_at_centre(Vec2 p) const;
    // The cell whose 360 × 360 square around its centre holds p, borders excluded.
    std::optional<CellRef> cell_around(Vec2 p) const;
    // The middle of the inner border between (c, r) and (c + 1, r); gives (c, r).
    std::optional<CellRef> vertical_border_middle(Vec2 p) const;
    // The middle of the inner border between (c, r) and (c, r + 1); gives (c, r).
    std::optional<CellRef> horizontal_border_middle(Vec2 p) const;
    // The inner corner below and right of cell (c, r); gives (c, r).
    std::optional<CellRef> inner_corner(Vec2 p) const;
    bool is_quarter_point(Vec2 p) const;
    // 60 to the side of the middle of an open inner passage, on its border.
    bool is_border_point(Vec2 p) const;
    static bool is_corner_of(Vec2 p, CellRef cell);

    // Requires has_all_cells().
    const CellWalls& walls(CellRef cell) const;
    Side vertical_side(CellRef left) const;
    Side horizontal_side(CellRef upper) const;

private:
    // k when value = origin + 360 k exactly, with 0 <= k < count.
    static std::optional<int> step_at(double value, double origin, int count);

    const LevelDescription& description_;
    int width_;
    int height_;
    bool has_all_cells_;
};

}  // namespace blindspot
