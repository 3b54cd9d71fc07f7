/*
 * Keeps a rectangular maze as two flags per cell, one for its right side and one for its lower
 * side, so that the side between two neighbours is stored once. passage_between turns a pair of
 * cells into that stored side, open_neighbours reads the flags through it, and the breadth-first
 * walks of connected and shortest_path step along open_neighbours. A new grid has every passage
 * shut until set_open is called.
 */
#include "tools/levelgen/grid.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

namespace blindspot::levelgen {

Grid::Grid(int width, int height)
    : width_(width), height_(height), open_right_(width * height, false), open_down_(width * height, false) {}

bool Grid::is_open(const Passage& passage) const {
    return passage.horizontal ? open_right_[index(passage.a)] : open_down_[index(passage.a)];
}

void Grid::set_open(const Passage& passage, bool open) {
    if (passage.horizontal) {
        open_right_[index(passage.a)] = open;
    } else {
        open_down_[index(passage.a)] = open;
    }
}

// Both orders of a pair give the same passage: (3,1) with (2,1) and (2,1) with (3,1) yield {{2,1},
// true}.
std::optional<Passage> Grid::passage_between(Cell a, Cell b) const {
    if (!contains(a) || !contains(b)) return std::nullopt;
    if (a.r == b.r && std::abs(a.c - b.c) == 1) return Passage{a.c < b.c ? a : b, true};
    if (a.c == b.c && std::abs(a.r - b.r) == 1) return Passage{a.r < b.r ? a : b, false};
    return std::nullopt;
}

std::vector<Cell> Grid::neighbours(Cell cell) const {
    std::vector<Cell> out;
    for (Cell next : {Cell{cell.c + 1, cell.r}, Cell{cell.c - 1, cell.r}, Cell{cell.c, cell.r + 1},
                      Cell{cell.c, cell.r - 1}}) {
        if (contains(next)) out.push_back(next);
    }
    return out;
}

std::vector<Cell> Grid::open_neighbours(Cell cell) const {
    std::vector<Cell> out;
    for (Cell next : neighbours(cell)) {
        // The optional holds a value here, as neighbours yields only cells inside the grid and one
        // step away.
        if (is_open(*passage_between(cell, next))) out.push_back(next);
    }
    return out;
}

std::vector<Passage> Grid::all_passages() const {
    std::vector<Passage> out;
    for (int r = 0; r < height_; ++r) {
        for (int c = 0; c < width_; ++c) {
            // The two tests drop the outer sides: a grid 3 wide and 2 high gives 4 + 3 = 7
            // passages.
            if (c + 1 < width_) out.push_back({{c, r}, true});
            if (r + 1 < height_) out.push_back({{c, r}, false});
        }
    }
    return out;
}

int Grid::open_passage_count() const {
    const auto passages = all_passages();
    return static_cast<int>(std::count_if(passages.begin(), passages.end(), [&](const Passage& p) { return is_open(p); }));
}

bool Grid::connected() const {
    int reached = 0;
    std::vector<bool> seen(cell_count(), false);
    // The walk starts at cell 0, so the grid needs at least one cell.
    std::deque<Cell> queue{{0, 0}};
    seen[0] = true;
    while (!queue.empty()) {
        const Cell cell = queue.front();
        queue.pop_front();
        ++reached;
        for (Cell next : open_neighbours(cell)) {
            if (!seen[index(next)]) {
                // Marked when queued, not when taken out, or a cell reached from two sides could
                // be counted twice.
                seen[index(next)] = true;
                queue.push_back(next);
            }
        }
    }
    return reached == cell_count();
}

std::vector<Cell> Grid::shortest_path(Cell from, Cell to) const {
    // -2 marks a cell not reached yet, -1 the start; other values are the index of the cell
    // before.
    std::vector<int> previous(cell_count(), -2);
    std::deque<Cell> queue{from};
    previous[index(from)] = -1;
    // Breadth first, the first way to reach `to` is a shortest one; with `from` equal to `to` the
    // path is that single cell.
    while (!queue.empty() && previous[index(to)] == -2) {
        const Cell cell = queue.front();
        queue.pop_front();
        for (Cell next : open_neighbours(cell)) {
            if (previous[index(next)] == -2) {
                previous[index(next)] = index(cell);
                queue.push_back(next);
            }
        }
    }
    if (previous[index(to)] == -2) return {};
    std::vector<Cell> path;
    for (int at = index(to); at != -1; at = previous[at]) path.push_back(cell_at(at));
    std::reverse(path.begin(), path.end());
    return path;
}

int manhattan(Cell a, Cell b) { return std::abs(a.c - b.c) + std::abs(a.r - b.r); }

}  // namespace blindspot::levelgen
