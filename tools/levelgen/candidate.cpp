/*
 * Builds one level at random from a level number and a seed: a carved maze, the lights on it, and
 * the finished description with its traced way. build_candidate runs the stages in a fixed order,
 * and a stage that fails ends the attempt with a reason in why and no candidate. Placer does the
 * lights in steps that mark cells and passages as taken, swept or narrowed, and later steps read
 * those marks. One random generator runs through the whole build, so an extra or missing draw
 * changes what comes after it.
 */
#include "tools/levelgen/candidate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <sstream>

#include "game/maze_geometry.h"
#include "level_facts/level_facts.h"
#include "tools/levelgen/level_plan.h"
#include "tools/levelgen/maze_carver.h"
#include "tools/levelgen/passability.h"
#include "tools/levelgen/star_times.h"

namespace blindspot::levelgen {

namespace {

using maze::point;
Vec2 centre_of(Cell cell) { return maze::cell_centre(cell.c, cell.r); }
Cell to_cell(CellRef ref) { return {ref.c, ref.r}; }

std::string name(Cell cell) { return "(" + std::to_string(cell.c) + ", " + std::to_string(cell.r) + ")"; }
// The second cell is the neighbour to the right for a horizontal passage and the one below
// otherwise, so {{3, 0}, false} reads (3, 0)-(3, 1).
std::string name(const Passage& p) { return name(p.a) + "-" + name(p.b()); }

// The middle of a passage: on a vertical border for a horizontal passage, else a horizontal one.
Vec2 middle_of(const Passage& p) {
    return p.horizontal ? maze::vertical_border_middle(p.a.c, p.a.r) : maze::horizontal_border_middle(p.a.c, p.a.r);
}

// Places the lights of one level on a carved maze, keeping track of what is taken.
class Placer {
public:
    // Keeps references to the summary, the plan, the grid and the generator, so these must outlive
    // the placer. The way is worked out here, once, and the placing steps judge "on the way" by
    // these marks.
    Placer(const LevelSummary& summary, const LevelPlan& plan, const Grid& grid, std::mt19937& rng, double share,
           Method method)
        : summary_(summary), plan_(plan), grid_(grid), rng_(rng), share_(share), by_play_(method == Method::by_play),
          special_(grid.cell_count(), false), on_route_(grid.cell_count(), false), cell_taken_(grid.cell_count(), false),
          static_cell_(grid.cell_count(), false), beam_cell_(grid.cell_count(), false),
          stealth_cell_(grid.cell_count(), false),
          run_cell_(grid.cell_count(), false), quarter_(grid.cell_count(), {0, 0}) {
        for (Cell cell : {to_cell(summary.spawn), to_cell(summary.info), to_cell(summary.exit)}) special_[grid.index(cell)] = true;
        int info_step = 0;
        route_ = route_cells(grid, to_cell(summary.spawn), to_cell(summary.info), to_cell(summary.exit), info_step);
        for (std::size_t i = 0; i < route_.size(); ++i) {
            on_route_[grid.index(route_[i])] = true;
            // Consecutive cells of the way must be neighbours, since the passage is read from its
            // optional without a test. A way that goes through a cell or passage twice marks it
            // once.
            if (i > 0) route_passages_.insert(key(*grid.passage_between(route_[i - 1], route_[i])));
        }
    }

    // The order matters. Runs and beams come first because later steps keep clear of the cells
    // they sweep; statics claim passages before the interaction lights ask for one; bars look at
    // which cells are already lit. Times come last, since they are dealt out over the finished
    // list of interaction lights. The first step that fails stops the rest and leaves its name in
    // failure.
    bool place_all() {
        if (plan_.offgrid_circles) place_offgrid_circles();
        const std::pair<bool (Placer::*)(), const char*> steps[] = {
            {&Placer::place_moving, "moving"},       {&Placer::place_turning, "turning"},
            {&Placer::place_statics, "static"},      {&Placer::place_cell_lights, "cell"},
            {&Placer::place_passage_lights, "passage"}, {&Placer::assign_interaction_times, "timetables"},
        };
        for (const auto& [step, what] : steps) {
            if (!(this->*step)()) {
                failure = what;
                return false;
            }
        }
        return true;
    }

    // A light is pushed together with its note, so notes[i] describes lights[i]; a new kind of
    // light must keep the two in step.
    std::vector<LightDescription> lights;
    std::vector<std::string> notes;
    std::string failure;

private:
    // An interaction light that has no times yet. The placing steps collect these, and
    // assign_interaction_times turns them into entries of lights. An index of -1 marks one that is
    // already written out, and doubled asks for a second, identical light at the same spot.
    struct Interaction {
        int index;
        Vec2 position;
        std::string note;
        bool on_route;
        bool bar;
        bool doubled = false;
    };

