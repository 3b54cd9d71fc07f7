/*
 * Carves a random maze by opening passages of a grid in a fixed order: the way from spawn over the
 * info point to the exit, then a tree that takes in the remaining cells, then the loops. The way
 * comes either from leaning random walks held to a detour allowance or from a depth-first search
 * for a least length. Both mark their cells in `in_tree`, and the tree growth depends on that,
 * because its walks end only on marked cells. Forced walls are respected in each stage. When a
 * stage cannot meet the request the result is empty, and the caller has to try again with other
 * random numbers.
 */
#include "tools/levelgen/maze_carver.h"

#include <algorithm>

namespace blindspot::levelgen {

namespace {

// The neighbours of `cell` that no fixed wall parts it from.
std::vector<Cell> open_to(const Grid& grid, Cell cell, const std::vector<Passage>& walls) {
    // Only forced walls count here, not whether a passage is open yet, because the carving itself
    // decides what opens.
    std::vector<Cell> out;
    for (Cell next : grid.neighbours(cell)) {
        if (std::find(walls.begin(), walls.end(), *grid.passage_between(cell, next)) == walls.end()) out.push_back(next);
    }
    return out;
}

// A self-avoiding walk from `from` to `to` over cells not in `blocked`, leaning towards the
// goal, of at most `max_steps` steps; empty when none was found within the tries.
std::vector<Cell> random_path(const Grid& grid, Cell from, Cell to, const std::vector<bool>& blocked, int max_steps,
                              const std::vector<Passage>& walls, double lean, std::mt19937& rng) {
    // Two neighbours differ in distance to the goal by 0 or 2. With a lean of 1 the jitter of up
    // to 1.6 cannot outweigh a difference of 2, so a step nearer wins whenever one is allowed.
    // With 0.5 the difference shrinks to 1 and the jitter can overturn it; a negative lean favours
    // steps away.
    std::uniform_real_distribution<double> jitter(0.0, 1.6);
    for (int attempt = 0; attempt < 60; ++attempt) {
        std::vector<Cell> path{from};
        // Starts afresh from `blocked` for each attempt, since a walk that gets stuck is thrown
        // away whole and not backed out of.
        std::vector<bool> used = blocked;
        used[grid.index(from)] = true;
        while (!(path.back() == to)) {
            const int steps = static_cast<int>(path.size()) - 1;
            const int left = max_steps - steps;
            std::vector<std::pair<double, Cell>> options;
            for (Cell next : open_to(grid, path.back(), walls)) {
                // The goal is exempt, so a walk may end on a cell that is itself blocked.
                if (used[grid.index(next)] && !(next == to)) continue;
                // Keeps only steps from which the goal can still be reached in the moves left.
                // With 5 moves left, a neighbour 5 away is dropped, as only 4 would remain after
                // stepping there. This is what holds the path to `max_steps`.
                if (manhattan(next, to) > left - 1) continue;
                options.push_back({lean * manhattan(next, to) + jitter(rng), next});
            }
            if (options.empty()) break;
            std::sort(options.begin(), options.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
            path.push_back(options.front().second);
            used[grid.index(path.back())] = true;
        }
        if (path.back() == to) return path;
    }
    return {};
}

// Expects consecutive cells of the path to be neighbours; a path of one cell opens nothing.
void open_path(Grid& grid, const std::vector<Cell>& path) {
    for (std::size_t i = 1; i < path.size(); ++i) grid.set_open(*grid.passage_between(path[i - 1], path[i]), true);
}

// A simple path from `from` to `to` over cells not in `blocked`, of at least `least_steps`
// steps, found depth first in a random order within a bounded number of visits; empty when
// none was found.
std::vector<Cell> long_path(const Grid& grid, Cell from, Cell to, const std::vector<bool>& blocked, int least_steps,
                            const std::vector<Passage>& walls, std::mt19937& rng) {
    // Counts each call of the search, backtracking included. Once it is used up, all pending calls
    // fail in turn, so an empty result may also mean that the search gave up early.
    constexpr int kVisits = 4000;
    const int max_steps = grid.cell_count();
    int visits = 0;
    std::vector<Cell> path{from};
    std::vector<bool> used = blocked;
    used[grid.index(from)] = true;
    const auto search = [&](const auto& self) -> bool {
        if (++visits > kVisits) return false;
        const int steps = static_cast<int>(path.size()) - 1;
        // Reaching the goal too soon counts as a dead end: the search backs up and looks for a
        // longer way, and never runs on through the goal.
        if (path.back() == to) return steps >= least_steps;
        std::vector<Cell> options = open_to(grid, path.back(), walls);
        std::shuffle(options.begin(), options.end(), rng);
        for (Cell next : options) {
            if (used[grid.index(next)] && !(next == to)) continue;
            if (manhattan(next, to) > max_steps - steps - 1) continue;
            path.push_back(next);
            used[grid.index(next)] = true;
            if (self(self)) return true;
            // Goes back to the value in `blocked`, not to false, because the goal may be a blocked
            // cell that was let in by exception.
            used[grid.index(next)] = blocked[grid.index(next)];
            path.pop_back();
        }
        return false;
    };
    return search(search) ? path : std::vector<Cell>{};
}

// The way spawn -> info point -> exit of at least `least_way` moves, both legs searched depth
// first: a first leg of a random length, then a second from where it still reaches the exit.
bool carve_long_way(Grid& grid, const MazeRequest& request, std::vector<bool>& in_tree, std::mt19937& rng) {
    const auto& walls = request.forced_closed;
    const int cells = grid.cell_count();
    const int shortest_first = manhattan(request.spawn, request.info);
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::vector<bool> avoid(cells, false);
        // Keeps the exit off the first leg, so that the player does not pass it on the way to the
        // info point.
        avoid[grid.index(request.exit)] = true;
        // With spawn and info point 4 apart and a least way of 20, the first leg must have between
        // 4 and 20 moves, drawn at random. That varies how the length is shared between the two
        // legs.
        const int least_first = std::uniform_int_distribution<int>(shortest_first, std::max(shortest_first, request.least_way))(rng);
        std::vector<Cell> first = long_path(grid, request.spawn, request.info, avoid, least_first, walls, rng);
        if (first.empty()) continue;
        std::vector<bool> on_first(cells, false);
        for (Cell cell : first) on_first[grid.index(cell)] = true;
        const int first_moves = static_cast<int>(first.size()) - 1;
        // `back` is the number of cells walked back from the info point before the second leg
        // leaves the first: 0 branches at the info point itself, the last value at the spawn.
        for (int back = 0; back < static_cast<int>(first.size()); ++back) {
            const Cell branch = first[first.size() - 1 - back];
            std::vector<bool> blocked = on_first;
            blocked[grid.index(branch)] = false;
            // The whole way is the first leg, the walk back and the second leg. For a least way of
            // 20, a first leg of 12 and 2 cells back, the second needs at least 6 moves, or more
            // if the exit lies farther off.
            const int least_second = std::max(manhattan(branch, request.exit), request.least_way - first_moves - back);
            std::vector<Cell> second = long_path(grid, branch, request.exit, blocked, least_second, walls, rng);
            if (second.empty()) continue;
            // Tree and grid change only once both legs are found, so failed attempts leave nothing
            // behind.
            for (Cell cell : first) in_tree[grid.index(cell)] = true;
            for (Cell cell : second) in_tree[grid.index(cell)] = true;
            open_path(grid, first);
            open_path(grid, second);
            return true;
        }
    }
    return false;
}

// Joins every cell outside the tree by a loop-erased random walk (Wilson's algorithm).
void grow_tree(Grid& grid, std::vector<bool>& in_tree, const std::vector<Passage>& walls, std::mt19937& rng) {
    std::vector<int> order(grid.cell_count());
    for (int i = 0; i < grid.cell_count(); ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), rng);
    std::vector<int> next_of(grid.cell_count(), -1);
    for (int start : order) {
        if (in_tree[start]) continue;
        // `next_of` keeps just the last step taken out of a cell, which erases loops without extra
        // work: after A, B, C, B, D the entry of B points to D and C drops out. The walk ends only
        // on a tree cell, so the tree must not be empty and forced walls must not cut a cell off
        // from it.
        for (int at = start; !in_tree[at];) {
            const auto options = open_to(grid, grid.cell_at(at), walls);
            const Cell pick = options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(rng)];
            next_of[at] = grid.index(pick);
            at = next_of[at];
        }
        for (int at = start; !in_tree[at]; at = next_of[at]) {
            in_tree[at] = true;
            grid.set_open(*grid.passage_between(grid.cell_at(at), grid.cell_at(next_of[at])), true);
        }
    }
}

