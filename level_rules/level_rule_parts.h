#pragma once

#include <optional>

#include "level_facts/level_grid.h"
#include "level_rules/level_rule_faults.h"

// The parts of the catalogue's rule check, shared by the checks of one level and of all levels.
namespace blindspot::rule_parts {

// Rules 1 to 4: grid, outer ring, inner walls, connectivity.
void check_maze(const LevelDescription& d, const LevelGrid& grid, FaultList& faults);
// Rule 5 for the spawn, info point, exit and hint spots.
void check_special_cells(const LevelDescription& d, const LevelGrid& grid, FaultList& faults);
// Rules 5 to 10 for the lights, and the level's timetables, shapes and entries off the rules.
void check_lights(const LevelDescription& d, const LevelGrid& grid, FaultList& faults);
// Rule 10 for the positions outside the lights.
void check_whole_numbers(const LevelDescription& d, FaultList& faults);
// The level's row of the summary table.
void check_summary(const LevelDescription& d, const LevelGrid& grid, FaultList& faults);

// The edge of the one opening of the outer ring in `cell`, if it has exactly one.
std::optional<DoorEdge> only_opening(const LevelGrid& grid, CellRef cell);
int doubled_walls(const LevelGrid& grid);

}  // namespace blindspot::rule_parts
