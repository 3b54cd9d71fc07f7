/*
 * Checks a level's lights and special points and adds a readable fault to the FaultList for each
 * broken rule it finds. LightChecker visits the lights one at a time; a visit reports the faults
 * of that light and also raises tallies held in the checker. The tallies are compared with the
 * level's tables only after the last light, so the order in check_all matters. Timetables are
 * matched by exact value, and a table row and a light are printed through shared text helpers, so
 * a fault shows both in one format.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/maze_geometry.h"
#include "level_facts/light_places.h"
#include "level_rules/level_rule_parts.h"

namespace blindspot::rule_parts {

namespace {

constexpr double kHalfTurn = 180.0;
constexpr double kWholeTurn = 360.0;
// Counted in cells, not level units; check_run divides by the pitch before it compares.
constexpr int kLongestRun = 6;

// Infinity equals its own floor, so without the finite tests it would pass as a whole number.
bool whole(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::floor(p.x) == p.x && std::floor(p.y) == p.y; }

template <std::size_t N>
bool same_list(const std::vector<double>& list, const std::array<double, N>& row) {
    // The size is compared first because equal reads as many entries from row as list holds, and a
    // longer list would run past the array. Values must be exactly equal, with no tolerance.
    return list.size() == N && std::equal(list.begin(), list.end(), row.begin());
}

// There is one overload for each kind of light that has a timetable, so use_row can call them all
// by one name.
bool matches(const MovingTimetable& row, const MovingLightDescription& light) {
    return same_list(light.MovingTime, row.MovingTime) && same_list(light.SuspendTime, row.SuspendTime);
}
bool matches(const InteractionTimetable& row, const InteractionLightDescription& light) {
    return light.AlertTimeStart == row.AlertTimeStart && light.AlertTimeEnd == row.AlertTimeEnd &&
           light.EndTime == row.EndTime && light.TotalEndTime == row.TotalEndTime;
}
bool matches(const RotatingTimetable& row, const RotatingLightDescription& light) {
    return light.Rotation == row.Rotation && light.Duration == row.Duration;
}
// The starting direction and headings count as part of the timetable here, so two lights with
// equal times but different headings match different rows.
bool matches(const CustomRotatingTimetable& row, const CustomRotatingLightDescription& light) {
    return light.InitDirection == row.InitDirection && same_list(light.Direction, row.Direction) &&
           same_list(light.RotatingTime, row.RotatingTime) && same_list(light.SuspendTime, row.SuspendTime);
}

// Copies a table row's values into a vector, so that rows and lights can go through the same text
// helpers.
std::vector<double> listed(const auto& values) { return {values.begin(), values.end()}; }

// The name is a parameter because custom rotating lights print the same pair of lists under
// RotatingTime.
std::string timetable_text(const std::vector<double>& moves, const std::vector<double>& rests, const char* move_name) {
    return std::string(move_name) + " " + text(moves) + " / SuspendTime " + text(rests);
}
std::string timetable_text(const MovingTimetable& row) {
    return timetable_text(listed(row.MovingTime), listed(row.SuspendTime), "MovingTime");
}
std::string timetable_text(const MovingLightDescription& light) {
    return timetable_text(light.MovingTime, light.SuspendTime, "MovingTime");
}
// Takes plain numbers, so a table row and a light with the same four times give the same text.
std::string interaction_text(double start, double end, double flash_end, double total) {
    return "times " + text(std::vector<double>{start, end, flash_end, total});
}
std::string timetable_text(const InteractionTimetable& row) {
    return interaction_text(row.AlertTimeStart, row.AlertTimeEnd, row.EndTime, row.TotalEndTime);
}
std::string timetable_text(const InteractionLightDescription& light) {
    return interaction_text(light.AlertTimeStart, light.AlertTimeEnd, light.EndTime, light.TotalEndTime);
}
std::string rotating_text(double rotation, double duration) {
    return "Rotation " + text(rotation) + " / Duration " + text(duration);
}
std::string timetable_text(const RotatingTimetable& row) { return rotating_text(row.Rotation, row.Duration); }
std::string timetable_text(const RotatingLightDescription& light) {
    return rotating_text(light.Rotation, light.Duration);
}
// Turn and rest times go through the moving lights' helper, which keeps the two kinds of fault
// text alike.
std::string custom_text(double init, const std::vector<double>& headings, const std::vector<double>& turns,
                        const std::vector<double>& rests) {
    return "InitDirection " + text(init) + " / Direction " + text(headings) + " / " +
           timetable_text(turns, rests, "RotatingTime");
}
std::string timetable_text(const CustomRotatingTimetable& row) {
    return custom_text(row.InitDirection, listed(row.Direction), listed(row.RotatingTime), listed(row.SuspendTime));
}
std::string timetable_text(const CustomRotatingLightDescription& light) {
    return custom_text(light.InitDirection, light.Direction, light.RotatingTime, light.SuspendTime);
}

// p on the straight segment from a to b, ends included.
bool on_segment(Vec2 p, Vec2 a, Vec2 b) {
    // The cross product is zero when p lies on the endless line through a and b. The casts make
    // the subtractions and products run in double, since float products of level coordinates could
    // round and spoil the exact test against zero.
    const double cross = (static_cast<double>(b.x) - a.x) * (static_cast<double>(p.y) - a.y) -
                         (static_cast<double>(b.y) - a.y) * (static_cast<double>(p.x) - a.x);
    // The box test cuts the line down to the segment. For a (180, 180), b (900, 180) and p (540,
    // 180) the product is 0 and 540 lies between 180 and 900, so p is on it. When a equals b every
    // p has product 0, and the box then admits only that one point.
    return cross == 0.0 && p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
           p.y <= std::max(a.y, b.y);
}

// A cell that holds the spawn, info point or exit, with the name to print in faults.
struct SpecialCell {
    CellRef cell;
    std::string name;
};

const char* usual_point_of_interaction(int index) {
    switch (index) {
        case 4: return "the middle of a vertical border";
        case 5: return "the middle of a horizontal border";
        // Shapes 0 and 1 end here, and so does an unknown shape, which check_interaction_shape
        // reports on its own.
        default: return "a cell centre";
    }
}

// Tallies how many lights of a level use each of its timetables.
template <class Timetable>
struct RowUses {
    // Refers to the level's own table without copying it, so the table must outlive the tally.
    const std::vector<TimetableUse<Timetable>>& rows;
    // uses[k] belongs to rows[k]. Its size is read from rows, so rows must stay declared before
    // it.
    std::vector<int> uses = std::vector<int>(rows.size(), 0);
};

// Checks the lights of one level. The tallies start at zero on construction and are not reset, so
// check_all is meant to run once per object; a second run would count each light twice. It holds
// references to the description, grid and fault list, which must outlive it.
class LightChecker {
public:
    LightChecker(const LevelDescription& d, const LevelGrid& grid, FaultList& faults)
        : d_(d),
          grid_(grid),
          faults_(faults),
          shapes_(level_shapes(d.Level)),
          exceptions_(level_exceptions(d.Level)),
          timings_(level_timings(d.Level)),
          off_grid_uses_(exceptions_.off_grid_points.size(), 0),
          off_corner_uses_(exceptions_.custom_rotating_off_corners.size(), 0) {
        // The body runs once all members are set up, which add_special needs because it reads
        // grid_ and appends to specials_. The moving, static and corner checks depend on this
        // list, so it has to be filled before check_all.
        add_special(d.SpawnPosition, "spawn");
        add_special(d.InfoPosition, "info point");
        add_special(d.GoalPosition, "exit");
    }

    void check_all() {
        for (std::size_t i = 0; i < d_.Lights.size(); ++i) {
            // The variant's current type selects both the name and the check overload. A new light
            // type therefore needs one of each before this compiles.
            std::visit([this, i](const auto& light) { check(name(i, light), light); }, d_.Lights[i]);
        }
        // From here on the checks concern the level as a whole. The tallies they read are complete
        // only after the loop above.
        check_row_uses(moving_, "moving");
        check_row_uses(interaction_, "interaction");
        check_row_uses(rotating_, "rotating");
        check_row_uses(custom_, "custom rotating");
        check_level_kinds();
        check_off_rule_counts();
        check_repeats();
    }

private:
    // The name overloads build the label that opens a light's faults, using its position in the
    // list. Both rotating kinds leave the shape out.
    static std::string name(std::size_t i, const StaticLightDescription& l) { return shaped(i, "static", l.index); }
    static std::string name(std::size_t i, const MovingLightDescription& l) { return shaped(i, "moving", l.index); }
    static std::string name(std::size_t i, const InteractionLightDescription& l) {
        return shaped(i, "interaction", l.index);
    }
    static std::string name(std::size_t i, const RotatingLightDescription&) {
        return "light " + std::to_string(i) + " (rotating)";
    }
    static std::string name(std::size_t i, const CustomRotatingLightDescription&) {
        return "light " + std::to_string(i) + " (custom rotating)";
    }
    // Light 3 with shape 2 gives "light 3 (static, shape 2)". The number counts from 0.
    static std::string shaped(std::size_t i, const char* kind, int index) {
        return "light " + std::to_string(i) + " (" + kind + ", shape " + std::to_string(index) + ")";
    }

    void add_special(Vec2 p, const char* what) {
        // A special point off the cell centres has no cell and is left out here; check_objectives
        // reports it. Two special points in one cell stay as two entries, so a light there gets a
        // fault for each.
        if (const auto cell = grid_.cell_at_centre(p)) specials_.push_back({*cell, what});
    }

    void check(const std::string& light, const StaticLightDescription& l) {
        if (l.index != 2 && l.index != 3) {
            // A shape no static light may use is a fault of its own kind, and the level's choice
            // is then not tested, so one wrong shape gives one fault. kNoShape means the level
            // sets no shape to compare with.
            faults_.add(rule_names::light_points, light + ": static lights use shape 2 or 3");
        } else if (shapes_.static_light != kNoShape && l.index != shapes_.static_light) {
            faults_.add(rule_names::kinds, light + ": this level's static lights use shape " +
                                               std::to_string(shapes_.static_light));
        }
        if (static_place(grid_, l) == StaticPlace::elsewhere) {
            faults_.add(rule_names::light_points,
                        light + " at " + text(l.Position) +
                            " is neither at a quarter point nor 60 beside the middle of an open passage");
        }
        // Applies to border points too, but those pass, because cell_around gives no cell for a
        // point on a border.
        not_centred_in_special(light, l.Position);
        whole_numbers(light, {l.Position});
    }

    // Tests one moving light: its shape, the points of its run, the cells it crosses and its
    // timetable. The steps are independent, so one light can collect several faults.
    void check(const std::string& light, const MovingLightDescription& l) {
        if (l.index != 0 && l.index != 1) {
            faults_.add(rule_names::light_points, light + ": moving lights use shape 0 or 1");
        } else if (shapes_.moving != kNoShape && l.index != shapes_.moving) {
            faults_.add(rule_names::kinds,
                        light + ": this level's moving lights use shape " + std::to_string(shapes_.moving));
        }
        // The start is put in front of the waypoints, so neighbouring entries are the segments the
        // light travels. A regular path has three entries: start, far end, start.
        std::vector<Vec2> path{l.StartPosition};
        path.insert(path.end(), l.ProcessPosition.begin(), l.ProcessPosition.end());
        for (Vec2 p : path) {
            if (!grid_.cell_at_centre(p)) {
                faults_.add(rule_names::light_points, light + ": " + text(p) + " on its run is not a cell centre");
            }
        }
        check_run(light, l);
        for (const SpecialCell& special : specials_) {
            const Vec2 middle = LevelGrid::centre(special.cell);
            // j + 1 < size keeps the second end in range, and a path holding only the start has no
            // segments at all.
            for (std::size_t j = 0; j + 1 < path.size(); ++j) {
                if (!on_segment(middle, path[j], path[j + 1])) continue;
                faults_.add(rule_names::special_cells,
                            light + " passes over the centre of the " + special.name + " " + text(special.cell));
                // The way back covers the same ground as the way out, so without this stop each
                // crossed cell would be reported twice.
                break;
            }
        }
        ascending(light, l.MovingTime, l.SuspendTime);
        use_row(light, l, moving_);
        whole_numbers(light, path);
    }

    void check_run(const std::string& light, const MovingLightDescription& l) {
        // Doesn't return, because the waypoint checks below don't read the times.
        if (l.MovingTime.size() != 2 || l.SuspendTime.size() != 2) {
            faults_.add(rule_names::moving_lights, light + " has " + std::to_string(l.MovingTime.size()) +
                                                       " MovingTime and " + std::to_string(l.SuspendTime.size()) +
                                                       " SuspendTime entries, must have 2 of each");
        }
        if (l.ProcessPosition.size() != 2) {
            faults_.add(rule_names::moving_lights, light + " has " + std::to_string(l.ProcessPosition.size()) +
                                                       " waypoints, must have 2: the far end, then its start again");
            // The lines below read waypoints 0 and 1, so any other count has to end the check
            // here.
            return;
        }
        if (!(l.ProcessPosition[1] == l.StartPosition)) {
            faults_.add(rule_names::moving_lights, light + ": its second waypoint " + text(l.ProcessPosition[1]) +
                                                       " is not its start " + text(l.StartPosition));
        }
        const Vec2 far = l.ProcessPosition[0];
        const double dx = std::abs(static_cast<double>(far.x) - l.StartPosition.x);
        const double dy = std::abs(static_cast<double>(far.y) - l.StartPosition.y);
        // True when both distances are zero, so the light doesn't move, or when neither is, so it
        // runs diagonally. A run along one row or column has exactly one zero.
        if ((dx == 0.0) == (dy == 0.0)) {
            faults_.add(rule_names::moving_lights, light + ": its run from " + text(l.StartPosition) + " to " +
                                                       text(far) + " is not along one row or column");
            return;
        }
        // One of the two distances is zero here, so their sum is the length of the run. With a
        // pitch of 360, 1080 gives 3 cells and passes, 1260 gives 3.5 and fails the whole-number
        // test, and 2520 gives 7, over the limit.
        const double cells = (dx + dy) / maze::kPitch;
        if (cells != std::floor(cells) || cells < 1 || cells > kLongestRun) {
            faults_.add(rule_names::moving_lights,
                        light + ": its run is " + text(cells) + " cells long, must be 1 to 6");
        }
    }

    void check(const std::string& light, const InteractionLightDescription& l) {
        check_interaction_shape(light, l);
        const InteractionPlace place = interaction_place(grid_, l, d_.Level);
        // Counted before the place is judged, so the tallies hold misplaced lights too.
        // check_off_rule_counts compares each one only on levels that have that exception.
        count_place(place, l);
        if (!allowed(place)) {
            // The fault names the usual point of the shape, and why_not adds which levels have the
            // exception when the place is a known one.
            faults_.add(rule_names::light_points, light + " at " + text(l.Position) + " is not at " +
                                                      usual_point_of_interaction(l.index) + why_not(place));
        }
        not_centred_in_special(light, l.Position);
        const std::vector<double> times{l.AlertTimeStart, l.AlertTimeEnd, l.EndTime, l.TotalEndTime};
        // The four times must follow each other in this order, and equal neighbours are a fault as
        // well.
        if (!strictly_ascending(times)) {
            faults_.add(rule_names::timetables, light + ": AlertTimeStart, AlertTimeEnd, EndTime, TotalEndTime " +
                                                    text(times) + " do not ascend");
        }
        use_row(light, l, interaction_);
        whole_numbers(light, {l.Position});
    }

    // Compares the shape with what the level allows and tallies it. A shape is tallied even when
    // the level doesn't have it.
    void check_interaction_shape(const std::string& light, const InteractionLightDescription& l) {
        switch (l.index) {
            case 0:
            case 1:
                if (shapes_.interaction_cell != kNoShape && l.index != shapes_.interaction_cell) {
                    faults_.add(rule_names::kinds, light + ": this level's interaction lights in cells use shape " +
                                                       std::to_string(shapes_.interaction_cell));
                }
                // Shapes 0 and 1 are their own slots, while 4 and 5 go to slots 2 and 3. An
                // unknown shape has no slot and is not counted.
                ++interaction_shapes_[static_cast<std::size_t>(l.index)];
                return;
            case 4:
                if (!shapes_.upright_bars) faults_.add(rule_names::kinds, light + ": this level has no upright bars");
                ++interaction_shapes_[2];
                return;
            case 5:
                if (!shapes_.lying_bars) faults_.add(rule_names::kinds, light + ": this level has no lying bars");
                ++interaction_shapes_[3];
                return;
            default: faults_.add(rule_names::light_points, light + ": interaction lights use shape 0, 1, 4 or 5");
        }
    }

    // Keeps one counter for each exceptional kind of place, so the level's exceptions can be
    // compared with what the lights really use.
    void count_place(InteractionPlace place, const InteractionLightDescription& l) {
        switch (place) {
            case InteractionPlace::circle_on_vertical_border: ++circles_on_borders_; return;
            case InteractionPlace::square_on_border: ++squares_on_borders_; return;
            case InteractionPlace::upright_bar_across_rows: ++bars_across_rows_; return;
            case InteractionPlace::upright_bar_short_of_border: ++short_bars_; return;
            case InteractionPlace::off_grid: {
                const auto& points = exceptions_.off_grid_points;
                // The search succeeds, because interaction_place returned off_grid after finding
                // the same position in this level's list. Its distance from the beginning is the
                // slot to raise.
                const auto at = std::find(points.begin(), points.end(), l.Position);
                ++off_grid_uses_[static_cast<std::size_t>(at - points.begin())];
                return;
            }
            case InteractionPlace::usual:
            case InteractionPlace::elsewhere: return;
        }
    }

    // Decides from the level's exceptions whether a place is permitted. interaction_place tells
    // what the place is without asking whether the level may use it.
    bool allowed(InteractionPlace place) const {
        switch (place) {
            case InteractionPlace::usual:
            // Needs no level test, since off_grid is returned only for points on this level's own
            // list.
            case InteractionPlace::off_grid: return true;
            case InteractionPlace::circle_on_vertical_border: return exceptions_.circles_on_vertical_borders > 0;
            case InteractionPlace::square_on_border: return exceptions_.squares_on_borders;
            case InteractionPlace::upright_bar_across_rows: return exceptions_.upright_bars_across_rows;
            case InteractionPlace::upright_bar_short_of_border: return exceptions_.upright_bar_short_of_border;
            case InteractionPlace::elsewhere: return false;
        }
        // Reached only by a value outside the named places, which then counts as not allowed.
        return false;
    }

    static std::string why_not(InteractionPlace place) {
        // The property is a plain function pointer, so the lambdas passed in must capture nothing;
        // they get the level as an argument and can't use this level's exceptions_.
        auto only = [](const char* what, bool (*property)(int)) {
            return std::string(", and only levels ") + levels_where(property) + " put " + what;
        };
        switch (place) {
            case InteractionPlace::circle_on_vertical_border:
                return only("a large circle on a vertical border",
                            [](int level) { return level_exceptions(level).circles_on_vertical_borders > 0; });
            case InteractionPlace::square_on_border:
                return only("large squares on borders",
                            [](int level) { return level_exceptions(level).squares_on_borders; });
            case InteractionPlace::upright_bar_across_rows:
                return only("upright bars across horizontal borders",
                            [](int level) { return level_exceptions(level).upright_bars_across_rows; });
            case InteractionPlace::upright_bar_short_of_border:
                return only("an upright bar 150 right of its cell's centre",
                            [](int level) { return level_exceptions(level).upright_bar_short_of_border; });
            // The remaining places have no exception to point to, so the fault ends after the
            // usual point.
            default: return "";
        }
    }

    // A rotating light must stand where four cells meet, and that corner must not touch a special
    // cell.
    void check(const std::string& light, const RotatingLightDescription& l) {
        if (!grid_.inner_corner(l.Position)) {
            faults_.add(rule_names::light_points, light + " at " + text(l.Position) + " is not at an inner corner");
        }
        not_on_special_corner(light, l.Position);
        // Written as a negated comparison so that a NaN duration is a fault too; Duration <= 0
        // would let it through.
        if (!(l.Duration > 0.0)) {
            faults_.add(rule_names::timetables, light + ": Duration " + text(l.Duration) + " is not above 0");
        }
        use_row(light, l, rotating_);
        whole_numbers(light, {l.Position});
    }

    void check(const std::string& light, const CustomRotatingLightDescription& l) {
        if (!grid_.inner_corner(l.Position)) {
            // The list of exceptions is consulted only for a point that is no inner corner. A hit
            // is counted, because check_off_rule_counts wants each listed point used once.
            const auto& points = exceptions_.custom_rotating_off_corners;
            const auto at = std::find(points.begin(), points.end(), l.Position);
            if (at == points.end()) {
                faults_.add(rule_names::light_points,
                            light + " at " + text(l.Position) + " is not at an inner corner");
            } else {
                ++off_corner_uses_[static_cast<std::size_t>(at - points.begin())];
            }
        }
        // Also covers the listed exceptions: they are excused from being an inner corner, not from
        // touching a special cell.
        not_on_special_corner(light, l.Position);
        check_turns(light, l);
        ascending(light, l.RotatingTime, l.SuspendTime);
        use_row(light, l, custom_);
        whole_numbers(light, {l.Position});
    }

    void check_turns(const std::string& light, const CustomRotatingLightDescription& l) {
        // Reports the wrong number of times and goes on, since the heading checks need only
        // Direction.
        if (l.RotatingTime.size() != 2 || l.SuspendTime.size() != 2) {
            faults_.add(rule_names::custom_rotating_lights,
                        light + " has " + std::to_string(l.RotatingTime.size()) + " RotatingTime and " +
                            std::to_string(l.SuspendTime.size()) + " SuspendTime entries, must have 2 of each");
        }
        if (l.Direction.size() != 2) {
            faults_.add(rule_names::custom_rotating_lights,
                        light + " has " + std::to_string(l.Direction.size()) + " headings, must have 2");
            // Both headings are read below, so a list of any other length must stop here.
            return;
        }
        const double first = l.Direction[0];
        const double second = l.Direction[1];
        // Each step is measured from the heading before it, and the absolute value allows either
        // direction. From 0, the headings 180 and 360 give steps of 180 and 180, and so do -180
        // and -360.
        if (std::abs(first - l.InitDirection) != kHalfTurn || std::abs(second - first) != kHalfTurn) {
            faults_.add(rule_names::custom_rotating_lights, light + ": headings " + text(l.Direction) + " from " +
                                                                text(l.InitDirection) +
                                                                " are not each half a turn from the one before");
        }
        // Catches a light that turns back. From 0, the headings 180 and 0 pass the test above with
        // two half turns, but the second ends 0 away from the start and not 360.
        if (std::abs(second - l.InitDirection) != kWholeTurn) {
            faults_.add(rule_names::custom_rotating_lights, light + ": its second heading " + text(second) +
                                                                " does not end a whole turn from InitDirection " +
                                                                text(l.InitDirection));
        }
    }

    static bool strictly_ascending(const std::vector<double>& times) {
        // Looks for a neighbouring pair whose first time is greater than or equal to the second,
        // so 3, 3 fails just as 4, 3 does. An empty list or a single time passes.
        return std::adjacent_find(times.begin(), times.end(), std::greater_equal<>()) == times.end();
    }

    // First move, first rest, second move, second rest, ...: each strictly later, from 0 on.
    void ascending(const std::string& light, const std::vector<double>& moves, const std::vector<double>& rests) {
        std::vector<double> times;
        // Stops at the shorter list to stay within both. Unequal lengths are reported by check_run
        // or check_turns, not here.
        for (std::size_t j = 0; j < std::min(moves.size(), rests.size()); ++j) {
            // Moves {2, 6} with rests {3, 7} interleave to 2, 3, 6, 7 and pass. With rests {2, 7}
            // they give 2, 2, 6, 7 and fail, because the first rest would not come after the first
            // move.
            times.push_back(moves[j]);
            times.push_back(rests[j]);
        }
        // Only the first time needs comparing with 0, as the others are larger once the list
        // ascends. A start at exactly 0 is accepted, and the empty test protects front().
        if (!strictly_ascending(times) || (!times.empty() && times.front() < 0.0)) {
            faults_.add(rule_names::timetables, light + ": its timetable, taken in turn, " + text(times) +
                                                    " does not ascend from 0");
        }
    }

    // Credits the light to the first row of the level's table that it matches and stops, so one
    // light raises at most one tally even if two rows are alike.
    template <class Timetable, class Light>
    void use_row(const std::string& light, const Light& l, RowUses<Timetable>& table) {
        for (std::size_t k = 0; k < table.rows.size(); ++k) {
            if (matches(table.rows[k].timetable, l)) {
                ++table.uses[k];
                return;
            }
        }
        std::string allowed;
        // Joins all rows of the table with "; " so that the fault shows what the level does use.
        // With an empty table the text stays empty and the bracket is left out.
        for (const auto& row : table.rows) allowed += (allowed.empty() ? "" : "; ") + timetable_text(row.timetable);
        faults_.add(rule_names::timing, light + " has " + timetable_text(l) + ", which level " +
                                            std::to_string(d_.Level) + " does not use" +
                                            (allowed.empty() ? "" : " (it uses " + allowed + ")"));
    }

    // Needs the full tallies, so it may run only after each light has been through use_row.
    template <class Timetable>
    void check_row_uses(const RowUses<Timetable>& table, const char* kind) {
        for (std::size_t k = 0; k < table.rows.size(); ++k) {
            const int wanted = table.rows[k].lights;
            const int used = table.uses[k];
            // kAtLeastOneLight stands in place of a number: with it, one use or more is enough.
            // Any other value is an exact count, so with 2 wanted, both 1 and 3 are faults.
            if (wanted == kAtLeastOneLight ? used > 0 : used == wanted) continue;
            faults_.add(rule_names::timing,
                        std::to_string(used) + " " + kind + " lights have " + timetable_text(table.rows[k].timetable) +
                            ", must be " + (wanted == kAtLeastOneLight ? "at least 1" : std::to_string(wanted)));
        }
    }

    // The level that brings a bar shape in must use it.
    void check_level_kinds() {
        // The level before is needed for comparison, and level 1 has none.
        if (d_.Level > 1) {
            const LevelShapes& before = level_shapes(d_.Level - 1);
            // A shape is new when this level allows it and the level before doesn't. Slot 3 counts
            // shape 5 and slot 2 counts shape 4, as filled by check_interaction_shape.
            if (shapes_.lying_bars && !before.lying_bars && interaction_shapes_[3] == 0) {
                faults_.add(rule_names::kinds, "no lying bar (shape 5): this level brings them in");
            }
            if (shapes_.upright_bars && !before.upright_bars && interaction_shapes_[2] == 0) {
                faults_.add(rule_names::kinds, "no upright bar (shape 4): this level brings them in");
            }
        }
    }

    // The other half of allowed: that one tolerates an exception on the levels that have it, this
    // one demands that such a level really uses it.
    void check_off_rule_counts() {
        // On a level without this exception each such circle has already been reported by its own
        // check, so no count is expected here.
        if (exceptions_.circles_on_vertical_borders > 0) {
            faults_.expect_count(rule_names::off_rule, "the number of large circles on vertical borders",
                                 circles_on_borders_, exceptions_.circles_on_vertical_borders);
        }
        // The table only says whether squares on borders occur, not how many, so a single one
        // satisfies it.
        if (exceptions_.squares_on_borders && squares_on_borders_ == 0) {
            faults_.add(rule_names::off_rule, "no large square on a border; this level has at least one");
        }
        if (exceptions_.upright_bars_across_rows && bars_across_rows_ == 0) {
            faults_.add(rule_names::off_rule, "no upright bar across a horizontal border; this level has at least one");
        }
        // Unlike the two exceptions above, this one stands for a single bar, and the wanted count
        // is 1.
        if (exceptions_.upright_bar_short_of_border) {
            faults_.expect_count(rule_names::off_rule, "the number of upright bars 150 right of their cell's centre",
                                 short_bars_, 1);
        }
        // Counter k belongs to listed point k. Each point is expected to hold one interaction
        // light, so an unused point and a doubled one both differ from the wanted 1.
        for (std::size_t k = 0; k < off_grid_uses_.size(); ++k) {
            faults_.expect_count(rule_names::off_rule,
                                 "the number of interaction lights at " + text(exceptions_.off_grid_points[k]),
                                 off_grid_uses_[k], 1);
        }
        // The same rule for custom rotating lights. The counter is raised only when the light is
        // not at an inner corner.
        for (std::size_t k = 0; k < off_corner_uses_.size(); ++k) {
            faults_.expect_count(rule_names::off_rule,
                                 "the number of custom rotating lights at " +
                                     text(exceptions_.custom_rotating_off_corners[k]),
                                 off_corner_uses_[k], 1);
        }
    }

    // Only the levels that place one interaction light twice have two lights alike.
    void check_repeats() {
        int repeats = 0;
        for (std::size_t i = 0; i < d_.Lights.size(); ++i) {
            // Starting after i compares each pair once and never a light with itself. Three equal
            // lights make three pairs: 0 with 1, 0 with 2 and 1 with 2.
            for (std::size_t j = i + 1; j < d_.Lights.size(); ++j) {
                // Variants that hold different kinds of light are unequal, so only lights of one
                // kind with equal descriptions get past this line.
                if (d_.Lights[i] != d_.Lights[j]) continue;
                ++repeats;
                // Testing one of the two is enough, because equal variants hold the same kind.
                const bool interaction = std::holds_alternative<InteractionLightDescription>(d_.Lights[i]);
                // A pair goes unreported only if the level has the exception, the lights are
                // interaction lights and it is the first pair found. A light placed three times on
                // such a level therefore still gives two faults.
                if (!exceptions_.repeats_one_interaction_light || !interaction || repeats > 1) {
                    faults_.add(rule_names::off_rule, "light " + std::to_string(j) + " repeats light " +
                                                          std::to_string(i) + " (same point, same description)");
                }
            }
        }
        if (exceptions_.repeats_one_interaction_light && repeats == 0) {
            faults_.add(rule_names::off_rule, "no interaction light is placed twice; this level places one twice");
        }
    }

    // Reports a light whose position lies strictly inside the cell of the spawn, info point or
    // exit. It needn't be at the centre of that cell: a quarter point inside counts as well.
    void not_centred_in_special(const std::string& light, Vec2 p) {
        const auto around = grid_.cell_around(p);
        // No cell means that the point is on a border or outside the grid, and so in no special
        // cell.
        if (!around) return;
        for (const SpecialCell& special : specials_) {
            if (special.cell.c == around->c && special.cell.r == around->r) {
                faults_.add(rule_names::special_cells,
                            light + " at " + text(p) + " is centred inside the " + special.name + " " + text(*around));
            }
        }
    }

    // Rotating lights stand on corners, where cell_around gives no cell, so they need this test in
    // place of not_centred_in_special. Two special cells that share the corner give two faults.
    void not_on_special_corner(const std::string& light, Vec2 p) {
        for (const SpecialCell& special : specials_) {
            if (LevelGrid::is_corner_of(p, special.cell)) {
                faults_.add(rule_names::special_cells, light + " at " + text(p) + " stands on a corner of the " +
                                                           special.name + " " + text(special.cell));
            }
        }
    }

    void whole_numbers(const std::string& light, const std::vector<Vec2>& points) {
        // Takes a list so that a moving light can pass its whole path; a start that is visited
        // again at the end is then reported twice if it is not whole.
        for (Vec2 p : points) {
            if (!whole(p)) faults_.add(rule_names::whole_numbers, light + ": " + text(p) + " is not in whole numbers");
        }
    }

    const LevelDescription& d_;
    const LevelGrid& grid_;
    FaultList& faults_;
    const LevelShapes& shapes_;
    const LevelExceptions& exceptions_;
    // Must stay declared before the four tables below, whose initialisers read it. In the same way
    // exceptions_ has to come before the two counter lists at the end.
    const LevelTimings& timings_;
    // Filled in the constructor and only read afterwards.
    std::vector<SpecialCell> specials_;
    RowUses<MovingTimetable> moving_{timings_.moving};
    RowUses<InteractionTimetable> interaction_{timings_.interaction};
    RowUses<RotatingTimetable> rotating_{timings_.rotating};
    RowUses<CustomRotatingTimetable> custom_{timings_.custom_rotating};
    std::array<int, 4> interaction_shapes_{};  // shapes 0, 1, 4, 5
    int circles_on_borders_ = 0;
    int squares_on_borders_ = 0;
    int bars_across_rows_ = 0;
    int short_bars_ = 0;
    // These two lists run parallel to the level's lists of exceptional points, with one counter
    // for each point, sized and zeroed in the constructor.
    std::vector<int> off_grid_uses_;
    std::vector<int> off_corner_uses_;
};

// For points that are not lights; the lights' own coordinates are tested while LightChecker visits
// them.
void whole_number(FaultList& faults, const std::string& what, Vec2 p) {
    if (!whole(p)) faults.add(rule_names::whole_numbers, what + " " + text(p) + " is not in whole numbers");
}

// Spawn, info point and exit at cell centres and in three different cells.
void check_objectives(const LevelDescription& d, const LevelGrid& grid, FaultList& faults) {
    const std::vector<std::pair<const char*, Vec2>> places{
        {"spawn", d.SpawnPosition}, {"info point", d.InfoPosition}, {"exit", d.GoalPosition}};
    // Holds the places already found at a centre, so each new one is compared only with those
    // before it and a shared cell is reported once per pair. With all three in one cell that makes
    // three faults.
    std::vector<std::pair<const char*, CellRef>> cells;
    for (const auto& [what, p] : places) {
        const auto cell = grid.cell_at_centre(p);
        if (!cell) {
            faults.add(rule_names::special_cells, std::string("the ") + what + " " + text(p) + " is not at a cell centre");
            // Without a cell there is nothing to compare, so this place takes no part in the test
            // for shared cells.
            continue;
        }
        for (const auto& [other, other_cell] : cells) {
            if (other_cell.c == cell->c && other_cell.r == cell->r) {
                faults.add(rule_names::special_cells,
                           std::string("the ") + what + " shares " + text(*cell) + " with the " + other);
            }
        }
        cells.emplace_back(what, *cell);
    }
}

void check_hints(const LevelDescription& d, const LevelGrid& grid, FaultList& faults) {
    // An empty list passes without a fault, and front() at the end needs at least one entry.
    if (d.Hints.empty()) return;
    if (level_summary(d.Level).hints == 0) {
        faults.add(rule_names::special_cells, std::to_string(d.Hints.size()) + " hint spots; only level " +
                                                  levels_where([](int level) { return level_summary(level).hints > 0; }) +
                                                  " has them");
        // On a level that has no hints the places and indices of the spots don't matter, so one
        // fault covers them all.
        return;
    }
    for (std::size_t k = 0; k < d.Hints.size(); ++k) {
        const HintPlacement& hint = d.Hints[k];
        const std::string name = "hint spot " + std::to_string(k);
        // Indices count from 1 in list order: the spot at k = 0 must have index 1 and the next one
        // 2. A gap, a repeat or a swapped pair is therefore a fault.
        if (hint.HintContentIndex != static_cast<int>(k) + 1) {
            faults.add(rule_names::special_cells, name + " has index " + std::to_string(hint.HintContentIndex) +
                                                      ", must be " + std::to_string(k + 1));
        }
        if (!grid.cell_at_centre(hint.Position)) {
            faults.add(rule_names::special_cells, name + " at " + text(hint.Position) + " is not at a cell centre");
        }
    }
    // Compares the exact points, not the cells, so a first spot elsewhere in the spawn's cell
    // fails too.
    if (!(d.Hints.front().Position == d.SpawnPosition)) {
        faults.add(rule_names::special_cells, "the first hint spot " + text(d.Hints.front().Position) +
                                                  " does not stand on the spawn " + text(d.SpawnPosition));
    }
}

}  // namespace

void check_special_cells(const LevelDescription& d, const LevelGrid& grid, FaultList& faults) {
    check_objectives(d, grid, faults);
    check_hints(d, grid, faults);
}

void check_lights(const LevelDescription& d, const LevelGrid& grid, FaultList& faults) {
    // The checker lives for this one call, so each level starts with fresh tallies and its
    // references can't outlive the arguments.
    LightChecker(d, grid, faults).check_all();
}

// Covers the points that LightChecker doesn't visit. It needs no grid, as only the numbers
// themselves are tested.
void check_whole_numbers(const LevelDescription& d, FaultList& faults) {
    whole_number(faults, "the spawn", d.SpawnPosition);
    for (std::size_t i = 0; i < d.Doors.size(); ++i) whole_number(faults, "door " + std::to_string(i), d.Doors[i].Position);
    whole_number(faults, "the info point", d.InfoPosition);
    whole_number(faults, "the exit", d.GoalPosition);
    for (std::size_t k = 0; k < d.Hints.size(); ++k) {
        whole_number(faults, "hint spot " + std::to_string(k), d.Hints[k].Position);
    }
}

}  // namespace blindspot::rule_parts
