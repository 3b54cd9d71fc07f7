/*
 * Checks the level catalogue in two ways: unchanged, it must yield no faults and its tables must
 * agree with each other; changed on purpose, it must yield the fault that the change should cause.
 * A mutation case copies real descriptions, makes a small edit and searches the returned faults
 * for a rule name and a piece of the detail text, so the rule checker is tested along with the
 * data. Edits within one level go through check_level_rules, while counts over all levels need the
 * full set and go through check_catalogue_rules. Helpers that look for something to edit throw
 * when they find nothing, so a case cannot go on without its change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/level_catalogue.h"
#include "game/maze_geometry.h"
#include "level_facts/level_facts.h"
#include "level_rules/level_rule_check.h"
#include "state/global_variable_scope.h"

namespace blindspot {
namespace {

Vec2 centre(int c, int r) { return maze::cell_centre(c, r); }

std::string listed(const std::vector<LevelRuleFault>& faults) {
    std::string out;
    for (const LevelRuleFault& fault : faults) out += describe(fault) + "\n";
    return out;
}

// The rule name must match in full, while the detail only has to occur somewhere in the fault's
// text. Leaving the detail out asks whether the rule was broken at all.
bool has_fault(const std::vector<LevelRuleFault>& faults, const std::string& rule, const std::string& detail = "") {
    return std::any_of(faults.begin(), faults.end(), [&](const LevelRuleFault& f) {
        return f.rule == rule && f.detail.find(detail) != std::string::npos;
    });
}

// Every level of the catalogue, level 1 first.
std::vector<const LevelDescription*> catalogue_levels() {
    std::vector<const LevelDescription*> levels;
    for (int level = 1; level <= kLevelCount; ++level) {
        const LevelDescription* d = level_description(level);
        // A level without a description is reported here and left out of the list, so callers
        // never meet a null pointer but may get fewer than kLevelCount entries. An ASSERT could
        // not be used, as it needs a function that returns void.
        EXPECT_NE(d, nullptr) << "level " << level << " has no description";
        if (d) levels.push_back(d);
    }
    return levels;
}

TEST(LevelCatalogueRules, EveryLevelKeepsEveryRule) {
    const std::vector<LevelRuleFault> faults = check_catalogue_rules(catalogue_levels());
    EXPECT_TRUE(faults.empty()) << listed(faults);
}

TEST(LevelCatalogueRules, LevelOneKeepsItsOwnRules) {
    const std::vector<LevelRuleFault> faults = check_level_rules(*level_description(1));
    EXPECT_TRUE(faults.empty()) << listed(faults);
}

TEST(LevelCatalogue, EveryLevelIsDescribedUnderItsOwnNumber) {
    for (int level = 1; level <= kLevelCount; ++level) {
        EXPECT_EQ(level_summary(level).level, level);
        const LevelDescription* d = level_description(level);
        ASSERT_NE(d, nullptr) << "level " << level << " has no description";
        EXPECT_EQ(d->Level, level);
    }
}

// The tables themselves agree: each level's timetables cover exactly its lights of each builder.
TEST(LevelCatalogueRules, TimetablesCoverEachLevelsLights) {
    // A row marked kAtLeastOneLight counts as one light and turns the sum into a lower bound. Rows
    // of 3 and "at least one" accept 4 lights or more; rows of 2 and 3 accept exactly 5. With no
    // rows at all, the level must have no lights of that builder.
    auto covered = [](const auto& uses, int lights) {
        int exact = 0;
        bool open = false;
        for (const auto& use : uses) {
            open = open || use.lights == kAtLeastOneLight;
            exact += use.lights == kAtLeastOneLight ? 1 : use.lights;
        }
        return open ? exact <= lights : exact == lights;
    };
    for (int level = 1; level <= kLevelCount; ++level) {
        const LevelSummary& s = level_summary(level);
        const LevelTimings& t = level_timings(level);
        EXPECT_TRUE(covered(t.moving, s.moving_lights)) << "level " << level;
        EXPECT_TRUE(covered(t.interaction, s.interaction_lights)) << "level " << level;
        EXPECT_TRUE(covered(t.rotating, s.rotating_lights)) << "level " << level;
        EXPECT_TRUE(covered(t.custom_rotating, s.custom_rotating_lights)) << "level " << level;
        // The five kinds must account for the whole number of lights, so a light left out of its
        // kind's count shows up here.
        EXPECT_EQ(s.static_lights + s.moving_lights + s.interaction_lights + s.rotating_lights +
                      s.custom_rotating_lights,
                  s.lights)
            << "level " << level;
    }
}

// The summary rows, the shapes by level and the timetables add up to the counts over all levels.
TEST(LevelCatalogueRules, TablesAddUpToTheTotals) {
    // The braces set every count to zero, which the additions below rely on.
    CatalogueTotals sum{};
    int lights = 0;
    for (int level = 1; level <= kLevelCount; ++level) {
        const LevelSummary& s = level_summary(level);
        const LevelShapes& shapes = level_shapes(level);
        lights += s.lights;
        sum.static_lights += s.static_lights;
        sum.moving_lights += s.moving_lights;
        sum.interaction_lights += s.interaction_lights;
        sum.rotating_lights += s.rotating_lights;
        sum.custom_rotating_lights += s.custom_rotating_lights;
        (shapes.static_light == 2 ? sum.static_small_circles : sum.static_small_squares) += s.static_lights;
        (shapes.moving == 0 ? sum.moving_circles : sum.moving_squares) += s.moving_lights;
        // The split by turning time comes from the timetable rows, not from the summary. A
        // duration other than 18 s is counted with the 9 s lights.
        for (const auto& use : level_timings(level).rotating) {
            (use.timetable.Duration == 18.0 ? sum.rotating_turning_in_18s : sum.rotating_turning_in_9s) += use.lights;
        }
        // A level with no shape for a kind still goes into one of the two counters above. That is
        // harmless only while it adds 0 lights, so a nonzero count must come with a shape.
        EXPECT_TRUE(s.static_lights == 0 || shapes.static_light != kNoShape) << "level " << level;
        EXPECT_TRUE(s.moving_lights == 0 || shapes.moving != kNoShape) << "level " << level;
        EXPECT_TRUE(s.interaction_lights == 0 || shapes.interaction_cell != kNoShape) << "level " << level;
    }
    EXPECT_EQ(lights, kCatalogueTotals.lights);
    EXPECT_EQ(sum.static_lights, kCatalogueTotals.static_lights);
    EXPECT_EQ(sum.moving_lights, kCatalogueTotals.moving_lights);
    EXPECT_EQ(sum.interaction_lights, kCatalogueTotals.interaction_lights);
    EXPECT_EQ(sum.rotating_lights, kCatalogueTotals.rotating_lights);
    EXPECT_EQ(sum.custom_rotating_lights, kCatalogueTotals.custom_rotating_lights);
    EXPECT_EQ(sum.static_small_circles, kCatalogueTotals.static_small_circles);
    EXPECT_EQ(sum.static_small_squares, kCatalogueTotals.static_small_squares);
    EXPECT_EQ(sum.moving_circles, kCatalogueTotals.moving_circles);
    EXPECT_EQ(sum.moving_squares, kCatalogueTotals.moving_squares);
    EXPECT_EQ(sum.rotating_turning_in_18s, kCatalogueTotals.rotating_turning_in_18s);
    EXPECT_EQ(sum.rotating_turning_in_9s, kCatalogueTotals.rotating_turning_in_9s);
}

TEST(LevelCatalogueRules, NamesEveryMissingOrRepeatedLevel) {
    const LevelDescription& one = *level_description(1);
    // Level 1 given twice is both a repeated level and a catalogue that lacks all the others. The
    // totals must stay unjudged here, since counts over such a list would be wrong for every kind
    // of light.
    const std::vector<LevelRuleFault> faults = check_catalogue_rules({&one, &one});
    for (int level = 2; level <= kLevelCount; ++level) {
        // has_fault does not look at the level number, so the search for one fault per absent
        // level is written out.
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [level](const LevelRuleFault& f) {
            return f.level == level && f.rule == "catalogue";
        })) << "level " << level;
    }
    EXPECT_TRUE(has_fault(faults, "catalogue", "more than once")) << listed(faults);
    EXPECT_FALSE(has_fault(faults, "totals")) << "counts over a partial catalogue";
}

TEST(LevelCatalogueRules, DescribeNamesLevelRuleAndDetail) {
    EXPECT_EQ(describe({7, "rule 4 connectivity", "cell (1, 2) cannot be reached"}),
              "level 7, rule 4 connectivity: cell (1, 2) cannot be reached");
    // Level 0 stands for a fault of the whole catalogue and is worded as "all levels".
    EXPECT_EQ(describe({0, "totals", "x"}), "all levels, totals: x");
}

// Mutations of real descriptions, each of which must break the named rule.

template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& test) {
    // GoogleTest builds the test's name from this, so the names within a suite must be unique and
    // made of letters and digits.
    return test.param.name;
}

// Returns a reference into d.Lights, so writing to it changes the description itself. It must not
// be used after lights are added to or removed from the vector. The throw stops a case whose level
// lacks this kind of light.
template <class Light>
Light& first_light(LevelDescription& d) {
    for (LightDescription& light : d.Lights) {
        if (auto* found = std::get_if<Light>(&light)) return *found;
    }
    throw std::logic_error("the level has no light of this kind");
}

CellRef cell_of(Vec2 centre_point) {
    return {maze::index_between_lines(centre_point.x), maze::index_between_lines(centre_point.y)};
}

// Cells are stored row by row: in level 1, six cells wide, cell (5, 1) is at 1 * 6 + 5 = 11. at()
// only catches an index past the last cell, so c must stay below the width or it would name a cell
// of the next row.
CellWalls& walls(LevelDescription& d, int c, int r) { return d.Cells.at(static_cast<std::size_t>(r * d.LevelBlockWidth + c)); }

// Goes by the spawn and goal positions, not by the Doors list, so it gives the same answer after a
// case has moved or turned a door.
bool has_door(const LevelDescription& d, int c, int r) {
    for (Vec2 p : {d.SpawnPosition, d.GoalPosition}) {
        const CellRef cell = cell_of(p);
        if (cell.c == c && cell.r == r) return true;
    }
    return false;
}

// Opens the first closed top side of a top-row cell that is neither spawn nor exit.
void open_third_door(LevelDescription& d) {
    // In level 1 the spawn is in cell (0, 0), so the search settles on cell (1, 0), the cell that
    // the ThirdOpening case expects in the fault.
    for (int c = 0; c < d.LevelBlockWidth; ++c) {
        if (!has_door(d, c, 0) && walls(d, c, 0).Top) {
            walls(d, c, 0).Top = false;
            return;
        }
    }
    throw std::logic_error("no closed top side to open");
}

// The first vertical inner wall that only the cell on its left declares.
CellRef first_vertical_wall(LevelDescription& d) {
    // Goes row by row from the left, so the same description always gives the same wall. Stopping
    // one column early keeps the right neighbour inside the grid and leaves out the outer ring.
    // Walls declared from both sides are passed over.
    for (int r = 0; r < d.LevelBlockHeight; ++r) {
        for (int c = 0; c + 1 < d.LevelBlockWidth; ++c) {
            if (walls(d, c, r).Right && !walls(d, c + 1, r).Left) return {c, r};
        }
    }
    throw std::logic_error("no vertical inner wall");
}

// The wall still stands, only declared from its other side, so the passages and the loop count
// stay as they were and just the rule on who declares a wall is broken.
void declare_wall_from_right(LevelDescription& d) {
    const CellRef left = first_vertical_wall(d);
    walls(d, left.c, left.r).Right = false;
    walls(d, left.c + 1, left.r).Left = true;
}

// The wall found is declared only on its left, so adding the right neighbour's flag makes exactly
// one more doubled wall and closes no passage.
void double_a_wall(LevelDescription& d) {
    const CellRef left = first_vertical_wall(d);
    walls(d, left.c + 1, left.r).Left = true;
}

// Opening one wall in a connected maze adds one loop. Level 1 has 12 cells and no loops, so it
// goes from 0 to 1; level 7, whose summary gives 1, goes to 2.
void open_a_wall(LevelDescription& d) {
    const CellRef left = first_vertical_wall(d);
    walls(d, left.c, left.r).Right = false;
    walls(d, left.c + 1, left.r).Left = false;
}

// Walls the top-right cell off from its neighbours, declared the way the level declares walls.
void cut_off_top_right(LevelDescription& d) {
    const int c = d.LevelBlockWidth - 1;
    walls(d, c - 1, 0).Right = true;
    // The lower wall is declared by whichever cell this level's walls belong to: the upper cell's
    // Buttom or the lower cell's Top. The wrong choice would also break the rule on inner walls
    // and blur which fault the case tests. The maze needs at least two rows and two columns.
    if (level_exceptions(d.Level).horizontal_walls_from_above) {
        walls(d, c, 0).Buttom = true;
    } else {
        walls(d, c, 1).Top = true;
    }
}

void move_spawn_door_to_left(LevelDescription& d) {
    // Level 1's spawn cell (0, 0) opens on the left instead of the top.
    walls(d, 0, 0).Top = true;
    walls(d, 0, 0).Left = false;
    // The centre of cell (0, 0) is (240, 240) and its border lies 180 away, so x = 60 puts the
    // door in the middle of the new opening. Door and opening still match, which leaves the
    // summary's side as the thing that is wrong.
    d.Doors[0] = {{60.0f, 240.0f}, 0.0};
}

// One edit to one real level and the fault it must cause. The rule is compared in full, the detail
// as a part of the text, and the name becomes part of the test's name.
struct Mutation {
    const char* name;
    int level;
    std::function<void(LevelDescription&)> change;
    const char* rule;
    const char* detail;  // part of the fault's detail
};
void PrintTo(const Mutation& c, std::ostream* out) { *out << c.name; }

class LevelMutation : public ::testing::TestWithParam<Mutation> {};

TEST_P(LevelMutation, BreaksItsRule) {
    const Mutation& m = GetParam();
    const LevelDescription* original = level_description(m.level);
    ASSERT_NE(original, nullptr) << "level " << m.level;
    // The untouched level must be free of this rule's faults, or finding one after the change
    // would prove nothing.
    ASSERT_FALSE(has_fault(check_level_rules(*original), m.rule)) << listed(check_level_rules(*original));
    // The edit works on a copy, because the catalogue's description is shared with the other
    // tests.
    LevelDescription d = *original;
    m.change(d);
    const std::vector<LevelRuleFault> faults = check_level_rules(d);
    EXPECT_TRUE(has_fault(faults, m.rule, m.detail))
        << "expected " << m.rule << " naming \"" << m.detail << "\", got:\n"
        << listed(faults);
    // An edit may break further rules too, but each fault must carry the number of the edited
    // level.
    for (const LevelRuleFault& fault : faults) EXPECT_EQ(fault.level, m.level) << describe(fault);
}

INSTANTIATE_TEST_SUITE_P(
    RealLevels, LevelMutation,
    ::testing::Values(
        Mutation{"MissingCell", 1, [](LevelDescription& d) { d.Cells.pop_back(); }, "rule 1 grid", "11 add_block"},
        Mutation{"ThirdOpening", 1, open_third_door, "rule 2 outer ring", "top side of cell (1, 0) is open"},
        Mutation{"SpawnDoorOnWrongEdge", 1, move_spawn_door_to_left, "summary", "opens on its left side"},
        Mutation{"ExitDoorTurnedIn", 1, [](LevelDescription& d) { d.Doors[1].RotationDegrees = 180.0; },
                 "rule 2 outer ring", "must be 0"},
        Mutation{"DoorOffItsOpening", 1, [](LevelDescription& d) { d.Doors[0].Position.x += 360.0f; },
                 "rule 2 outer ring", "no door closes the opening in the top side of cell (0, 0)"},
        Mutation{"WallDeclaredFromTheRight", 1, declare_wall_from_right, "rule 3 inner walls",
                 "only by the Left flag"},
        Mutation{"DoubledWallWhereNoneIs", 1, double_a_wall, "rule 3 inner walls", "both neighbours"},
        Mutation{"CutOffCell", 1, cut_off_top_right, "rule 4 connectivity", "cell (5, 0) cannot be reached"},
        Mutation{"LoopInATree", 1, open_a_wall, "rule 4 connectivity", "loop count is 1"},
        Mutation{"OneLoopTooMany", 7, open_a_wall, "rule 4 connectivity", "the summary gives 1"},
        Mutation{"SpawnOnTheInfoPoint", 1, [](LevelDescription& d) { d.InfoPosition = d.SpawnPosition; },
                 "rule 5 special cells", "shares cell (0, 0) with the spawn"},
        Mutation{"LightCentredInTheExitCell", 1,
                 [](LevelDescription& d) {
                     // The offset of 60 each way moves the light off the goal position but keeps
                     // it within the exit cell.
                     d.Lights.push_back(StaticLightDescription{2, d.GoalPosition + Vec2{60.0f, 60.0f}});
                 },
                 "rule 5 special cells", "centred inside the exit cell (5, 1)"},
        Mutation{"RunOverTheInfoPoint", 1,
                 [](LevelDescription& d) {
                     // The run goes from cell (3, 0) down to (3, 1), where the info point stands
                     // at (1320, 600), and back. It stays in one column and on cell centres, so
                     // the direction and position of the run remain valid.
                     auto& light = first_light<MovingLightDescription>(d);
                     light.StartPosition = light.ProcessPosition[1] = centre(3, 0);
                     light.ProcessPosition[0] = centre(3, 1);
                 },
                 "rule 5 special cells", "passes over the centre of the info point"},
        Mutation{"RotatingLightOnTheInfoCell", 1,
                 [](LevelDescription& d) { d.Lights.push_back(RotatingLightDescription{{1140.0f, 420.0f}, 0, 9, true}); },
                 "rule 5 special cells", "corner of the info point"},
        Mutation{"HintNotOnTheSpawn", 1, [](LevelDescription& d) { std::swap(d.Hints[0].Position, d.Hints[1].Position); },
                 "rule 5 special cells", "does not stand on the spawn"},
        Mutation{"StaticLightAtACellCentre", 1,
                 [](LevelDescription& d) { d.Lights.push_back(StaticLightDescription{2, centre(2, 0)}); },
                 "rule 6 light points", "neither at a quarter point"},
        Mutation{"MovingLightOffItsCentre", 1,
                 [](LevelDescription& d) { first_light<MovingLightDescription>(d).ProcessPosition[0].y += 60.0f; },
                 "rule 6 light points", "(2040, 300) on its run is not a cell centre"},
        Mutation{"ThreeWaypoints", 1,
                 [](LevelDescription& d) {
                     // The added point repeats the start, which already lies on the run, so only
                     // the number of waypoints is wrong.
                     auto& light = first_light<MovingLightDescription>(d);
                     light.ProcessPosition.push_back(light.StartPosition);
                 },
                 "rule 7 moving lights", "3 waypoints"},
        Mutation{"DiagonalRun", 1,
                 [](LevelDescription& d) { first_light<MovingLightDescription>(d).ProcessPosition[0] = centre(4, 1); },
                 "rule 7 moving lights", "not along one row or column"},
        Mutation{"HeadingShortOfAWholeTurn", 13,
                 [](LevelDescription& d) { first_light<CustomRotatingLightDescription>(d).Direction[1] = 0.0; },
                 "rule 8 custom rotating lights", "whole turn"},
        Mutation{"TimetableOutOfOrder", 1,
                 [](LevelDescription& d) { first_light<MovingLightDescription>(d).SuspendTime[0] = 10.0; },
                 "rule 9 timetables", "3, 10, 9, 12 does not ascend"},
        Mutation{"FractionalCoordinate", 1, [](LevelDescription& d) { d.InfoPosition.x += 0.5f; },
                 "rule 10 whole numbers", "the info point (1320.5, 600)"},
        Mutation{"WrongTimingRowForTheLevel", 1,
                 [](LevelDescription& d) {
                     // Moving and suspend times alternate, so these read 1.5, 4.5, 6, 9. They
                     // still ascend and thus keep rule 9; the fault is only that level 1 has no
                     // such row.
                     auto& light = first_light<MovingLightDescription>(d);
                     light.MovingTime = {1.5, 6.0};
                     light.SuspendTime = {4.5, 9.0};
                 },
                 "timing", "which level 1 does not use"},
        Mutation{"WrongShapeForTheLevel", 1, [](LevelDescription& d) { first_light<MovingLightDescription>(d).index = 1; },
                 "kinds", "use shape 0"},
        Mutation{"LightPlacedTwice", 1, [](LevelDescription& d) { d.Lights.push_back(d.Lights.front()); },
                 "off-rule", "light 1 repeats light 0"},
        Mutation{"OffGridLightMissing", 19,
                 [](LevelDescription& d) {
                     // The exact comparison works because whole numbers of this size have no
                     // rounding error in a float. Here y = 540 lies 120 past the border between
                     // rows 0 and 1, at 240 + 180 = 420.
                     std::erase_if(d.Lights, [](const LightDescription& light) {
                         const auto* l = std::get_if<InteractionLightDescription>(&light);
                         return l != nullptr && l->Position == Vec2{240.0f, 540.0f};
                     });
                 },
                 "off-rule", "(240, 540)"},
        Mutation{"SpawnHeadingOffTheSummary", 1, [](LevelDescription& d) { d.SpawnRotation = 0.0; }, "summary",
                 "heading is 0"}),
    case_name<Mutation>);

// Changes that break only what is counted over all levels.
struct CatalogueMutation {
    const char* name;
    // Gets copies of all levels, with level n at index n - 1.
    std::function<void(std::vector<LevelDescription>&)> change;
    const char* detail;
};
void PrintTo(const CatalogueMutation& c, std::ostream* out) { *out << c.name; }

class CatalogueTotalsMutation : public ::testing::TestWithParam<CatalogueMutation> {};

TEST_P(CatalogueTotalsMutation, BreaksTheTotals) {
    std::vector<LevelDescription> levels;
    for (const LevelDescription* d : catalogue_levels()) levels.push_back(*d);
    // With a level left out, the later ones would move down an index and a change would hit the
    // wrong level.
    ASSERT_EQ(levels.size(), static_cast<std::size_t>(kLevelCount));
    GetParam().change(levels);
    // The pointers are taken after the change, since a change that resized the vector could leave
    // earlier ones dangling.
    std::vector<const LevelDescription*> pointers;
    for (const LevelDescription& d : levels) pointers.push_back(&d);
    const std::vector<LevelRuleFault> faults = check_catalogue_rules(pointers);
    EXPECT_TRUE(has_fault(faults, "totals", GetParam().detail)) << listed(faults);
}

// The second case doubles a wall in levels[7], which is level 8, and so raises the number of walls
// declared by both neighbours from 12 to 13.
INSTANTIATE_TEST_SUITE_P(
    RealLevels, CatalogueTotalsMutation,
    ::testing::Values(CatalogueMutation{"OneRotatingLightTurnsTheOtherWay",
                                        [](std::vector<LevelDescription>& levels) {
                                            // Flipping the direction in levels[10], level 11,
                                            // moves one light from one direction's count to the
                                            // other, while the number of rotating lights stays the
                                            // same.
                                            auto& light = first_light<RotatingLightDescription>(levels[10]);
                                            light.isClockWise = !light.isClockWise;
                                        },
                                        "clockwise rotating lights"},
                      CatalogueMutation{"OneMoreDoubledWall",
                                        [](std::vector<LevelDescription>& levels) { double_a_wall(levels[7]); },
                                        "declared by both neighbours is 13"}),
    case_name<CatalogueMutation>);

}  // namespace
}  // namespace blindspot