// Grows the rest of the tree round the way, then opens the level's loops, none of which may
// cut the way below its least length.
std::optional<Grid> finish_maze(Grid& grid, const MazeRequest& request, std::vector<bool>& in_tree, std::mt19937& rng) {
    const auto& walls = request.forced_closed;
    grow_tree(grid, in_tree, walls, rng);
    // Each path counts its cells with both ends, hence the 2 taken off: paths of 5 and 7 cells are
    // 4 and 6 moves, 10 in all.
    const auto way_moves = [&] {
        return static_cast<int>(grid.shortest_path(request.spawn, request.info).size() +
                                grid.shortest_path(request.info, request.exit).size()) - 2;
    };
    if (way_moves() < request.least_way) return std::nullopt;

    // In a finished tree each further open passage closes one loop, so forced passages that are
    // still shut use up the allowance: with 3 loops and 2 such passages, 1 is left to chance. More
    // of them than loops makes the request fail.
    int loops_left = request.loops;
    for (const Passage& passage : request.forced_open) {
        if (!grid.is_open(passage)) {
            grid.set_open(passage, true);
            --loops_left;
        }
    }
    if (loops_left < 0) return std::nullopt;
    std::vector<Passage> closed;
    for (const Passage& passage : grid.all_passages()) {
        if (!grid.is_open(passage) && std::find(walls.begin(), walls.end(), passage) == walls.end()) closed.push_back(passage);
    }
    std::shuffle(closed.begin(), closed.end(), rng);
    if (static_cast<int>(closed.size()) < loops_left) return std::nullopt;
    for (const Passage& passage : closed) {
        if (loops_left == 0) break;
        grid.set_open(passage, true);
        // Opens the passage on trial and shuts it again when it shortens the way too far. A least
        // way of 0 skips the path searches.
        if (request.least_way > 0 && way_moves() < request.least_way) {
            grid.set_open(passage, false);
        } else {
            --loops_left;
        }
    }
    // Reached when too many passages were turned down as shortcuts; a maze with fewer loops than
    // asked for is not handed out.
    if (loops_left > 0) return std::nullopt;
    return grid;
}

}  // namespace

