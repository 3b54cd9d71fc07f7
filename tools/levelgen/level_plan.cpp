/*
 * Builds a table of plans on first use and hands out references into it, with the level number as
 * the index. make_plans works in passes: small helpers build whole entries from counts, then
 * single fields are changed in place, and last a table of long ways sets how far and by which
 * carving the route must wander. The passes must keep this order, since assigning an entry
 * replaces all that was set in it before.
 */
#include "tools/levelgen/level_plan.h"

#include <array>
#include <stdexcept>
#include <string>

namespace blindspot::levelgen {

namespace {

// Leaves the interaction, static and doubled-wall counts at 0, so only the detour differs from a
// default plan.
LevelPlan moving_only(int level, int detour) {
    LevelPlan plan;
    plan.level = level;
    plan.detour = detour;
    return plan;
}

LevelPlan circles(int level, int cells, int upright, int lying, int detour) {
    LevelPlan plan;
    plan.level = level;
    plan.cell_lights = cells;
    plan.cell_shape = 0;
    plan.upright_bars = upright;
    plan.lying_bars = lying;
    plan.detour = detour;
    return plan;
}

// Starts from circles for the counts, then overrides both shapes; moving_shape would otherwise
// stay 0.
LevelPlan squares(int level, int cells, int upright, int lying, int detour) {
    LevelPlan plan = circles(level, cells, upright, lying, detour);
    plan.cell_shape = 1;
    plan.moving_shape = 1;
    return plan;
}

// Takes and returns the plan by value, so that calls can be nested around circles or squares
// within one assignment.
LevelPlan with_statics(LevelPlan plan, int quarter, int border, int shape) {
    plan.static_quarter = quarter;
    plan.static_border = border;
    plan.static_shape = shape;
    return plan;
}

LevelPlan with_doubled_walls(LevelPlan plan, int walls) {
    plan.doubled_walls = walls;
    return plan;
}

// The array has 31 entries so that level 30 is a valid index; entries 0 and 1 stay default plans.
std::array<LevelPlan, 31> make_plans() {
    std::array<LevelPlan, 31> plans{};
    plans[2] = moving_only(2, 4);
    plans[3] = moving_only(3, 4);
    plans[4] = moving_only(4, 6);
    plans[5] = circles(5, 11, 0, 0, 2);
    plans[6] = circles(6, 5, 0, 4, 2);
    plans[7] = circles(7, 12, 4, 4, 2);
    plans[8] = with_doubled_walls(circles(8, 9, 3, 2, 4), 1);
    plans[9] = with_doubled_walls(squares(9, 10, 5, 4, 4), 1);
    plans[10] = squares(10, 9, 6, 5, 4);
    plans[11] = circles(11, 6, 2, 2, 4);
    plans[12] = circles(12, 7, 3, 2, 1);
    plans[12].border_circles = 1;
    plans[13] = squares(13, 9, 4, 3, 1);
    plans[13].upright_across = 1;
    plans[14] = with_doubled_walls(squares(14, 7, 2, 1, 2), 2);
    // Reads as 9 lights at cell centres, 4 upright and 3 lying bars, no detour, then 4 static
    // lights at quarter points and 2 beside passages, of shape 2.
    plans[15] = with_statics(squares(15, 9, 4, 3, 0), 4, 2, 2);
    // The zero counts leave level 16 without interaction lights: its plan has 9 + 5 = 14 static
    // lights and one doubled wall.
    plans[16] = with_doubled_walls(with_statics(squares(16, 0, 0, 0, 3), 9, 5, 2), 1);
    plans[17] = with_doubled_walls(with_statics(squares(17, 10, 3, 2, 2), 5, 2, 3), 2);
    plans[17].doubled_light = true;
    plans[18] = with_doubled_walls(with_statics(squares(18, 13, 4, 2, 3), 6, 3, 3), 1);
    plans[18].doubled_light = true;
    plans[19] = circles(19, 13, 4, 4, 1);
    plans[19].offgrid_circles = true;
    plans[20] = squares(20, 16, 8, 6, 0);
    plans[21] = with_statics(squares(21, 15, 5, 5, 0), 2, 1, 3);
    plans[21].upright_across = 2;
    plans[22] = with_doubled_walls(with_statics(squares(22, 17, 5, 3, 4), 1, 2, 3), 2);
    plans[23] = squares(23, 19, 8, 6, 0);
    plans[23].border_squares = 1;
    plans[23].doubled_light = true;
    plans[24] = with_doubled_walls(squares(24, 19, 5, 5, 0), 1);
    plans[24].border_squares = 1;
    plans[25] = squares(25, 21, 9, 6, 0);
    plans[26] = squares(26, 26, 14, 12, 4);
    plans[27] = squares(27, 46, 19, 15, 2);
    plans[27].border_squares = 1;
    plans[28] = with_doubled_walls(squares(28, 33, 7, 6, 2), 1);
    plans[28].shifted_upright = true;
    plans[29] = squares(29, 51, 13, 10, 2);
    plans[29].border_squares = 1;
    plans[30] = with_statics(squares(30, 73, 19, 17, 4), 2, 2, 3);
    plans[30].border_squares = 2;
    plans[30].upright_across = 2;
    plans[6].teaches = LevelPlan::Teaches::lying_bars;
    // Spawn, info point and exit share row 0: a wall there takes the way through a passage
    // between rows, where the new bars lie.
    plans[6].walls = {{{2, 0}, true}};
    plans[7].teaches = LevelPlan::Teaches::upright_bars;
    plans[11].teaches = LevelPlan::Teaches::rotating;
    plans[13].teaches = LevelPlan::Teaches::custom_rotating;
    plans[15].teaches = LevelPlan::Teaches::statics;
    plans[17].teaches = LevelPlan::Teaches::statics;
    // For these levels judge passes a by-play candidate without looking at its route estimate, and
    // design_level asks the play judge for stealth.
    for (int level : {16, 20, 22, 26, 28, 30}) plans[static_cast<std::size_t>(level)].stealth_corridor = true;
    // These played better as they were designed before a moving light could shut a stretch.
    for (int level : {4, 5, 9, 17, 18, 24, 27, 28}) plans[static_cast<std::size_t>(level)].shut_stretches = false;
    for (int level : {13, 23, 26, 29, 30}) plans[static_cast<std::size_t>(level)].spaced_large_lights = true;
    // Builds on spaced_large_lights, which the loop above has set for level 29 as well.
    plans[29].spaced_lights_on_way = true;
    for (int level : {10, 17, 21, 25}) plans[static_cast<std::size_t>(level)].all_on_way = true;
    // These came out as beelines or nearly: no loop may cut the way short.
    plans[11].least_wander = 1.4;
    // Levels 11 and 17 have no row in long_ways, so these values stand and their carving stays
    // leaning.
    plans[17].least_wander = 1.5;
    // These came out far under their par: the way takes most of the grid, searched depth first
    // or carved by the leaning walk with every cell allowed.
    using Carving = LevelPlan::Carving;
    struct LongWay {
        int level;
        double least_wander;
        Carving carving;
    };
    // Rows may stand in any order, as each names its level. A least wander of 3.5 over a grid
    // distance of 12 asks for a way of at least 42 steps. Levels without a row keep the leaning
    // carving.
    const LongWay long_ways[] = {
        {2, 2.3, Carving::searched},  {3, 3.34, Carving::searched}, {4, 4.0, Carving::searched},
        {5, 4.0, Carving::searched},  {6, 3.34, Carving::searched}, {7, 3.5, Carving::searched},
        {8, 2.0, Carving::wide},      {9, 3.0, Carving::wide},      {10, 3.0, Carving::searched},
        {13, 3.5, Carving::wide},     {14, 3.0, Carving::searched}, {15, 2.0, Carving::wide},
        {16, 1.5, Carving::wide},     {19, 3.0, Carving::wide},     {22, 2.3, Carving::wide},
        {23, 3.6, Carving::wide},     {24, 3.5, Carving::searched}, {27, 1.6, Carving::wide},
        {26, 1.6, Carving::wide},     {28, 1.8, Carving::wide},     {30, 2.67, Carving::wide},
    };
    for (const LongWay& way : long_ways) {
        LevelPlan& plan = plans[static_cast<std::size_t>(way.level)];
        plan.least_wander = way.least_wander;
        plan.carving = way.carving;
    }
    return plans;
}

}  // namespace

// The table is built once, by the first call, and the reference stays valid until the program
// ends.
const LevelPlan& level_plan(int level) {
    static const std::array<LevelPlan, 31> plans = make_plans();
    // Without the lower bound, levels 0 and 1 would quietly get a default plan whose level is 0.
    if (level < 2 || level > 30) throw std::out_of_range("no plan for level " + std::to_string(level));
    return plans[level];
}

}  // namespace blindspot::levelgen
