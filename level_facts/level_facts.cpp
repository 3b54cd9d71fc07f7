/*
 * Answers what any level from 1 to 30 is built from: its summary row, light timetables, shape
 * indexes and exceptions. The four lookups at the end check the level number, then return a
 * reference into a table indexed by level minus one. The summaries are compile-time constants,
 * while the other three tables are built once, on the first valid request, and then shared.
 * Timetables are written by row with the levels that use them, so fill turns them round into lists
 * by level and works out open counts from the summaries. A change to a light total in kSummaries
 * therefore also changes the counts that level_timings reports.
 */
#include "level_facts/level_facts.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "state/global_variable_scope.h"

namespace blindspot {

namespace {

using enum DoorEdge;

// clang-format off
constexpr std::array<LevelSummary, kLevelCount> kSummaries{{
    // level, W, H, spawn, heading, doors (spawn, exit), info, exit, hints,
    // static, moving, interaction, rotating, custom, lights, loops
    { 1,  6,  2, {0, 0},  90, top,    right,  {3, 1}, {5, 1}, 6,  0, 1,   0, 0, 0,   1,  0},
    { 2,  6,  3, {5, 2}, 270, bottom, top,    {3, 1}, {0, 0}, 0,  0, 5,   0, 0, 0,   5,  0},
    { 3,  4,  3, {3, 0},  90, top,    top,    {2, 0}, {0, 0}, 0,  0, 4,   0, 0, 0,   4,  0},
    { 4,  5,  4, {3, 0},  90, top,    top,    {3, 1}, {0, 0}, 0,  0, 7,   0, 0, 0,   7,  0},
    { 5,  4,  4, {2, 0},  90, top,    top,    {1, 1}, {1, 0}, 0,  0, 2,  11, 0, 0,  13,  0},
    { 6,  4,  3, {3, 0},  90, top,    top,    {1, 0}, {0, 0}, 0,  0, 2,   9, 0, 0,  11,  0},
    { 7,  4,  5, {1, 0},  90, top,    top,    {0, 2}, {0, 0}, 0,  0, 5,  20, 0, 0,  25,  1},
    { 8,  7,  3, {0, 0}, 180, top,    bottom, {6, 2}, {0, 2}, 0,  0, 6,  14, 0, 0,  20,  0},
    { 9,  4,  4, {1, 0}, 180, top,    bottom, {2, 0}, {1, 3}, 0,  0, 4,  19, 0, 0,  23,  0},
    {10,  5,  3, {2, 2},   0, bottom, bottom, {2, 0}, {0, 2}, 0,  0, 2,  20, 0, 0,  22,  1},
    {11,  5,  3, {1, 2},   0, bottom, bottom, {2, 0}, {0, 2}, 0,  0, 0,  10, 2, 0,  12,  2},
    {12,  6,  3, {2, 2},   0, bottom, bottom, {5, 0}, {0, 2}, 0,  0, 0,  13, 3, 0,  16,  3},
    {13,  5,  3, {2, 0},   0, top,    right,  {2, 1}, {4, 0}, 0,  0, 0,  17, 0, 1,  18,  1},
    {14,  4,  4, {3, 0},  90, right,  right,  {2, 2}, {3, 3}, 0,  0, 0,  10, 0, 2,  12,  2},
    {15,  5,  3, {0, 0},  90, top,    top,    {0, 2}, {4, 0}, 0,  6, 0,  16, 0, 0,  22,  1},
    {16,  4,  4, {1, 0}, 180, top,    top,    {2, 3}, {2, 0}, 0, 14, 4,   0, 0, 0,  18,  0},
    {17,  5,  4, {0, 0},  90, top,    right,  {1, 0}, {4, 3}, 0,  7, 3,  15, 1, 0,  26,  2},
    {18,  6,  4, {0, 3}, 270, bottom, top,    {3, 0}, {0, 0}, 0,  9, 2,  19, 1, 0,  31,  3},
    {19,  4,  6, {1, 5}, 270, bottom, top,    {1, 4}, {0, 0}, 0,  0, 2,  25, 1, 0,  28,  2},
    {20,  5,  5, {0, 0},  90, top,    bottom, {3, 3}, {0, 4}, 0,  0, 2,  30, 1, 0,  33,  3},
    {21,  6,  4, {1, 0},   0, top,    top,    {2, 3}, {4, 0}, 0,  3, 0,  27, 1, 0,  31,  3},
    {22,  7,  4, {0, 0},   0, left,   right,  {6, 2}, {6, 1}, 0,  3, 4,  25, 0, 1,  33,  2},
    {23,  6,  5, {0, 0},   0, left,   top,    {4, 0}, {5, 0}, 0,  0, 0,  34, 1, 1,  36,  3},
    {24,  5,  6, {0, 0},   0, left,   right,  {4, 0}, {4, 2}, 0,  0, 2,  30, 1, 1,  34,  3},
    {25,  8,  4, {1, 3}, 180, bottom, top,    {7, 2}, {1, 0}, 0,  0, 0,  36, 1, 1,  38,  4},
    {26,  6,  6, {0, 0},  90, top,    bottom, {5, 3}, {0, 5}, 0,  0, 4,  52, 0, 0,  56,  1},
    {27,  8,  8, {0, 3}, -90, left,   bottom, {7, 3}, {0, 7}, 0,  0, 2,  81, 3, 0,  86,  5},
    {28,  9,  6, {0, 0},   0, left,   right,  {2, 2}, {8, 5}, 0,  0, 2,  47, 5, 0,  54,  8},
    {29, 10,  7, {1, 0}, 180, top,    bottom, {9, 0}, {1, 6}, 0,  0, 0,  75, 3, 3,  81,  8},
    {30, 10, 10, {0, 9},   0, left,   right,  {5, 3}, {9, 0}, 0,  4, 2, 113, 4, 2, 125, 10},
}};
// clang-format on

// In the tables below: the level's lights of that builder that no other row of the level claims.
constexpr int kRemainingLights = -2;

// One level's share of a timetable row. The level must lie in 1 to kLevelCount, because fill
// indexes with it unchecked.
struct LevelCount {
    int level;
    // An exact number above zero, kAtLeastOneLight, or kRemainingLights until fill replaces it.
    int lights;
};

// A timetable with all the levels that use it, so that its times are written once. A level may
// appear in several rows and then gets one entry from each, in row order.
template <class Timetable>
struct TimetableRow {
    Timetable timetable;
    std::vector<LevelCount> levels;
};

// Exact counts first, then the levels that give the row what is left.
std::vector<LevelCount> counts(std::initializer_list<LevelCount> exact, std::initializer_list<int> remaining) {
    std::vector<LevelCount> out(exact);
    // The marker stands in for a number that is not known here, since the level's total and its
    // other rows are looked up later in fill.
    for (int level : remaining) out.push_back({level, kRemainingLights});
    return out;
}

// Level 3 shows both kinds of count: one light takes the second row exactly, and the third row
// gets the rest, 4 - 1 = 3. Level 22 has 4 moving lights in two kAtLeastOneLight rows, so how they
// divide stays open.
const std::vector<TimetableRow<MovingTimetable>>& moving_rows() {
    static const std::vector<TimetableRow<MovingTimetable>> rows{
        {{{3.0, 9.0}, {6.0, 12.0}}, counts({}, {1, 2})},
        {{{1.5, 6.0}, {4.5, 9.0}}, {{3, 1}}},
        {{{3.0, 12.0}, {9.0, 18.0}}, counts({}, {3, 4, 5, 6, 7})},
        {{{1.0, 10.0}, {9.0, 18.0}}, counts({{22, kAtLeastOneLight}}, {8, 18, 20, 24, 26, 27, 28, 30})},
        {{{2.0, 11.0}, {9.0, 18.0}}, counts({{22, kAtLeastOneLight}}, {9, 10, 16, 17, 19})},
    };
    return rows;
}

// Level 10 is spelled out in full, 12 + 7 + 1 = 20, which must match its interaction total in
// kSummaries because no row of it takes up a difference.
const std::vector<TimetableRow<InteractionTimetable>>& interaction_rows() {
    static const std::vector<TimetableRow<InteractionTimetable>> rows{
        {{1.5, 3.0, 4.5, 6.0}, counts({}, {5, 6})},
        {{1.0, 2.0, 3.0, 4.0}, counts({{10, 12}}, {7, 8, 9})},
        {{0.5, 1.0, 1.5, 2.0},
         counts({{10, 7}}, {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30})},
        {{0.25, 0.5, 0.75, 4.0}, {{10, 1}}},
    };
    return rows;
}

// Level 29 has 3 rotating lights: the row starting at 45 degrees claims 1, which leaves 2 for the
// row starting at 0.
const std::vector<TimetableRow<RotatingTimetable>>& rotating_rows() {
    static const std::vector<TimetableRow<RotatingTimetable>> rows{
        {{0.0, 18.0}, counts({}, {11, 12})},
        {{0.0, 9.0}, counts({}, {17, 18, 19, 20, 21, 23, 24, 25, 27, 28, 29, 30})},
        {{45.0, 9.0}, {{29, 1}}},
    };
    return rows;
}

// All counts here are exact, so fill has nothing to work out and a changed total in kSummaries
// needs a matching change in these rows.
const std::vector<TimetableRow<CustomRotatingTimetable>>& custom_rotating_rows() {
    static const std::vector<TimetableRow<CustomRotatingTimetable>> rows{
        {{0.0, {180.0, 360.0}, {1.5, 6.0}, {4.5, 9.0}}, {{13, 1}, {14, 1}, {25, 1}, {30, 1}}},
        {{0.0, {-180.0, -360.0}, {1.5, 6.0}, {4.5, 9.0}}, {{23, 1}, {24, 1}, {30, 1}}},
        {{360.0, {180.0, 0.0}, {1.5, 6.0}, {4.5, 9.0}}, {{14, 1}}},
        {{0.0, {180.0, 360.0}, {2.5, 7.0}, {4.5, 9.0}}, {{29, 1}}},
        {{0.0, {-180.0, -360.0}, {2.5, 7.0}, {4.5, 9.0}}, {{29, 2}}},
        {{0.0, {180.0, 360.0}, {1.0, 3.0}, {2.0, 4.0}}, {{22, 1}}},
    };
    return rows;
}

// Spreads the rows over the levels, then gives each remaining row what its level has left.
template <class Timetable>
void fill(const std::vector<TimetableRow<Timetable>>& rows, int LevelSummary::*builder_lights,
          std::vector<TimetableUse<Timetable>> LevelTimings::*uses, std::array<LevelTimings, kLevelCount>& out) {
    // Entries are appended, so each list must be filled once; a second run over the same list
    // would double it.
    for (const TimetableRow<Timetable>& row : rows) {
        for (const LevelCount& use : row.levels) (out[use.level - 1].*uses).push_back({row.timetable, use.lights});
    }
    // This needs a second pass because an exact claim can come after the row that takes the rest,
    // as for level 29 in rotating_rows.
    for (int level = 1; level <= kLevelCount; ++level) {
        auto& level_uses = out[level - 1].*uses;
        int claimed = 0;
        // Both markers are negative and count as nothing claimed; adding them in would raise the
        // remainder.
        for (const auto& use : level_uses) claimed += use.lights > 0 ? use.lights : 0;
        for (auto& use : level_uses) {
            // The claimed sum is not updated here, so a level may have one remaining row per
            // builder; two would each receive the whole rest. Exact claims must also stay within
            // the total, since a difference of -1 would read as kAtLeastOneLight.
            if (use.lights == kRemainingLights) use.lights = kSummaries[level - 1].*builder_lights - claimed;
        }
    }
}

// The lambda completes all four lists before the static is set, so callers see no kRemainingLights
// marker. Later calls reuse the same array.
const std::array<LevelTimings, kLevelCount>& all_timings() {
    static const std::array<LevelTimings, kLevelCount> timings = [] {
        std::array<LevelTimings, kLevelCount> out{};
        // The two member pointers must name the same builder, or the remainders would be taken
        // from another builder's total.
        fill(moving_rows(), &LevelSummary::moving_lights, &LevelTimings::moving, out);
        fill(interaction_rows(), &LevelSummary::interaction_lights, &LevelTimings::interaction, out);
        fill(rotating_rows(), &LevelSummary::rotating_lights, &LevelTimings::rotating, out);
        fill(custom_rotating_rows(), &LevelSummary::custom_rotating_lights, &LevelTimings::custom_rotating, out);
        return out;
    }();
    return timings;
}

// Must run before any indexing by level - 1: level 0 would otherwise read before the array and
// level 31 past its end.
void require_level(int level) {
    if (level < 1 || level > kLevelCount) throw std::out_of_range("no level " + std::to_string(level));
}

bool among(int level, std::initializer_list<int> levels) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// Chooses shapes from the level number alone, without reading kSummaries, so the lists here must
// be kept in step with the light counts there.
LevelShapes shapes_of(int level) {
    // Lying bars start at level 6 and upright bars at level 7, so level 6 has the first kind
    // without the second. The indexes start as kNoShape and keep it where no branch below applies.
    LevelShapes shapes{kNoShape, kNoShape, level >= 6, level >= 7, kNoShape};
    // Level 19 goes back to index 0 among later levels that use 1. Levels such as 11 or 21, with
    // no moving lights, match neither branch.
    if (level <= 8 || level == 19) {
        shapes.moving = 0;
    } else if (among(level, {9, 10, 16, 17, 18, 20, 22, 24, 26, 27, 28, 30})) {
        shapes.moving = 1;
    }
    // The list has to be tested first: levels 11, 12 and 19 would also pass the level >= 9 test
    // and get 1. Levels 1 to 4 match neither branch.
    if (among(level, {5, 6, 7, 8, 11, 12, 19})) {
        shapes.interaction_cell = 0;
    } else if (level >= 9) {
        shapes.interaction_cell = 1;
    }
    if (among(level, {15, 16})) {
        shapes.static_light = 2;
    } else if (among(level, {17, 18, 21, 22, 30})) {
        shapes.static_light = 3;
    }
    return shapes;
}

// Starts with every flag false, the count zero and both point lists empty, so a level named in no
// line below, such as 10, has no exceptions.
LevelExceptions exceptions_of(int level) {
    LevelExceptions e{};
    // These are the levels whose loops column in kSummaries is 0; a level that gains a loop must
    // leave this list.
    e.tree = among(level, {1, 2, 3, 4, 5, 6, 8, 9, 16});
    e.horizontal_walls_from_above = level == 1;
    e.doubled_walls = among(level, {8, 9, 14, 16, 17, 18, 22, 24, 28});
    // Agrees with the spawn door column of kSummaries, where level 14 is the one level with right.
    e.spawn_door_on_right = level == 14;
    e.circles_on_vertical_borders = level == 12 ? 1 : 0;
    e.squares_on_borders = among(level, {23, 24, 27, 29, 30});
    e.upright_bars_across_rows = among(level, {13, 21, 30});
    // Column 3 at y = 360, 540 and 720, column 0 at y = 540: 60 or 120 off their shape's point.
    if (level == 19) e.off_grid_points = {{1320.0f, 360.0f}, {1320.0f, 540.0f}, {1320.0f, 720.0f}, {240.0f, 540.0f}};
    e.upright_bar_short_of_border = level == 28;
    // On the bottom outer wall, between columns 7 and 8.
    if (level == 29) e.custom_rotating_off_corners = {{2940.0f, 2580.0f}};
    e.repeats_one_interaction_light = among(level, {17, 18, 23});
    return e;
}

// Tabulates a function of the level number, calling it once for each level, so that the lookups
// can hand out references instead of building a new value per call.
template <class Facts>
std::array<Facts, kLevelCount> per_level(Facts (*facts_of)(int)) {
    std::array<Facts, kLevelCount> out{};
    for (int level = 1; level <= kLevelCount; ++level) out[level - 1] = facts_of(level);
    return out;
}

}  // namespace

const LevelSummary& level_summary(int level) {
    require_level(level);
    return kSummaries[level - 1];
}

const LevelTimings& level_timings(int level) {
    require_level(level);
    return all_timings()[level - 1];
}

// The check comes before the static, so a bad level throws without building the table. The
// returned reference stays valid until the program ends.
const LevelShapes& level_shapes(int level) {
    require_level(level);
    static const std::array<LevelShapes, kLevelCount> shapes = per_level(&shapes_of);
    return shapes[level - 1];
}

// The table matters more here than for the shapes, since each entry owns two vectors that would
// otherwise be rebuilt on every call.
const LevelExceptions& level_exceptions(int level) {
    require_level(level);
    static const std::array<LevelExceptions, kLevelCount> exceptions = per_level(&exceptions_of);
    return exceptions[level - 1];
}

}  // namespace blindspot