std::optional<Grid> carve_maze(const MazeRequest& request, std::mt19937& rng) {
    Grid grid(request.width, request.height);
    std::vector<bool> in_tree(grid.cell_count(), false);
    if (request.depth_first) {
        if (!carve_long_way(grid, request, in_tree, rng)) return std::nullopt;
        return finish_maze(grid, request, in_tree, rng);
    }
    std::vector<bool> avoid(grid.cell_count(), false);
    avoid[grid.index(request.exit)] = true;
    // With 6 cells between spawn and info point and a detour of 4, the first leg may take up to 10
    // steps.
    const int to_info = manhattan(request.spawn, request.info) + request.detour;
    const auto& walls = request.forced_closed;
    std::vector<Cell> first = random_path(grid, request.spawn, request.info, avoid, to_info, walls, request.lean, rng);
    if (first.empty()) {
        // Second try with the exit allowed on the first leg, for layouts where it stands in the
        // way.
        avoid[grid.index(request.exit)] = false;
        first = random_path(grid, request.spawn, request.info, avoid, to_info, walls, request.lean, rng);
    }
    if (first.empty()) return std::nullopt;
    for (Cell cell : first) in_tree[grid.index(cell)] = true;
    open_path(grid, first);

    const auto on_first = std::find(first.begin(), first.end(), request.exit);
    // When the first leg already runs through the exit, the way back along it serves as the second
    // leg and nothing more is carved. Otherwise the budget is what the first leg left over:
    // distances of 6 and 8 with a detour of 4 allow 18 moves, a first leg of 8 leaves 10, and
    // branching 2 cells back leaves 8 for the new path.
    if (on_first == first.end()) {
        // Branch off the first leg where the whole route stays within the allowance.
        const int budget = manhattan(request.spawn, request.info) + manhattan(request.info, request.exit) +
                           request.detour - static_cast<int>(first.size() - 1);
        std::vector<Cell> best;
        for (int attempt = 0; attempt < 12 && best.empty(); ++attempt) {
            for (int back = 0; back < static_cast<int>(first.size()); ++back) {
                const Cell branch = first[first.size() - 1 - back];
                const int steps = budget - back;
                if (steps < manhattan(branch, request.exit)) continue;
                // Cells of the first leg stay blocked, so the new path touches it only at the
                // branch and the two legs together remain a tree.
                std::vector<bool> blocked = in_tree;
                blocked[grid.index(branch)] = false;
                auto second = random_path(grid, branch, request.exit, blocked, steps, walls, request.lean, rng);
                if (!second.empty()) {
                    best = std::move(second);
                    break;
                }
            }
        }
        if (best.empty()) return std::nullopt;
        for (Cell cell : best) in_tree[grid.index(cell)] = true;
        open_path(grid, best);
    }

    return finish_maze(grid, request, in_tree, rng);
}

}  // namespace blindspot::levelgen
