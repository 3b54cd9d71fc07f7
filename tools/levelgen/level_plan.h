#pragma once

#include <vector>

#include "tools/levelgen/grid.h"

namespace blindspot::levelgen {

// What the generator must place in one level beyond its summary row: how the interaction
// lights split over shapes and points, where the static lights stand, the doubled walls and
// how long a route may wander. Together the plans make the catalogue's totals.
struct LevelPlan {
    int level = 0;
    int cell_lights = 0;       // interaction lights at cell centres, a doubled copy included
    int cell_shape = 1;        // 0 large circle, 1 large square
    int upright_bars = 0;      // index 4 across a passage between columns
    int lying_bars = 0;        // index 5 across a passage between rows
    int border_squares = 0;    // large squares on the middle of a border
    int border_circles = 0;    // large circles on the middle of a vertical border
    int upright_across = 0;    // index 4 across the middle of a horizontal border
    bool shifted_upright = false;  // one upright bar 150 right of its cell's centre
    bool offgrid_circles = false;  // the four large circles off their cells' centres
    bool doubled_light = false;    // one interaction light placed twice
    int static_quarter = 0;    // static lights at quarter points
    int static_border = 0;     // static lights 60 beside a passage's middle
    int static_shape = 2;
    int moving_shape = 0;
    int doubled_walls = 0;
    int detour = 2;            // extra route cells allowed over the shortest grid distance
    // The kind of light this level brings in, whose first light stands on the way to teach it.
    enum class Teaches { nothing, lying_bars, upright_bars, rotating, custom_rotating, statics };
    Teaches teaches = Teaches::nothing;
    std::vector<Passage> walls;  // walls the maze must keep, to send the way round
    // A moving light sweeps a long stretch of the way, which stealth at the right moment
    // gets through.
    bool stealth_corridor = false;
    // A moving light may run over a whole stretch of the way: a pocket to wait in, or the
    // stealth stretch above. Off where the level was designed before such stretches.
    bool shut_stretches = true;
    // The large quick-flashing lights that must stand on the way keep a cell clear between
    // them and stay out of the stealth stretch, so that each is crossed on its own by a
    // player who leaves room to spare. Off where the levels were designed before it.
    bool spaced_large_lights = false;
    // Spaced so, those large lights also stand on the way at the route share, not only where
    // the cells beside it run out: more of them in play.
    bool spaced_lights_on_way = false;
    // Every moving and turning light, and every entry off the usual rules, stands where the
    // way meets it; a candidate with no such place for one is passed over. Off where the
    // levels were designed before it.
    bool all_on_way = false;
    // The shortest way through the finished maze over the grid distance of its three cells
    // is at least this (0: as it comes), so that no loop turns the way into a beeline.
    double least_wander = 0.0;
    // How the way is carved: the leaning walk within most of the grid's cells, or, for a par
    // that wants a long way, the leaning walk through every cell or a search depth first to
    // the least wander.
    enum class Carving { leaning, wide, searched };
    Carving carving = Carving::leaning;
};

// The plan of level 2 to 30.
const LevelPlan& level_plan(int level);

}  // namespace blindspot::levelgen
