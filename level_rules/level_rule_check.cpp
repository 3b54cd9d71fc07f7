/*
 * Runs the rule checks on one level or on a whole catalogue and gathers the results as a list of
 * faults. check_level_rules rejects an unknown level number, builds the grid and passes both on to
 * the single checks, ending with check_summary, which compares the description with the summary
 * stored for that level. check_catalogue_rules does this for each non-null entry and records which
 * level numbers occur. Only for a complete set does TotalsCounter add up lights and doubled walls
 * for comparison with kCatalogueTotals.
 */
#include "level_rules/level_rule_check.h"

#include <array>
#include <utility>

#include "level_facts/light_places.h"
#include "level_rules/level_rule_parts.h"
#include "state/global_variable_scope.h"

namespace blindspot {

namespace rule_parts {

namespace {

bool same(std::optional<CellRef> cell, CellRef expected) {
    return cell && cell->c == expected.c && cell->r == expected.r;
}

// A position that is on no cell centre gives an empty cell, which matches nothing, so it is
// reported here just like a position in the wrong cell.
void expect_cell(FaultList& faults, const LevelGrid& grid, const char* what, Vec2 p, CellRef expected) {
    if (same(grid.cell_at_centre(p), expected)) return;
    faults.add(rule_names::summary, std::string("the ") + what + " stands at " + text(p) +
                                        ", the summary puts it at the centre of " + text(expected));
}

// The cell passed in is the one from the summary, not the one the description uses. If the
// description opens the ring elsewhere, this cell has no single opening and nothing is added here.
void expect_door(FaultList& faults, const LevelGrid& grid, const char* what, CellRef cell, DoorEdge expected) {
    const auto edge = only_opening(grid, cell);
    if (!edge || *edge == expected) return;  // rule 2 names a cell without its one opening
    faults.add(rule_names::summary, std::string("the ") + what + " " + text(cell) + " opens on its " + text(*edge) +
                                        " side, the summary gives " + text(expected));
}

// builder is the position of a light type within the LightDescription variant, so the result
// depends on the order in which the variant lists its types.
int count_of(const LevelDescription& d, std::size_t builder) {
    int count = 0;
    for (const LightDescription& light : d.Lights) count += light.index() == builder ? 1 : 0;
    return count;
}

}  // namespace

void check_summary(const LevelDescription& d, const LevelGrid& grid, FaultList& faults) {
    const LevelSummary& s = level_summary(d.Level);
    if (d.LevelBlockWidth != s.width || d.LevelBlockHeight != s.height) {
        faults.add(rule_names::summary, "the grid is " + std::to_string(d.LevelBlockWidth) + " x " +
                                            std::to_string(d.LevelBlockHeight) + ", the summary gives " +
                                            std::to_string(s.width) + " x " + std::to_string(s.height));
    }
    expect_cell(faults, grid, "spawn", d.SpawnPosition, s.spawn);
    if (d.SpawnRotation != s.spawn_heading) {
        faults.add(rule_names::summary, "the spawn heading is " + text(d.SpawnRotation) + ", the summary gives " +
                                            text(s.spawn_heading));
    }
    // expect_door reads the walls of the outer ring, which needs a grid with all its cells. The
    // comparisons around it do not read walls and run in either case.
    if (grid.has_all_cells()) {
        expect_door(faults, grid, "spawn", s.spawn, s.spawn_door);
        expect_door(faults, grid, "exit", s.exit, s.exit_door);
    }
    expect_cell(faults, grid, "info point", d.InfoPosition, s.info);
    expect_cell(faults, grid, "exit", d.GoalPosition, s.exit);
    faults.expect_count(rule_names::summary, "the number of hint spots", static_cast<int>(d.Hints.size()), s.hints);
    // The row number doubles as the variant index given to count_of: row 2, "interaction", is
    // compared with the lights whose index() is 2. The rows must keep the order of the types in
    // LightDescription, or counts are held against the wrong summary field.
    const std::array<std::pair<const char*, int>, 5> builders{{
        {"static", s.static_lights},
        {"moving", s.moving_lights},
        {"interaction", s.interaction_lights},
        {"rotating", s.rotating_lights},
        {"custom rotating", s.custom_rotating_lights},
    }};
    for (std::size_t b = 0; b < builders.size(); ++b) {
        faults.expect_count(rule_names::summary, std::string("the number of ") + builders[b].first + " lights",
                            count_of(d, b), builders[b].second);
    }
    faults.expect_count(rule_names::summary, "the number of lights", static_cast<int>(d.Lights.size()), s.lights);
}

}  // namespace rule_parts

namespace {

// Serves as the visitor for std::visit and keeps running sums over the levels passed to add. The
// call operators for static and interaction lights read grid, which is set only while add runs, so
// they must not be called from elsewhere.
struct TotalsCounter {
    CatalogueTotals counted{};
    const LevelGrid* grid = nullptr;
    int level = 0;

