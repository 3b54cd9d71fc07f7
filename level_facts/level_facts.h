#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/level_description.h"

namespace blindspot {

// The fixed facts that every level of the catalogue keeps: one summary row per level and the
// timetables each level may use. The level files, their generator, the level report and the
// catalogue's rule checker all read them from here.

enum class DoorEdge { top, bottom, left, right };

struct CellRef {
    int c;
    int r;
};

struct LevelSummary {
    int level;
    int width;
    int height;
    CellRef spawn;
    double spawn_heading;  // degrees, as the level writes it (270 and -90 are both used)
    DoorEdge spawn_door;
    DoorEdge exit_door;
    CellRef info;
    CellRef exit;
    int hints;
    int static_lights;
    int moving_lights;
    int interaction_lights;
    int rotating_lights;
    int custom_rotating_lights;
    int lights;
    int loops;
};

// The row of level 1 to 30.
const LevelSummary& level_summary(int level);

// Timetables. Every moving light and custom rotating light has exactly two entries per list.
struct MovingTimetable {
    std::array<double, 2> MovingTime;
    std::array<double, 2> SuspendTime;
};

struct InteractionTimetable {
    double AlertTimeStart;
    double AlertTimeEnd;
    double EndTime;
    double TotalEndTime;
};

struct RotatingTimetable {
    double Rotation;  // initial heading, degrees
    double Duration;  // seconds per full turn
};

struct CustomRotatingTimetable {
    double InitDirection;
    std::array<double, 2> Direction;
    std::array<double, 2> RotatingTime;
    std::array<double, 2> SuspendTime;
};

// How many lights of a level use one timetable: an exact number, or kAtLeastOneLight where the
// level only has to use it somewhere (the rest of its lights of that builder are free).
inline constexpr int kAtLeastOneLight = -1;

template <class Timetable>
struct TimetableUse {
    Timetable timetable;
    int lights;
};

// The timetables that one level uses, per builder; a builder the level does not use has none.
struct LevelTimings {
    std::vector<TimetableUse<MovingTimetable>> moving;
    std::vector<TimetableUse<InteractionTimetable>> interaction;
    std::vector<TimetableUse<RotatingTimetable>> rotating;
    std::vector<TimetableUse<CustomRotatingTimetable>> custom_rotating;
};

const LevelTimings& level_timings(int level);

// The shape index that a level gives its lights of each use, or kNoShape where the level has none.
inline constexpr int kNoShape = -1;

struct LevelShapes {
    int moving;            // 0 or 1
    int interaction_cell;  // 0 or 1: interaction lights at cell centres
    bool lying_bars;       // interaction lights of index 5 across the passages between rows
    bool upright_bars;     // interaction lights of index 4 across the passages between columns
    int static_light;      // 2 or 3
};

const LevelShapes& level_shapes(int level);

// What one level does that the general rules allow nowhere else.
struct LevelExceptions {
    bool tree;                             // exactly one path between any two cells
    bool horizontal_walls_from_above;      // inner horizontal walls by the upper cell's Buttom flag
    bool doubled_walls;                    // at least one inner wall declared by both neighbours
    bool spawn_door_on_right;              // its spawn door stands in the right outer wall
    int circles_on_vertical_borders;       // interaction lights of index 0 at a vertical border's middle
    bool squares_on_borders;               // interaction lights of index 1 at a border's middle (at least one)
    bool upright_bars_across_rows;         // interaction lights of index 4 at a horizontal border's middle (at least one)
    std::vector<Vec2> off_grid_points;     // one interaction light at each, of a shape the level uses
    bool upright_bar_short_of_border;      // one upright bar at its cell's centre + (kShortBarOffset, 0)
    std::vector<Vec2> custom_rotating_off_corners;  // one custom rotating light at each
    bool repeats_one_interaction_light;    // one interaction light placed twice, same point and times
};

inline constexpr float kShortBarOffset = 150.0f;

const LevelExceptions& level_exceptions(int level);

// Counts over all 30 levels.
struct CatalogueTotals {
    int lights;
    int static_lights;
    int static_small_circles;
    int static_small_squares;
    int static_at_quarter_points;
    int static_at_border_points;
    int moving_lights;
    int moving_circles;
    int moving_squares;
    int interaction_lights;
    int interaction_circles;
    int interaction_squares;
    int interaction_upright_bars;
    int interaction_lying_bars;
    int interaction_off_usual_point;  // the off-grid ones included
    int interaction_squares_on_borders;
    int interaction_upright_bars_across_rows;
    int rotating_lights;
    int rotating_turning_in_18s;
    int rotating_turning_in_9s;
    int rotating_clockwise;
    int rotating_anticlockwise;
    int custom_rotating_lights;
    int doubled_walls;
};

inline constexpr CatalogueTotals kCatalogueTotals{
    .lights = 921,
    .static_lights = 46,
    .static_small_circles = 20,
    .static_small_squares = 26,
    .static_at_quarter_points = 29,
    .static_at_border_points = 17,
    .moving_lights = 67,
    .moving_circles = 34,
    .moving_squares = 33,
    .interaction_lights = 768,
    .interaction_circles = 68,
    .interaction_squares = 409,
    .interaction_upright_bars = 162,
    .interaction_lying_bars = 129,
    .interaction_off_usual_point = 17,
    .interaction_squares_on_borders = 6,
    .interaction_upright_bars_across_rows = 5,
    .rotating_lights = 28,
    .rotating_turning_in_18s = 5,
    .rotating_turning_in_9s = 23,
    .rotating_clockwise = 13,
    .rotating_anticlockwise = 15,
    .custom_rotating_lights = 12,
    .doubled_walls = 12,
};

}  // namespace blindspot