    bool teaches(LevelPlan::Teaches kind) const { return plan_.teaches == kind; }
    // One timetable whose alert ends within 1.0 decides this for the whole level, because the
    // lights are placed before it is known which of them will get it.
    bool large_lights_block_the_way() const {
        if (!by_play_ || plan_.cell_shape != 1) return false;
        for (const auto& use : level_timings(plan_.level).interaction) {
            if (use.timetable.AlertTimeEnd <= 1.0) return true;
        }
        return false;
    }
    // Those large lights, where the plan spaces them along the way.
    bool spaces_large_lights() const { return plan_.spaced_large_lights && large_lights_block_the_way(); }
    // Gives a passage a number of its own by its first cell and direction: from the cell with
    // index 7, the passage to the right is 14 and the one below is 15.
    int key(const Passage& p) const { return grid_.index(p.a) * 2 + (p.horizontal ? 0 : 1); }
    bool route_passage(const Passage& p) const { return route_passages_.count(key(p)) > 0; }
    std::string where(bool route) const { return route ? "on the way" : "off the way"; }
    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }
    template <class T>
    const T& pick(const std::vector<T>& items) {
        // The list must not be empty: size() - 1 would wrap round to a huge index. Callers test
        // for that first.
        return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(rng_)];
    }
    // Picks by weight; -1 when nothing has weight.
    int pick_weighted(const std::vector<double>& weights) {
        double total = 0.0;
        for (double w : weights) total += w;
        if (total <= 0.0) return -1;
        // Walks along the weights until the drawn amount is used up. With weights 0, 3 and 1 and a
        // draw of 2.5, the first leaves 2.5 and the second takes it below zero, so index 1 is
        // chosen. The test for a positive weight keeps a draw of exactly 0 from choosing an entry
        // that is ruled out.
        double at = std::uniform_real_distribution<double>(0.0, total)(rng_);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            at -= weights[i];
            if (at <= 0.0 && weights[i] > 0.0) return static_cast<int>(i);
        }
        return static_cast<int>(weights.size()) - 1;
    }

    void place_offgrid_circles() {
        const std::pair<Vec2, std::string> spots[] = {
            {point(1320, 360), "circle over the passage (3, 0)-(3, 1), reaching up into (3, 0)"},
            {point(1320, 540), "circle in the upper half of (3, 1)"},
            {point(1320, 720), "circle over the passage (3, 1)-(3, 2), reaching down from (3, 1)"},
            {point(240, 540), "circle in the upper half of (0, 1), by the passage to the exit"},
        };
        for (const auto& [position, note] : spots) {
            // These circles lie off the cell centres, so the cell that counts for "on the way" is
            // found from the position itself. They enter interactions_ before the other lights and
            // hold its first four places, which place_cell_lights relies on.
            const Cell cell{maze::index_between_lines(position.x), maze::index_between_lines(position.y)};
            interactions_.push_back({0, position, note, on_route_[grid_.index(cell)], false});
        }
        // The circles reach over borders, so a cell they only touch is taken as well, and the two
        // passages under them are closed to further lights.
        for (Cell cell : {Cell{3, 0}, Cell{3, 1}, Cell{3, 2}, Cell{0, 1}}) cell_taken_[grid_.index(cell)] = true;
        passage_taken_.insert(key({{3, 0}, false}));
        passage_taken_.insert(key({{3, 1}, false}));
    }

    bool place_moving() {
        const LevelTimings& timings = level_timings(plan_.level);
        std::vector<MovingTimetable> tables;
        for (const auto& use : timings.moving) {
            // An entry without a fixed number gets an equal share of the level's moving lights: 4
            // lights over 2 timetables give 2 apiece. The division drops a remainder, and the
            // comparison below then fails the step.
            const int n = use.lights == kAtLeastOneLight ? summary_.moving_lights / static_cast<int>(timings.moving.size())
                                                         : use.lights;
            for (int i = 0; i < n; ++i) tables.push_back(use.timetable);
        }
        if (static_cast<int>(tables.size()) != summary_.moving_lights) return false;
        // Tries every straight stretch of open cells as a run, weighs it and draws one, once per
        // timetable. The marks of the runs already placed feed into the weights of the next.
        std::vector<bool>& run_cell = run_cell_;
        for (const MovingTimetable& table : tables) {
            struct Run {
                Cell from;
                Cell to;
                int route_cells;
                bool shuts_the_way;
                bool stealth_stretch;
            };
            std::vector<Run> runs;
            std::vector<double> weights;
            for (bool along_row : {true, false}) {
                const int lines = along_row ? grid_.height() : grid_.width();
                const int length = along_row ? grid_.width() : grid_.height();
                for (int line = 0; line < lines; ++line) {
                    for (int a = 0; a < length; ++a) {
                        int route_count = 0;
                        int shared = 0;
                        bool along_the_way = true;  // every passage of the run is one of the way's
                        bool crosses_stealth_stretch = false;
                        // The run grows by a cell at a time from a, to at most seven cells, and
                        // each length from two up is a possible run of its own. A special cell or
                        // a wall ends the growth, since longer runs from the same start would
                        // contain it too. As b stays above a, a stretch is listed in one direction
                        // only.
                        for (int b = a; b < length && b - a <= 6; ++b) {
                            const Cell cell = along_row ? Cell{b, line} : Cell{line, b};
                            if (special_[grid_.index(cell)]) break;
                            if (b > a) {
                                const Cell previous = along_row ? Cell{b - 1, line} : Cell{line, b - 1};
                                const Passage passage = *grid_.passage_between(previous, cell);
                                if (!grid_.is_open(passage)) break;
                                along_the_way = along_the_way && route_passage(passage);
                            }
                            route_count += on_route_[grid_.index(cell)] ? 1 : 0;
                            shared += run_cell[grid_.index(cell)] ? 1 : 0;
                            crosses_stealth_stretch = crosses_stealth_stretch || stealth_cell_[grid_.index(cell)];
                            if (b == a) continue;
                            const Cell start = along_row ? Cell{a, line} : Cell{line, a};
                            // A run with both ends on the way shuts it to a visible agent, since the
                            // light is always somewhere between them: only where stealth is the way through.
                            const bool shuts_the_way = on_route_[grid_.index(start)] && on_route_[grid_.index(cell)];
                            const bool corridor = by_play_ && plan_.stealth_corridor;
                            // A side opening in its middle is a pocket to wait in while the light goes by.
                            bool pocket = false;
                            for (int m = a + 1; m < b; ++m) {
                                const Cell middle = along_row ? Cell{m, line} : Cell{line, m};
                                // A middle cell of a run already has two open neighbours, the
                                // run's own cells, so a third is a side opening. The ends are not
                                // looked at, and a run of two cells has no middle and so no
                                // pocket.
                                pocket = pocket || grid_.open_neighbours(middle).size() > 2;
                            }
                            // Both ends on the way are not enough: the run's passages must belong
                            // to the way as well. A run that cuts across between two parts of the
                            // way fails this and is dropped by the test below.
                            const bool may_shut = by_play_ && plan_.shut_stretches && shuts_the_way && along_the_way;
                            // At most one stealth stretch is placed per level; after that, a run
                            // that shuts the way needs a pocket.
                            const bool stealth_stretch = may_shut && corridor && !pocket && !stealth_stretch_placed_;
                            const bool waiting_stretch = may_shut && pocket;
                            if (shuts_the_way && !stealth_stretch && !waiting_stretch) continue;
                            // A second light over the stretch that stealth gets through would leave a
                            // person no moment to step out of it.
                            if (crosses_stealth_stretch) continue;
                            // The same run twice, with the same timetable, would be one light drawn twice.
                            if (shared == b - a + 1) continue;
                            runs.push_back({start, cell, route_count, shuts_the_way, stealth_stretch});
                            // Over the way when it can; two runs over the same cells only when nothing else is left.
                            // Where stealth is the way through, a light sweeps a long stretch of it.
                            // A run beside the way is scenery: only when nothing else is left.
                            const double beside = plan_.all_on_way ? 0.0 : by_play_ ? 0.001 : 0.2;
                            // Only the proportions count. One stealth stretch at 1000 against
                            // fifty waiting stretches at 8, together 400, is drawn about seven
                            // times in ten. A zero, for runs beside the way under all_on_way,
                            // rules a run out even when it is the last one left, and the step then
                            // fails.
                            const double crossing = route_count == 0 ? beside
                                                    : stealth_stretch ? 1000.0
                                                    : waiting_stretch ? 8.0
                                                    : corridor       ? (route_count >= 3 ? 20.0 : 0.5)
                                                    : route_count == 1 ? 3.0
                                                                       : 1.0;
                            // Sharing even one cell with an earlier run cuts the weight to a
                            // twentieth, so a waiting stretch falls from 8 to 0.4.
                            weights.push_back(crossing * (shared > 0 ? 0.05 : 1.0));
                        }
                    }
                }
            }
            const int chosen = pick_weighted(weights);
            if (chosen < 0) return false;
            Run run = runs[chosen];
            stealth_stretch_placed_ = stealth_stretch_placed_ || run.stealth_stretch;
            // Runs were listed with the lower end first; the swap lets the light start from either
            // end.
            if (chance(0.5)) std::swap(run.from, run.to);
            // The swap may have put the higher end first, hence min and max. The run is straight,
            // so one of the two loops goes round once.
            for (int c = std::min(run.from.c, run.to.c); c <= std::max(run.from.c, run.to.c); ++c) {
                for (int r = std::min(run.from.r, run.to.r); r <= std::max(run.from.r, run.to.r); ++r) {
                    run_cell[grid_.index({c, r})] = true;
                    if (run.stealth_stretch) stealth_cell_[grid_.index({c, r})] = true;
                }
            }
            // The two targets are the far end and then the start, so the light goes out and comes
            // back, with one moving time and one pause for each leg.
            lights.push_back(MovingLightDescription{plan_.moving_shape, centre_of(run.from), {centre_of(run.to), centre_of(run.from)},
                                                    {table.MovingTime[0], table.MovingTime[1]},
                                                    {table.SuspendTime[0], table.SuspendTime[1]}});
            const bool along_row = run.from.r == run.to.r;
            notes.push_back("runs along " + std::string(along_row ? "row " + std::to_string(run.from.r) : "column " + std::to_string(run.from.c)) +
                            " from " + name(run.from) + " to " + name(run.to) +
                            (run.stealth_stretch   ? ", over the whole stretch of the way: only stealth lets it pass"
                             : run.shuts_the_way   ? ", over the whole stretch of the way: wait in its pocket"
                             : run.route_cells > 0 ? ", over the way"
                                                   : ", beside the way"));
        }
        return true;
    }

    // The inner corner at the bottom right of cell `c`: the four cells round it.
    std::vector<Cell> round_corner(Cell c) const { return {c, {c.c + 1, c.r}, {c.c, c.r + 1}, {c.c + 1, c.r + 1}}; }

    // Four beams cannot be outrun close by: they go where the way only grazes their reach.
    // One beam leaves most of each turn free and may stand by the way.
    bool claim_corner(std::string& note, Vec2& position, bool four_beams, bool by_the_way) {
        // Collects the inner corners that are free, weighs them by how many of their four cells
        // lie on the way, and claims the drawn one by marking those cells. On failure nothing is
        // marked, and note and position stay as they were.
        std::vector<Cell> corners;
        std::vector<double> weights;
        for (int r = 0; r + 1 < grid_.height(); ++r) {
            for (int c = 0; c + 1 < grid_.width(); ++c) {
                int route = 0;
                bool fits = true;
                bool by_run = false;
                for (Cell cell : round_corner({c, r})) {
                    // Two turning lights never share a cell when both are placed here, because a
                    // claimed corner marks its four cells in beam_cell_.
                    fits = fits && !special_[grid_.index(cell)] && !beam_cell_[grid_.index(cell)];
                    route += on_route_[grid_.index(cell)] ? 1 : 0;
                    by_run = by_run || run_cell_[grid_.index(cell)];
                }
                if (!fits) continue;
                corners.push_back({c, r});
                // A turning light that sweeps no cell of the way is never met.
                const double beside = by_play_ ? 0.001 : 1.0;
                // Indexed by the number of way cells round the corner, 0 to 4, so both lists need
                // five entries. Four beams strongly favour a single cell, while one beam finds two
                // nearly as good.
                const double four[] = {beside, 6.0, 0.3, 0.1, 0.05};
                const double one[] = {by_play_ ? beside : 0.5, 4.0, 3.0, 0.5, 0.1};
                const double off_the_way = (by_the_way || plan_.all_on_way) && route == 0 ? 0.0 : 1.0;
                // A moving light's run through the corner cuts the weight to a tenth: four beams
                // at one way cell drop from 6 to 0.6. The last factor is zero where the light has
                // to meet the way and this corner does not.
                weights.push_back((four_beams ? four : one)[route] * (by_run ? 0.1 : 1.0) * off_the_way);
            }
        }
        const int chosen = pick_weighted(weights);
        if (chosen < 0) return false;
        const Cell corner = corners[chosen];
        int route = 0;
        for (Cell cell : round_corner(corner)) {
            beam_cell_[grid_.index(cell)] = true;
            route += on_route_[grid_.index(cell)] ? 1 : 0;
        }
        position = maze::inner_corner(corner.c, corner.r);
        note = "at the corner of " + name(corner) + " and " + name(Cell{corner.c + 1, corner.r + 1}) +
               (route > 0 ? ", sweeping the way" : ", sweeping beside the way");
        return true;
    }

    int rotating_before() const {
        int count = 0;
        // Adds up the earlier levels afresh on each call, so changing the number of rotating
        // lights in one level shifts the turning directions in later ones.
        for (int level = 1; level < plan_.level; ++level) count += level_summary(level).rotating_lights;
        return count;
    }

    bool place_turning() {
        const LevelTimings& timings = level_timings(plan_.level);
        // Numbers the rotating lights across the whole catalogue rather than within the level.
        // With three in earlier levels, the first here is number 3 and does not turn clockwise,
        // and the next, number 4, does.
        int turning = rotating_before();
        bool first = true;
        for (const auto& use : timings.rotating) {
            for (int i = 0; i < use.lights; ++i, ++turning) {
                std::string note;
                Vec2 position;
                // Only the first light of a teaching level is forced onto the way; first is
                // cleared once it has its corner.
                if (!claim_corner(note, position, true, first && teaches(LevelPlan::Teaches::rotating))) return false;
                first = false;
                // Thirteen of the catalogue's rotating lights turn clockwise, alternating from the first.
                const bool clockwise = turning % 2 == 0 && turning < 26;
                lights.push_back(RotatingLightDescription{position, use.timetable.Rotation, use.timetable.Duration, clockwise});
                notes.push_back("four beams " + note);
            }
        }
        // Level 29 alone starts with this false, so its first one-beam light takes the fixed place
        // on the outer wall. That light leaves first as it is, and the teaching rule still applies
        // to the next one.
        bool outer_wall_done = plan_.level != 29;
        first = true;
        for (const auto& use : timings.custom_rotating) {
            for (int i = 0; i < use.lights; ++i) {
                std::string note;
                Vec2 position;
                if (!outer_wall_done) {
                    outer_wall_done = true;
                    position = point(maze::line(8), maze::line(7));
                    // A light on the outer wall has just two cells of the maze beside it. They are
                    // marked by hand because claim_corner, which does this elsewhere, is not
                    // asked.
                    beam_cell_[grid_.index({7, 6})] = beam_cell_[grid_.index({8, 6})] = true;
                    note = "on the bottom outer wall between (7, 6) and (8, 6), half of each turn out of the maze";
                } else {
                    if (!claim_corner(note, position, false, first && teaches(LevelPlan::Teaches::custom_rotating))) return false;
                    first = false;
                    note = "one beam " + note;
                }
                const auto& t = use.timetable;
                lights.push_back(CustomRotatingLightDescription{position, t.InitDirection, {t.Direction[0], t.Direction[1]},
                                                                {t.RotatingTime[0], t.RotatingTime[1]},
                                                                {t.SuspendTime[0], t.SuspendTime[1]}});
                notes.push_back(note);
            }
        }
        return true;
    }

    // Whether the way turns in `cell`, and if so the corner it cuts (-1 or 1 per axis).
    bool turn_corner(Cell cell, int& cx, int& cy) const {
        for (std::size_t i = 1; i + 1 < route_.size(); ++i) {
            if (!(route_[i] == cell)) continue;
            // Compares the step into the cell with the step out of it. Entering to the right (1,
            // 0) and leaving downwards (0, 1) gives cx = -1 and cy = 1, the lower left corner,
            // which is the inside of the turn. Equal steps mean the way goes straight on; a later
            // visit to the same cell may still turn. The first and last cells of the way lack one
            // of the steps and are not tried.
            const int in_c = route_[i].c - route_[i - 1].c, in_r = route_[i].r - route_[i - 1].r;
            const int out_c = route_[i + 1].c - route_[i].c, out_r = route_[i + 1].r - route_[i].r;
            if (in_c == out_c && in_r == out_r) continue;
            cx = out_c - in_c;
            cy = out_r - in_r;
            return true;
        }
        return false;
    }

    // Which half of a passage a static light may take so that the free half lines up with the
    // free side of the quarter lights beside it: -1 or 1, 2 for either, 0 for neither.
    int border_side(const Passage& p) const {
        const auto& a = quarter_[grid_.index(p.a)];
        const auto& b = quarter_[grid_.index(p.b())];
        // The quarter lights that touch the passage, and the side they take across it.
        const int a_side = p.horizontal ? (a.first == 1 ? a.second : 0) : (a.second == 1 ? a.first : 0);
        const int b_side = p.horizontal ? (b.first == -1 ? b.second : 0) : (b.second == -1 ? b.first : 0);
        // With a light on both sides, the halves must agree. Upper on one side and lower on the
        // other would force a zigzag through the border, so the passage takes no static light.
        if (a_side != 0 && b_side != 0) return a_side == b_side ? a_side : 0;
        if (a_side != 0) return a_side;
        if (b_side != 0) return b_side;
        return 2;
    }

    bool place_statics() {
        const int shape = plan_.static_shape;
        std::set<int> border_passages;
        std::vector<std::pair<Cell, std::pair<int, int>>> quarters;  // cell and its quarter signs
        bool tried_other = false;
        bool want_route = false;
        // A light first looks on the side of the way that want_route names. If nothing is free
        // there, tried_other is set, the side is flipped and i is stepped back, so the same light
        // tries once more without a new draw. A second failure ends the step. Success clears
        // tried_other for the next light.
        for (int i = 0; i < plan_.static_quarter; ++i) {
            if (i == 0 && teaches(LevelPlan::Teaches::statics)) {
                want_route = true;
                tried_other = true;  // nowhere else: the first one must narrow the way
            } else if (!tried_other) {
                // Static lights narrow the way, where they are met.
                want_route = by_play_ || chance(0.5);
            }
            std::vector<std::pair<Cell, std::pair<int, int>>> options;
            for (int index = 0; index < grid_.cell_count(); ++index) {
                const Cell cell = grid_.cell_at(index);
                // One quarter light per cell at most, and none in the spawn, info or exit cell.
                if (special_[index] || static_cell_[index] || on_route_[index] != want_route) continue;
                for (int sx : {-1, 1}) {
                    for (int sy : {-1, 1}) {
                        int cx = 0, cy = 0;
                        // Where the way turns, only the quarter opposite the inside of the turn is
                        // allowed, so that the cut corner stays free. For a turn from right to
                        // down, whose inside is the lower left, that is the upper right quarter.
                        // In a straight cell all four quarters are open.
                        if (on_route_[index] && turn_corner(cell, cx, cy) && !(sx == -cx && sy == -cy)) continue;
                        options.push_back({cell, {sx, sy}});
                    }
                }
            }
            if (options.empty()) {
                if (!tried_other) {
                    tried_other = true;
                    want_route = !want_route;
                    --i;
                    continue;
                }
                return false;
            }
            tried_other = false;
            const auto [cell, signs] = pick(options);
            static_cell_[grid_.index(cell)] = true;
            // Kept for border_side, which matches the passage lights below to these quarters; the
            // quarter loop must therefore finish before the border loop starts.
            quarter_[grid_.index(cell)] = signs;
            const Vec2 quarter = maze::quarter_point(cell.c, cell.r, signs.first > 0, signs.second > 0);
            lights.push_back(StaticLightDescription{shape, quarter});
            notes.push_back(std::string(shape == 2 ? "small circle" : "small square") + " in the " +
                            (signs.second < 0 ? "upper " : "lower ") + (signs.first < 0 ? "left" : "right") + " quarter of " +
                            name(cell) + (on_route_[grid_.index(cell)] ? ", narrowing the way" : ", off the way"));
        }
        for (int i = 0; i < plan_.static_border; ++i) {
            if (!tried_other) want_route = by_play_ || chance(0.5);
            std::vector<Passage> options;
            // Same retry as for the quarters. Closed passages, those that already have a static
            // light and those whose neighbouring quarter lights disagree are left out.
            for (const Passage& p : grid_.all_passages()) {
                if (!grid_.is_open(p) || border_passages.count(key(p)) || route_passage(p) != want_route) continue;
                if (border_side(p) != 0) options.push_back(p);
            }
            if (options.empty()) {
                if (!tried_other) {
                    tried_other = true;
                    want_route = !want_route;
                    --i;
                    continue;
                }
                return false;
            }
            tried_other = false;
            const Passage p = pick(options);
            border_passages.insert(key(p));
            // Interaction lights ask passage_taken_ before they take a passage, so none will be
            // put on top of this static light.
            passage_taken_.insert(key(p));
            const int sides = border_side(p);
            const double side = sides == 2 ? (chance(0.5) ? maze::kQuarterOffset : -maze::kQuarterOffset) : maze::kQuarterOffset * sides;
            const Vec2 m = middle_of(p);
            // The shift goes along the border, across the direction of travel: up or down in a
            // horizontal passage, left or right in a vertical one. The other half stays open.
            lights.push_back(StaticLightDescription{shape, p.horizontal ? point(m.x, m.y + side) : point(m.x + side, m.y)});
            notes.push_back(std::string(shape == 2 ? "small circle" : "small square") + " in one half of the passage " +
                            name(p) + (route_passage(p) ? ", narrowing the way" : ", off the way"));
        }
        return true;
    }

    bool place_cell_lights() {
        // The doubled light is counted in cell_lights but needs no cell of its own, so one cell
        // fewer is looked for.
        const int unique = plan_.cell_lights - (plan_.doubled_light ? 1 : 0);
        std::vector<Cell> route_free;
        std::vector<Cell> other_free;
        std::set<int> seen;
        for (Cell cell : route_) {
            const int index = grid_.index(cell);
            // The way may come through a cell twice; seen keeps it from being listed, and so lit,
            // twice.
            if (!special_[index] && !cell_taken_[index] && seen.insert(index).second) route_free.push_back(cell);
        }
        for (int index = 0; index < grid_.cell_count(); ++index) {
            if (!special_[index] && !cell_taken_[index] && !on_route_[index]) other_free.push_back(grid_.cell_at(index));
        }
        std::shuffle(route_free.begin(), route_free.end(), rng_);
        std::shuffle(other_free.begin(), other_free.end(), rng_);
        // A large light that flashes within a second of the first touch cannot be crossed with
        // room to spare: it goes beside the way, where it guards the dead ends and loops.
        const double share = large_lights_block_the_way() && !(spaces_large_lights() && plan_.spaced_lights_on_way) ? 0.0 : share_;
        // The share is one of the free cells of the way, not of the lights: 0.5 of 9 free cells
        // asks for 5.
        const int wanted = static_cast<int>(std::lround(share * static_cast<double>(route_free.size())));
        // Lights that find no room beside the way go on it even when the share is 0: 6 lights with
        // 4 free cells elsewhere put 2 on the way. The upper bound keeps the number within both
        // the lights and the free cells.
        const int on_route = std::clamp(std::max(wanted, unique - static_cast<int>(other_free.size())), 0,
                                        std::min(unique, static_cast<int>(route_free.size())));
        // Has to come before the cells are handed out, because the first on_route entries of the
        // list are the ones that get lit.
        if (spaces_large_lights()) space_along_the_way(route_free, on_route);
        if (on_route + static_cast<int>(other_free.size()) < unique) return false;
        const std::string shape = plan_.cell_shape == 0 ? "circle" : "square";
        for (int i = 0; i < unique; ++i) {
            const bool route = i < on_route;
            const Cell cell = route ? route_free[i] : other_free[i - on_route];
            cell_taken_[grid_.index(cell)] = true;
            interactions_.push_back({plan_.cell_shape, centre_of(cell), shape + " in " + name(cell) + ", " + where(route), route, false});
        }
        if (plan_.doubled_light) {
            // The four off-grid circles, where there are any, come first in interactions_ and are
            // skipped. With them and 3 lights on the way, a twin that must be met is drawn from
            // places 4 to 6.
            const std::size_t first_cell = plan_.offgrid_circles ? 4 : 0;
            // The cell lights are on the way first: the twin is one of those where it must be met.
            const int twins = plan_.all_on_way ? on_route : unique;
            if (twins == 0) return false;
            Interaction& twin = interactions_[first_cell + std::uniform_int_distribution<std::size_t>(0, twins - 1)(rng_)];
            twin.doubled = true;
        }
        return true;
    }

    // Orders the free cells of the way so that the first `count` stand apart where they can:
    // no two next to each other along the way, none in the stealth stretch, and none under a
    // moving light's run if the way has room enough without.
    void space_along_the_way(std::vector<Cell>& route_free, int count) const {
        // Goes over the shuffled cells up to four times, each pass with a looser rule, until count
        // are picked. The last rule accepts everything, so count is reached whenever the list is
        // long enough.
        std::vector<bool> chosen(static_cast<std::size_t>(grid_.cell_count()), false);
        const auto beside_chosen = [&](int index) {
            // Looks at each visit of the way to this cell, as a cell passed twice has neighbours
            // along both visits. Cells that touch in the grid but are not consecutive on the way
            // do not count.
            for (std::size_t i = 0; i < route_.size(); ++i) {
                if (grid_.index(route_[i]) != index) continue;
                if (i > 0 && chosen[static_cast<std::size_t>(grid_.index(route_[i - 1]))]) return true;
                if (i + 1 < route_.size() && chosen[static_cast<std::size_t>(grid_.index(route_[i + 1]))]) return true;
            }
            return false;
        };
        std::vector<Cell> ordered;
        std::vector<bool> used(route_free.size(), false);
        const std::array<std::function<bool(int)>, 4> strictness = {
            [&](int index) { return !stealth_cell_[index] && !run_cell_[index] && !beside_chosen(index); },
            [&](int index) { return !stealth_cell_[index] && !beside_chosen(index); },
            [&](int index) { return !stealth_cell_[index]; },
            [](int) { return true; },
        };
        // Five clear cells in a row A to E with B and D picked first show the need for the passes:
        // A, C and E each stand beside a picked cell, so a third light has to wait for the pass
        // that drops that rule.
        for (const auto& allowed : strictness) {
            for (std::size_t i = 0; i < route_free.size() && static_cast<int>(ordered.size()) < count; ++i) {
                const int index = grid_.index(route_free[i]);
                if (used[i] || !allowed(index)) continue;
                used[i] = true;
                chosen[static_cast<std::size_t>(index)] = true;
                ordered.push_back(route_free[i]);
            }
        }
        for (std::size_t i = 0; i < route_free.size(); ++i) {
            // The cells not picked are put back at the end, so the list keeps its length and loses
            // no cell.
            if (!used[i]) ordered.push_back(route_free[i]);
        }
        route_free = std::move(ordered);
    }

    // One passage light: on the way with the route share, else off it, else wherever it fits.
    bool place_in_passage(int index, bool horizontal, const std::string& what,
                          const std::function<Vec2(const Passage&)>& position, const std::function<bool(const Passage&)>& fits,
                          bool on_the_way = false) {
        std::vector<Passage> route_options, other_options, beside_lit_options;
        for (const Passage& p : grid_.all_passages()) {
            // Sorts the free passages of the wanted direction into three lists: on the way, off
            // it, and on the way but beside a cell that is lit or swept. A passage of the way with
            // lit cells on both sides enters none of them.
            if (p.horizontal != horizontal || !grid_.is_open(p) || passage_taken_.count(key(p)) || !fits(p)) continue;
            if (!route_passage(p)) {
                other_options.push_back(p);
            } else if (!(cell_taken_[grid_.index(p.a)] && cell_taken_[grid_.index(p.b())])) {
                // Between two lit cells of the way a bar would make one long stretch; where the
                // large lights are spaced, so would a bar beside one of them, or beside a cell that
                // a moving or turning light sweeps, where a player must be free to wait.
                const auto hot = [&](Cell c) {
                    const int i = grid_.index(c);
                    return cell_taken_[i] || run_cell_[i] || beam_cell_[i];
                };
                const bool beside_lit = hot(p.a) || hot(p.b());
                (beside_lit && spaces_large_lights() ? beside_lit_options : route_options).push_back(p);
            }
        }
        // The passages beside lit cells are a last resort, brought in when both other lists are
        // empty.
        if (route_options.empty() && other_options.empty()) route_options.swap(beside_lit_options);
        if (route_options.empty() && other_options.empty()) return false;
        if (on_the_way && route_options.empty()) return false;
        // Where the cells beside the way hold the large lights, the bars make its lit stretches.
        const double share = large_lights_block_the_way() ? std::max(share_, 0.85) : share_;
        // The tests before it make sure that the list picked from is not empty. The chance is
        // drawn only when there is a real choice.
        const bool route = on_the_way || other_options.empty() || (!route_options.empty() && chance(share));
        const Passage p = pick(route ? route_options : other_options);
        passage_taken_.insert(key(p));
        // Index 4 and above are the bars, upright and lying; assign_interaction_times looks for
        // that flag.
        interactions_.push_back({index, position(p), what + " " + name(p) + ", " + where(route), route, index >= 4});
        return true;
    }

    // Kinds placed earlier have the first choice of passages, and a kind that runs out of them
    // fails the whole step. A plan with all_on_way holds the circles, squares, standing and
    // shifted bars to the way.
    bool place_passage_lights() {
        const auto middle = [](const Passage& p) { return middle_of(p); };
        const auto anywhere = [](const Passage&) { return true; };
        const bool off_rule_on_way = plan_.all_on_way;
        for (int i = 0; i < plan_.border_circles; ++i) {
            if (!place_in_passage(0, true, "circle on the middle of the passage", middle, anywhere, off_rule_on_way)) return false;
        }
        for (int i = 0; i < plan_.border_squares; ++i) {
            if (!place_in_passage(1, chance(0.5), "square on the middle of the passage", middle, anywhere, off_rule_on_way)) return false;
        }
        for (int i = 0; i < plan_.upright_across; ++i) {
            if (!place_in_passage(4, false, "upright bar standing in the passage", middle, anywhere, off_rule_on_way)) return false;
        }
        if (plan_.shifted_upright) {
            const auto shifted = [](const Passage& p) {
                const Vec2 c = centre_of(p.a);
                // Measured from the centre of the left cell rather than from the border, so the
                // bar stands inside that cell. For this reason the cell must not be the spawn,
                // info or exit.
                return point(c.x + kShortBarOffset, c.y);
            };
            const auto left_free = [&](const Passage& p) { return !special_[grid_.index(p.a)]; };
            if (!place_in_passage(4, true, "bar 30 into the left cell, the passage's last 30 open,", shifted, left_free, off_rule_on_way)) return false;
        }
        // Apart from the first one of a teaching level, bars may stand off the way even under
        // all_on_way. A level with a cooling timetable needs such a bar, or the next step fails.
        for (int i = 0; i < plan_.upright_bars; ++i) {
            const bool teaching = i == 0 && teaches(LevelPlan::Teaches::upright_bars);
            if (!place_in_passage(4, true, "bar across the passage", middle, anywhere, teaching)) return false;
        }
        for (int i = 0; i < plan_.lying_bars; ++i) {
            const bool teaching = i == 0 && teaches(LevelPlan::Teaches::lying_bars);
            if (!place_in_passage(5, false, "bar across the passage", middle, anywhere, teaching)) return false;
        }
        return true;
    }

    // Turns the collected lights into finished ones by dealing out the level's timetables at
    // random. The number of timetables must match the number of lights exactly; a mismatch fails
    // the step instead of leaving a light without times.
    bool assign_interaction_times() {
        std::vector<InteractionTimetable> tables;
        const InteractionTimetable* cooling = nullptr;
        for (const auto& use : level_timings(plan_.level).interaction) {
            if (use.timetable.EndTime < 1.0) {
                cooling = &use.timetable;  // the short flash with the long cool-down: a bar off the way
                continue;
            }
            for (int i = 0; i < use.lights; ++i) tables.push_back(use.timetable);
        }
        // Counts the lights still to be timed. Ten places with one of them doubled make 11, and a
        // cooling timetable takes one away, so the shuffled list must hold 10.
        int remaining = static_cast<int>(interactions_.size()) + (plan_.doubled_light ? 1 : 0);
        if (cooling) {
            --remaining;
            auto bar = std::find_if(interactions_.begin(), interactions_.end(), [](const Interaction& i) { return i.bar && !i.on_route; });
            if (bar == interactions_.end()) return false;
            emit(*bar, *cooling);
            // Marks the bar as written, so that the loop below passes over it and it gets no
            // second timetable.
            bar->index = -1;
        }
        if (static_cast<int>(tables.size()) != remaining) return false;
        std::shuffle(tables.begin(), tables.end(), rng_);
        std::size_t next = 0;
        for (const Interaction& light : interactions_) {
            if (light.index < 0) continue;
            emit(light, tables[next++]);
            if (light.doubled) {
                // The twin repeats its light's times and uses up a place in the list. If the
                // doubled light gets entry 1, its twin has entry 1 as well, entry 2 is passed
                // over, and the next light takes entry 3.
                emit(light, tables[next - 1], true);
                ++next;
            }
        }
        return true;
    }

    void emit(const Interaction& light, const InteractionTimetable& t, bool copy = false) {
        lights.push_back(InteractionLightDescription{light.index, light.position, t.AlertTimeStart, t.AlertTimeEnd, t.EndTime, t.TotalEndTime});
        notes.push_back(copy ? "the same again: the light placed twice" : light.note);
    }

    const LevelSummary& summary_;
    const LevelPlan& plan_;
    const Grid& grid_;
    std::mt19937& rng_;
    double share_;
    bool by_play_;
    bool stealth_stretch_placed_ = false;
    std::vector<Cell> route_;
    std::set<int> route_passages_;
    std::vector<bool> special_, on_route_, cell_taken_, static_cell_, beam_cell_, stealth_cell_, run_cell_;
    std::vector<std::pair<int, int>> quarter_;  // per cell, the signs of its quarter light, or zeros
    std::set<int> passage_taken_;
    std::vector<Interaction> interactions_;
};

