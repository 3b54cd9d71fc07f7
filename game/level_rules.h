#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/level_description.h"

namespace blindspot {

// The fixed facts that every level of the catalogue keeps: one summary row per level and the
// timetables each level may use. The level files, their generator and the catalogue's own
// rule checker all read them from here.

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

}  // namespace blindspot
