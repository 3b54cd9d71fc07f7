/*
 * Checks the maze part of one level description: the grid size and cell count, the openings in the
 * outer ring with their doors, which cell declares each inner wall, and whether every cell can be
 * reached with the expected number of loops. check_maze runs the checks in that order and ends
 * after the size check when the grid lacks cells, because the later ones read walls cell by cell.
 * The checks share only the FaultList, so a fault found by one does not keep the next from
 * running. only_opening and doubled_walls answer questions about the same walls for the summary
 * and the totals.
 */
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/maze_geometry.h"
#include "level_rules/level_rule_parts.h"

namespace blindspot::rule_parts {

namespace {

// The limits are inclusive. check_grid compares against them but spells the numbers out in its
// fault text, so a changed limit has to be changed there too.
constexpr int kMinWidth = 4;
constexpr int kMaxWidth = 10;
constexpr int kMinHeight = 2;
constexpr int kMaxHeight = 10;

// One gap in the outer ring, as a cell and the edge it is open on. A corner cell can appear twice,
// once for each of its outer edges.
struct Opening {
    CellRef cell;
    DoorEdge edge;
};

bool same(CellRef a, CellRef b) { return a.c == b.c && a.r == b.r; }

// A rim cell whose flag is not set on its outward side counts as open there. Corner cells are
// visited by both loops: if (0, 0) has neither Top nor Left set, it yields two entries, which is
// how check_door_of and only_opening notice a cell with more than one opening.
std::vector<Opening> outer_openings(const LevelGrid& grid) {
    std::vector<Opening> openings;
    const int w = grid.width();
    const int h = grid.height();
    for (int c = 0; c < w; ++c) {
        if (!grid.walls({c, 0}).Top) openings.push_back({{c, 0}, DoorEdge::top});
        if (!grid.walls({c, h - 1}).Buttom) openings.push_back({{c, h - 1}, DoorEdge::bottom});
    }
    for (int r = 0; r < h; ++r) {
        if (!grid.walls({0, r}).Left) openings.push_back({{0, r}, DoorEdge::left});
        if (!grid.walls({w - 1, r}).Right) openings.push_back({{w - 1, r}, DoorEdge::right});
    }
    return openings;
}

// The middle of the outer wall segment on `edge` of `cell`.
Vec2 door_point(const LevelGrid& grid, CellRef cell, DoorEdge edge) {
    const Vec2 middle = LevelGrid::centre(cell);
    // The top and left walls lie on the first line; the right and bottom walls lie on the lines
    // numbered by the grid's width and height. The door takes one coordinate from that line and
    // the other from the cell's centre.
    const auto near = static_cast<float>(maze::kFirstLine);
    const auto far_x = static_cast<float>(maze::line(grid.width()));
    const auto far_y = static_cast<float>(maze::line(grid.height()));
    switch (edge) {
        case DoorEdge::top: return {middle.x, near};
        case DoorEdge::bottom: return {middle.x, far_y};
        case DoorEdge::left: return {near, middle.y};
        case DoorEdge::right: return {far_x, middle.y};
    }
    return middle;
}

// Spawn doors point into the maze, exit doors out of it.
double door_heading(DoorEdge edge, bool spawn) {
    // Here 90 points towards higher rows and 0 towards higher columns. A spawn door at the top
    // therefore gets 90, into the maze, and an exit door at the bottom gets 90 as well, out of it.
    switch (edge) {
        case DoorEdge::top: return spawn ? 90.0 : -90.0;
        case DoorEdge::bottom: return spawn ? -90.0 : 90.0;
        case DoorEdge::left: return 0.0;
        case DoorEdge::right: return spawn ? 180.0 : 0.0;
    }
    return 0.0;
}

std::string side_text(const Opening& opening) { return "the " + text(opening.edge) + " side of " + text(opening.cell); }

void check_grid(const LevelDescription& d, FaultList& faults) {
    const int w = d.LevelBlockWidth;
    const int h = d.LevelBlockHeight;
    if (w < kMinWidth || w > kMaxWidth || h < kMinHeight || h > kMaxHeight) {
        faults.add(rule_names::grid, "the grid is " + std::to_string(w) + " x " + std::to_string(h) +
                                         "; W runs from 4 to 10 and H from 2 to 10");
    }
    // The product is formed in long long so that large dimensions do not overflow int. This test
    // is separate from the range test: a 12 x 3 grid with 36 cells gets only the range fault, a 4
    // x 3 grid with 11 cells only this one.
    const long long cells = static_cast<long long>(w) * h;
    if (cells < 0 || d.Cells.size() != static_cast<std::size_t>(cells)) {
        faults.add(rule_names::grid, std::to_string(d.Cells.size()) + " add_block calls for a " + std::to_string(w) +
                                         " x " + std::to_string(h) + " grid");
    }
}

// Checks that one special cell has one opening, closed by a door at its middle with its heading.
void check_door_of(const LevelDescription& d, const LevelGrid& grid, const std::vector<Opening>& openings,
                   CellRef cell, bool spawn, std::vector<bool>& door_used, FaultList& faults) {
    const std::string role = spawn ? "spawn" : "exit";
    std::vector<Opening> own;
    for (const Opening& opening : openings) {
        if (same(opening.cell, cell)) own.push_back(opening);
    }
    // None and several are treated alike: without a single edge there is no point or heading to
    // compare, so no door is looked up or marked as used for this cell.
    if (own.size() != 1) {
        faults.add(rule_names::outer_ring, "the " + role + " " + text(cell) + " has " + std::to_string(own.size()) +
                                               " openings in the outer ring, must have 1");
        return;
    }
    const Opening& opening = own.front();
    if (spawn && opening.edge == DoorEdge::right && !level_exceptions(d.Level).spawn_door_on_right) {
        faults.add(rule_names::outer_ring,
                   "the spawn door stands on the right edge, which only level " +
                       levels_where([](int level) { return level_exceptions(level).spawn_door_on_right; }) + " does");
    }
    if (!spawn && opening.edge == DoorEdge::left) {
        faults.add(rule_names::outer_ring, "the exit door stands on the left edge, where no exit door stands");
    }
    const Vec2 point = door_point(grid, cell, opening.edge);
    const double heading = door_heading(opening.edge, spawn);
    for (std::size_t i = 0; i < d.Doors.size(); ++i) {
        // Position and heading must match exactly, and angles are not wrapped: a spawn door at the
        // bottom needs -90, and 270 is reported although it is the same direction.
        if (!(d.Doors[i].Position == point)) continue;
        // The search ends at the first door on the point. A second door there stays unmarked, so
        // check_outer_ring later lists it as closing no opening.
        door_used[i] = true;
        if (d.Doors[i].RotationDegrees != heading) {
            faults.add(rule_names::outer_ring, "door " + std::to_string(i) + " at " + text(point) + " is turned by " +
                                                   text(d.Doors[i].RotationDegrees) + " degrees, must be " +
                                                   text(heading) + " (the " + role + " door points " +
                                                   (spawn ? "into" : "out of") + " the maze)");
        }
        return;
    }
    faults.add(rule_names::outer_ring,
               "no door closes the opening in " + side_text(opening) + ": it belongs at " + text(point));
}

void check_outer_ring(const LevelDescription& d, const LevelGrid& grid, FaultList& faults) {
    const std::vector<Opening> openings = outer_openings(grid);
    if (openings.size() != 2) {
        faults.add(rule_names::outer_ring,
                   "the outer ring has " + std::to_string(openings.size()) + " openings, must have 2");
    }
    const auto spawn = grid.cell_at_centre(d.SpawnPosition);
    const auto exit = grid.cell_at_centre(d.GoalPosition);
    for (const Opening& opening : openings) {
        // This only asks whether the opening belongs to one of the two special cells; how many
        // openings that cell has is left to check_door_of. When a special cell is unknown, its
        // opening is reported here.
        if ((spawn && same(opening.cell, *spawn)) || (exit && same(opening.cell, *exit))) continue;
        faults.add(rule_names::outer_ring,
                   side_text(opening) + " is open; only the spawn cell and the exit cell open the outer ring");
    }
    std::vector<bool> door_used(d.Doors.size(), false);
    if (spawn) check_door_of(d, grid, openings, *spawn, true, door_used, faults);
    if (exit) check_door_of(d, grid, openings, *exit, false, door_used, faults);
    // A role without a cell had no door looked up, so its door would wrongly be called
    // superfluous. Leftover doors are judged only when both cells are known.
    if (!spawn || !exit) return;
    for (std::size_t i = 0; i < d.Doors.size(); ++i) {
        if (!door_used[i]) {
            faults.add(rule_names::outer_ring,
                       "door " + std::to_string(i) + " at " + text(d.Doors[i].Position) + " closes no opening");
        }
    }
}

void check_inner_walls(const LevelDescription& d, const LevelGrid& grid, FaultList& faults) {
    const LevelExceptions& exceptions = level_exceptions(d.Level);
    // Doubled walls are collected first and judged after the loops, because levels with the
    // exception need at least one of them while on other levels each one is a fault.
    std::vector<std::string> doubled;
    for (int r = 0; r < grid.height(); ++r) {
        for (int c = 0; c < grid.width(); ++c) {
            const std::string between = text(CellRef{c, r}) + " and ";
            // Each inner wall is visited once, from the cell to its left or above it. by_first is
            // that cell's flag and by_second the flag of the neighbour on the right or below.
            if (c + 1 < grid.width()) {
                const LevelGrid::Side side = grid.vertical_side({c, r});
                const std::string wall = "the wall between " + between + text(CellRef{c + 1, r});
                if (side.doubled()) doubled.push_back(wall);
                if (side.by_second && !side.by_first) {
                    faults.add(rule_names::inner_walls,
                               wall + " is declared only by the Left flag of the cell on its right, "
                                      "not by the Right flag of the cell on its left");
                }
            }
            if (r + 1 < grid.height()) {
                const LevelGrid::Side side = grid.horizontal_side({c, r});
                const std::string wall = "the wall between " + between + text(CellRef{c, r + 1});
                if (side.doubled()) doubled.push_back(wall);
                // Which cell must declare a horizontal wall depends on the level: the upper one if
                // horizontal_walls_from_above is set, otherwise the lower one. At most one of the
                // two tests applies, and a wall set by both cells passes either and is left to the
                // doubled list.
                if (exceptions.horizontal_walls_from_above && side.by_second && !side.by_first) {
                    faults.add(rule_names::inner_walls, wall +
                                                            " is declared only by the Top flag of the cell below; "
                                                            "this level declares them by the Buttom flag above");
                }
                if (!exceptions.horizontal_walls_from_above && side.by_first && !side.by_second) {
                    faults.add(rule_names::inner_walls, wall +
                                                            " is declared only by the Buttom flag of the cell above, "
                                                            "not by the Top flag of the cell below");
                }
            }
        }
    }
    if (exceptions.doubled_walls && doubled.empty()) {
        faults.add(rule_names::inner_walls, "no inner wall is declared by both neighbours; this level doubles some");
    }
    if (!exceptions.doubled_walls) {
        for (const std::string& wall : doubled) {
            faults.add(rule_names::inner_walls,
                       wall + " is declared by both neighbours, which only levels " +
                           levels_where([](int level) { return level_exceptions(level).doubled_walls; }) + " do");
        }
    }
}

void check_connectivity(const LevelDescription& d, const LevelGrid& grid, FaultList& faults) {
    auto start = grid.cell_at_centre(d.SpawnPosition);
    if (!start) return;  // rule 5 names the spawn that is off a cell centre
    const int w = grid.width();
    const int h = grid.height();
    std::vector<bool> reached(static_cast<std::size_t>(w * h), false);
    // Cells are numbered row by row: with w = 4, column 2 of row 1 becomes 1 * 4 + 2 = 6.
    auto index = [w](CellRef cell) { return static_cast<std::size_t>(cell.r * w + cell.c); };
    std::deque<CellRef> queue{*start};
    reached[index(*start)] = true;
    int passages = 0;
    // A cell is marked when it is queued, not when it is taken out, so one that can be entered
    // from two sides is queued only once and the search ends.
    auto visit = [&](CellRef next, bool open) {
        if (!open || reached[index(next)]) return;
        reached[index(next)] = true;
        queue.push_back(next);
    };
    while (!queue.empty()) {
        const CellRef cell = queue.front();
        queue.pop_front();
        // A side is addressed by its left or upper cell, so steps right and down ask with the
        // current cell, steps left and up with the neighbour. The bounds tests must come first,
        // since visit indexes reached unchecked.
        if (cell.c + 1 < w) visit({cell.c + 1, cell.r}, grid.vertical_side(cell).open());
        if (cell.c > 0) visit({cell.c - 1, cell.r}, grid.vertical_side({cell.c - 1, cell.r}).open());
        if (cell.r + 1 < h) visit({cell.c, cell.r + 1}, grid.horizontal_side(cell).open());
        if (cell.r > 0) visit({cell.c, cell.r - 1}, grid.horizontal_side({cell.c, cell.r - 1}).open());
    }
    std::string unreached;
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            // Looking only right and down counts each open side once; the search above meets a
            // passage from both of its ends.
            if (c + 1 < w && grid.vertical_side({c, r}).open()) ++passages;
            if (r + 1 < h && grid.horizontal_side({c, r}).open()) ++passages;
            if (!reached[index({c, r})]) unreached += (unreached.empty() ? "" : ", ") + text(CellRef{c, r});
        }
    }
    if (!unreached.empty()) {
        faults.add(rule_names::connectivity, unreached + " cannot be reached from the spawn " + text(*start));
        return;
    }
    // Connecting n cells without a loop takes n - 1 passages, and each further one adds a loop. In
    // a 4 x 2 grid, 7 passages give 7 - 8 + 1 = 0 and 9 give 2. This holds only for a connected
    // maze, hence the return above when cells are unreached.
    const int loops = passages - w * h + 1;
    const LevelSummary& summary = level_summary(d.Level);
    // A tree level with loops gets this message alone; one without loops still goes on to the
    // comparison with the summary.
    if (level_exceptions(d.Level).tree && loops != 0) {
        faults.add(rule_names::connectivity, "the maze's loop count is " + std::to_string(loops) +
                                                 "; this level has exactly one path between any two cells");
    } else if (loops != summary.loops) {
        faults.add(rule_names::connectivity, "the maze's loop count is " + std::to_string(loops) + " (" +
                                                 std::to_string(passages) + " open inner passages), the summary gives " +
                                                 std::to_string(summary.loops));
    }
}

}  // namespace

