#pragma once

#include <random>
#include <vector>

#include "tools/levelgen/grid.h"

namespace blindspot::levelgen {

struct MazeRequest {
    int width = 0;
    int height = 0;
    Cell spawn;
    Cell info;
    Cell exit;
    int loops = 0;
    int detour = 0;                     // extra route cells over the shortest grid distance
    // How hard the way leans towards its goal while it is carved: 1 heads straight for it,
    // less wanders, below 0 strays off until the allowance calls it back.
    double lean = 1.0;
    std::vector<Passage> forced_open;   // passages the level's fixed lights need
    std::vector<Passage> forced_closed; // walls that send the way round
    // The fewest cell moves spawn -> info point -> exit that the finished maze may leave:
    // no loop may open a shortcut below it.
    int least_way = 0;
    // Search the way depth first for one of at least `least_way` moves, in place of the
    // leaning walk, which seldom finds the long snakes of a small grid.
    bool depth_first = false;
};

// Carves the way spawn -> info point -> exit first, within the detour allowance, then grows
// the rest of the tree around it by loop-erased random walks and opens the loops last.
// Returns nothing when this seed found no route within the allowance.
std::optional<Grid> carve_maze(const MazeRequest& request, std::mt19937& rng);

}  // namespace blindspot::levelgen