    void operator()(const StaticLightDescription& l) {
        ++counted.static_lights;
        // Other shapes add to static_lights alone, so the counts by shape need not sum to the
        // total.
        counted.static_small_circles += l.index == 2 ? 1 : 0;
        counted.static_small_squares += l.index == 3 ? 1 : 0;
        const StaticPlace place = static_place(*grid, l);
        counted.static_at_quarter_points += place == StaticPlace::quarter_point ? 1 : 0;
        counted.static_at_border_points += place == StaticPlace::border_point ? 1 : 0;
    }
    void operator()(const MovingLightDescription& l) {
        ++counted.moving_lights;
        counted.moving_circles += l.index == 0 ? 1 : 0;
        counted.moving_squares += l.index == 1 ? 1 : 0;
    }
    void operator()(const InteractionLightDescription& l) {
        ++counted.interaction_lights;
        counted.interaction_circles += l.index == 0 ? 1 : 0;
        counted.interaction_squares += l.index == 1 ? 1 : 0;
        counted.interaction_upright_bars += l.index == 4 ? 1 : 0;
        counted.interaction_lying_bars += l.index == 5 ? 1 : 0;
        const InteractionPlace place = interaction_place(*grid, l, level);
        // This counts each place other than the usual one, so the two counts below are parts of
        // it: a square on a border raises both this count and its own.
        counted.interaction_off_usual_point += place != InteractionPlace::usual ? 1 : 0;
        counted.interaction_squares_on_borders += place == InteractionPlace::square_on_border ? 1 : 0;
        counted.interaction_upright_bars_across_rows += place == InteractionPlace::upright_bar_across_rows ? 1 : 0;
    }
    void operator()(const RotatingLightDescription& l) {
        ++counted.rotating_lights;
        // A light with a duration other than exactly 18 or 9 is in neither of these counts, but
        // still in rotating_lights.
        counted.rotating_turning_in_18s += l.Duration == 18.0 ? 1 : 0;
        counted.rotating_turning_in_9s += l.Duration == 9.0 ? 1 : 0;
        // The conditional yields the counter itself, not a copy, so the increment lands in the
        // chosen field. The two directions together always equal rotating_lights.
        ++(l.isClockWise ? counted.rotating_clockwise : counted.rotating_anticlockwise);
    }
    void operator()(const CustomRotatingLightDescription&) { ++counted.custom_rotating_lights; }