// An empty result means no opening or more than one; the caller cannot tell which.
std::optional<DoorEdge> only_opening(const LevelGrid& grid, CellRef cell) {
    std::optional<DoorEdge> edge;
    for (const Opening& opening : outer_openings(grid)) {
        if (!same(opening.cell, cell)) continue;
        if (edge) return std::nullopt;
        edge = opening.edge;
    }
    return edge;
}

// Each inner wall is counted once, from its left or upper cell. It reads both neighbours of a
// wall, so TotalsCounter calls it only for grids with all their cells.
int doubled_walls(const LevelGrid& grid) {
    int count = 0;
    for (int r = 0; r < grid.height(); ++r) {
        for (int c = 0; c < grid.width(); ++c) {
            if (c + 1 < grid.width() && grid.vertical_side({c, r}).doubled()) ++count;
            if (r + 1 < grid.height() && grid.horizontal_side({c, r}).doubled()) ++count;
        }
    }
    return count;
}

// The grid must be built from the same d, and d.Level must already be in range, because the later
// checks look up exceptions and the summary by it. check_level_rules sees to both.
void check_maze(const LevelDescription& d, const LevelGrid& grid, FaultList& faults) {
    check_grid(d, faults);
    if (!grid.has_all_cells()) return;
    check_outer_ring(d, grid, faults);
    check_inner_walls(d, grid, faults);
    check_connectivity(d, grid, faults);
}

}  // namespace blindspot::rule_parts
