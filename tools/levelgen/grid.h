#pragma once

#include <optional>
#include <vector>

namespace blindspot::levelgen {

struct Cell {
    int c = 0;
    int r = 0;
    bool operator==(const Cell&) const = default;
};

// A passage between two neighbouring cells: `a` is the left or upper one.
struct Passage {
    Cell a;
    bool horizontal = true;  // true: a and the cell to its right; false: a and the cell below
    Cell b() const { return horizontal ? Cell{a.c + 1, a.r} : Cell{a.c, a.r + 1}; }
    bool operator==(const Passage&) const = default;
};

// The maze as open passages between cells; outer walls and doors are added when written out.
class Grid {
public:
    Grid(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    int cell_count() const { return width_ * height_; }
    int index(Cell cell) const { return cell.r * width_ + cell.c; }
    Cell cell_at(int index) const { return {index % width_, index / width_}; }
    bool contains(Cell cell) const { return cell.c >= 0 && cell.r >= 0 && cell.c < width_ && cell.r < height_; }

    bool is_open(const Passage& passage) const;
    void set_open(const Passage& passage, bool open);
    std::optional<Passage> passage_between(Cell a, Cell b) const;
    std::vector<Cell> neighbours(Cell cell) const;       // every cell beside, walls or not
    std::vector<Cell> open_neighbours(Cell cell) const;  // reachable in one step
    std::vector<Passage> all_passages() const;           // every inner side, open or not
    int open_passage_count() const;
    int loops() const { return open_passage_count() - cell_count() + 1; }
    bool connected() const;

    // Shortest path of cells from `from` to `to`, both included; empty when cut off.
    std::vector<Cell> shortest_path(Cell from, Cell to) const;

private:
    int width_;
    int height_;
    std::vector<bool> open_right_;  // per cell: the passage to its right
    std::vector<bool> open_down_;   // per cell: the passage below it
};

int manhattan(Cell a, Cell b);

}  // namespace blindspot::levelgen