// Picks inner walls that both neighbouring cells will record. With fewer closed walls than count,
// the result is simply shorter, and build_candidate compares the sizes.
std::vector<Passage> choose_doubled_walls(const Grid& grid, int count, std::mt19937& rng) {
    std::vector<Passage> walls;
    for (const Passage& p : grid.all_passages()) {
        if (!grid.is_open(p)) walls.push_back(p);
    }
    std::shuffle(walls.begin(), walls.end(), rng);
    walls.resize(std::min<std::size_t>(walls.size(), count));
    return walls;
}

// Puts the door on the middle of its cell's outer edge. On the same edge, the angles for spawn and
// exit are half a turn apart: 0 and 180 on the left, 90 and -90 at the top.
DoorPlacement door(Cell cell, DoorEdge edge, bool spawn, int width, int height) {
    switch (edge) {
        case DoorEdge::top: return {point(maze::centre(cell.c), maze::line(0)), spawn ? 90.0 : -90.0};
        case DoorEdge::bottom: return {point(maze::centre(cell.c), maze::line(height)), spawn ? -90.0 : 90.0};
        case DoorEdge::left: return {point(maze::line(0), maze::centre(cell.r)), spawn ? 0.0 : 180.0};
        case DoorEdge::right: return {point(maze::line(width), maze::centre(cell.r)), spawn ? 180.0 : 0.0};
    }
    return {};
}