    void add(const LevelDescription& d) {
        const LevelGrid level_grid(d);
        grid = &level_grid;
        level = d.Level;
        counted.lights += static_cast<int>(d.Lights.size());
        // std::visit receives this object by reference, so the sums survive from light to light
        // and from level to level.
        for (const LightDescription& light : d.Lights) std::visit(*this, light);
        if (level_grid.has_all_cells()) counted.doubled_walls += rule_parts::doubled_walls(level_grid);
        // level_grid ends with this call, so the pointer is cleared rather than left dangling.
        grid = nullptr;
    }
};

// Each pointer is dereferenced without a test, so the caller must pass no null entries;
// check_catalogue_rules calls this only for a complete set.
void check_totals(const std::vector<const LevelDescription*>& levels, FaultList& faults) {
    TotalsCounter counter;
    for (const LevelDescription* d : levels) counter.add(*d);
    // Each row pairs a label with a member pointer, which reads the same field from the counted
    // and the expected totals. The size has to follow the rows: removing one without lowering 24
    // leaves an entry of null pointers that the loop below would use.
    const std::array<std::pair<const char*, int CatalogueTotals::*>, 24> fields{{
        {"lights", &CatalogueTotals::lights},
        {"static lights", &CatalogueTotals::static_lights},
        {"static lights of shape 2", &CatalogueTotals::static_small_circles},
        {"static lights of shape 3", &CatalogueTotals::static_small_squares},
        {"static lights at quarter points", &CatalogueTotals::static_at_quarter_points},
        {"static lights at border points", &CatalogueTotals::static_at_border_points},
        {"moving lights", &CatalogueTotals::moving_lights},
        {"moving lights of shape 0", &CatalogueTotals::moving_circles},
        {"moving lights of shape 1", &CatalogueTotals::moving_squares},
        {"interaction lights", &CatalogueTotals::interaction_lights},
        {"interaction lights of shape 0", &CatalogueTotals::interaction_circles},
        {"interaction lights of shape 1", &CatalogueTotals::interaction_squares},
        {"interaction lights of shape 4", &CatalogueTotals::interaction_upright_bars},
        {"interaction lights of shape 5", &CatalogueTotals::interaction_lying_bars},
        {"interaction lights off their shape's usual point", &CatalogueTotals::interaction_off_usual_point},
        {"large squares on borders", &CatalogueTotals::interaction_squares_on_borders},
        {"upright bars across horizontal borders", &CatalogueTotals::interaction_upright_bars_across_rows},
        {"rotating lights", &CatalogueTotals::rotating_lights},
        {"rotating lights turning in 18 s", &CatalogueTotals::rotating_turning_in_18s},
        {"rotating lights turning in 9 s", &CatalogueTotals::rotating_turning_in_9s},
        {"clockwise rotating lights", &CatalogueTotals::rotating_clockwise},
        {"anticlockwise rotating lights", &CatalogueTotals::rotating_anticlockwise},
        {"custom rotating lights", &CatalogueTotals::custom_rotating_lights},
        {"inner walls declared by both neighbours", &CatalogueTotals::doubled_walls},
    }};
    for (const auto& [name, field] : fields) {
        faults.expect_count(rule_names::totals, std::string("the number of ") + name, counter.counted.*field,
                            kCatalogueTotals.*field);
    }
}

// more is taken by value so that its strings can be moved out; the faults keep their order behind
// those already in out.
void append(std::vector<LevelRuleFault>& out, std::vector<LevelRuleFault> more) {
    out.insert(out.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace

std::vector<LevelRuleFault> check_level_rules(const LevelDescription& d) {
    FaultList faults(d.Level);
    // This comes before everything else because the checks below look up summaries and exceptions
    // by level number. The message names 30 as plain text, so it has to change together with
    // kLevelCount.
    if (d.Level < 1 || d.Level > kLevelCount) {
        faults.add(rule_names::catalogue, "no level " + std::to_string(d.Level) + ": the levels run from 1 to 30");
        return faults.faults();
    }
    const LevelGrid grid(d);
    rule_parts::check_maze(d, grid, faults);
    rule_parts::check_special_cells(d, grid, faults);
    rule_parts::check_lights(d, grid, faults);
    rule_parts::check_whole_numbers(d, faults);
    rule_parts::check_summary(d, grid, faults);
    return faults.faults();
}

std::vector<LevelRuleFault> check_catalogue_rules(const std::vector<const LevelDescription*>& levels) {
    std::vector<LevelRuleFault> out;
    FaultList catalogue(0);
    std::array<int, kLevelCount> described{};
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const LevelDescription* d = levels[k];
        if (d == nullptr) {
            catalogue.add(rule_names::catalogue, "entry " + std::to_string(k) + " holds no description");
            continue;
        }
        append(out, check_level_rules(*d));
        // The range tests run first and keep the index inside described; a level out of range has
        // already got its fault from check_level_rules. Comparing with 2 reports a repeated level
        // once: three entries for level 7 count 1, 2, 3, and only the second adds a fault.
        if (d->Level >= 1 && d->Level <= kLevelCount && ++described[static_cast<std::size_t>(d->Level - 1)] == 2) {
            out.push_back({d->Level, std::string(rule_names::catalogue), "the level is described more than once"});
        }
    }
    // The counts over all levels mean something only over exactly the 30.
    bool complete = levels.size() == static_cast<std::size_t>(kLevelCount);
    for (int level = 1; level <= kLevelCount; ++level) {
        const int times = described[static_cast<std::size_t>(level - 1)];
        // Size and counts are both needed. Thirty entries with level 4 twice and level 5 absent
        // fail here, while all 30 levels plus a null entry pass here but fail on the size.
        // Together they also guarantee that no entry is null when check_totals runs.
        complete = complete && times == 1;
        if (times == 0) out.push_back({level, std::string(rule_names::catalogue), "the level has no description"});
    }
    if (complete) check_totals(levels, catalogue);
    // Faults about null entries and totals were kept in their own list, so they come after those
    // of the single levels.
    append(out, std::move(catalogue.faults()));
    return out;
}

// Level 0, with which check_catalogue_rules sets up its own fault list, is printed as "all levels"
// instead of a number.
std::string describe(const LevelRuleFault& fault) {
    const std::string where = fault.level == 0 ? "all levels" : "level " + std::to_string(fault.level);
    return where + ", " + fault.rule + ": " + fault.detail;
}

}  // namespace blindspot