std::vector<CellWalls> cell_walls(const Grid& grid, const std::vector<Passage>& doubled, const LevelSummary& summary) {
    const int w = grid.width();
    const int h = grid.height();
    const auto is_doubled = [&](const Passage& p) { return std::find(doubled.begin(), doubled.end(), p) != doubled.end(); };
    std::vector<CellWalls> cells(grid.cell_count());
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            CellWalls& walls = cells[r * w + c];
            // An inner wall normally belongs to one cell: a lying one to the cell below as Top, an
            // upright one to the cell on its left as Right. The row and column tests come first,
            // so the grid is not asked about a passage that leaves it.
            walls.Top = r == 0 || !grid.is_open({{c, r - 1}, false});
            walls.Right = c == w - 1 || !grid.is_open({{c, r}, true});
            // Left and Buttom are set on the outer edge and for doubled walls. A wall between (1,
            // 0) and (2, 0) is the Right of (1, 0), and if doubled the Left of (2, 0) too.
            walls.Left = c == 0 || (is_doubled({{c - 1, r}, true}));
            walls.Buttom = r == h - 1 || (is_doubled({{c, r}, false}));
        }
    }
    // Runs after the walls are set, or the loop would close the doors again. Clearing one flag is
    // enough, because an outer edge has no cell on its other side.
    const auto open_door = [&](CellRef ref, DoorEdge edge) {
        CellWalls& walls = cells[ref.r * w + ref.c];
        switch (edge) {
            case DoorEdge::top: walls.Top = false; break;
            case DoorEdge::bottom: walls.Buttom = false; break;
            case DoorEdge::left: walls.Left = false; break;
            case DoorEdge::right: walls.Right = false; break;
        }
    };
    open_door(summary.spawn, summary.spawn_door);
    open_door(summary.exit, summary.exit_door);
    return cells;
}

}  // namespace

// Makes a single attempt; trying further seeds is up to the caller. why is written only when
// nothing is returned and is left alone on success.
std::optional<Candidate> build_candidate(int level, unsigned seed, double route_share, Method method, std::string& why) {
    const LevelSummary& summary = level_summary(level);
    const LevelPlan& plan = level_plan(level);
    // Same level, seed, share and method give the same draws. The standard fixes this generator's
    // numbers but not how distributions and shuffle use them, so another standard library may
    // build a different level from the same seed.
    std::mt19937 rng(seed * 7919u + static_cast<unsigned>(level));
    // The way wanders: each seed takes its own lean, and the allowance reaches most of the
    // grid's cells, so that the way takes the long way round through its three cells.
    constexpr double kLeans[] = {0.6, 0.2, -0.2, -0.6};
    const int grid_distance = manhattan(to_cell(summary.spawn), to_cell(summary.info)) +
                              manhattan(to_cell(summary.info), to_cell(summary.exit));
    const int cells = summary.width * summary.height;
    const bool by_play = method == Method::by_play;
    // For 84 cells and a distance of 24, two thirds of the other 60 make 40. With a distance of 40
    // the share would be 29, and the distance itself is used instead.
    const int allowance =
        plan.carving == LevelPlan::Carving::wide ? cells : std::max(grid_distance, (cells - grid_distance) * 2 / 3);
    const int detour = by_play ? std::max(plan.detour, allowance) : plan.detour;
    // Taking the lean by seed % 4 lets four consecutive seeds try all four. The other method has a
    // fixed lean of 1.0.
    MazeRequest request{summary.width, summary.height, to_cell(summary.spawn), to_cell(summary.info), to_cell(summary.exit),
                        summary.loops, detour, by_play ? kLeans[seed % 4] : 1.0, {}, plan.walls};
    // The small subtraction guards against rounding before ceil: 1.1 times 50 comes out a hair
    // above 55 in double and would otherwise become 56.
    request.least_way = static_cast<int>(std::ceil(plan.least_wander * grid_distance - 1e-9));
    request.depth_first = by_play && plan.carving == LevelPlan::Carving::searched;
    // The off-grid circles have fixed places, so the passages they refer to must be open in
    // whatever maze is carved.
    if (plan.offgrid_circles) request.forced_open = {{{3, 0}, false}, {{3, 1}, false}, {{0, 0}, false}};
    std::optional<Grid> grid = carve_maze(request, rng);
    // A maze is accepted only with exactly the number of loops asked for and every cell reachable;
    // both are checked on the result.
    if (!grid || grid->loops() != summary.loops || !grid->connected()) {
        why = "no maze within the detour allowance";
        return std::nullopt;
    }

    Candidate candidate;
    candidate.grid = *grid;
    candidate.seed = seed;
    candidate.route_share = route_share;
    candidate.method = method;
    candidate.doubled_walls = choose_doubled_walls(*grid, plan.doubled_walls, rng);
    if (static_cast<int>(candidate.doubled_walls.size()) != plan.doubled_walls) {
        why = "too few walls to double";
        return std::nullopt;
    }

    // The placer draws on the same generator after the maze and the doubled walls, so moving these
    // stages about would change the levels that the seeds give.
    Placer placer(summary, plan, *grid, rng, route_share, method);
    if (!placer.place_all()) {
        why = "the lights do not fit: " + placer.failure;
        return std::nullopt;
    }

    LevelDescription& d = candidate.description;
    d.Level = level;
    d.SpawnPosition = centre_of(to_cell(summary.spawn));
    d.SpawnRotation = summary.spawn_heading;
    d.LevelBlockWidth = summary.width;
    d.LevelBlockHeight = summary.height;
    // The doors are cut into the walls here, and the Doors entries below are built from the same
    // summary edges, so gap and door agree.
    d.Cells = cell_walls(*grid, candidate.doubled_walls, summary);
    d.Doors = {door(to_cell(summary.spawn), summary.spawn_door, true, summary.width, summary.height),
               door(to_cell(summary.exit), summary.exit_door, false, summary.width, summary.height)};
    d.InfoPosition = centre_of(to_cell(summary.info));
    d.GoalPosition = centre_of(to_cell(summary.exit));
    d.Lights = placer.lights;
    candidate.light_notes = placer.notes;
    // The placer narrows passages one at a time; whether the static lights together still let the
    // way through is tested here, once the walls and lights are in the description.
    if (!statics_leave_way(d)) {
        why = "static lights close a way";
        return std::nullopt;
    }

    std::vector<StaticLightDescription> statics;
    for (const auto& light : d.Lights) {
        if (const auto* s = std::get_if<StaticLightDescription>(&light)) statics.push_back(*s);
    }
    // Traced afresh with the static lights in view, as the placer's own way was worked out on the
    // bare grid.
    candidate.route = trace_route(*grid, to_cell(summary.spawn), to_cell(summary.info), to_cell(summary.exit), statics);
    // The estimate is stored for the caller to judge; a poor one does not reject the candidate
    // here.
    candidate.estimate = estimate_route(d, candidate.route, full_star_time(level));
    return candidate;
}

}  // namespace blindspot::levelgen
