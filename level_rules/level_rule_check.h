#pragma once

#include <string>
#include <vector>

#include "game/level_description.h"

namespace blindspot {

// One broken rule of the catalogue: the level (0 for what is counted over all levels), the
// rule's short name ("rule 4 connectivity", "summary", "timing", "totals", ...) and what is wrong.
struct LevelRuleFault {
    int level;
    std::string rule;
    std::string detail;
};

// Everything that one description must keep by itself: the grid, outer ring, inner walls,
// connectivity, special cells, light points, moving and custom rotating lights, timetables and
// whole-number coordinates; its summary row; the timetables, light kinds and shapes its level
// may use; and its own entries off the rules.
std::vector<LevelRuleFault> check_level_rules(const LevelDescription& d);

// The above for each level, plus that every level 1 to 30 is there once, plus the counts over
// all levels (taken only once all 30 are there).
std::vector<LevelRuleFault> check_catalogue_rules(const std::vector<const LevelDescription*>& levels);

// "level 7, rule 4 connectivity: ..." or "all levels, totals: ...".
std::string describe(const LevelRuleFault& fault);

}  // namespace blindspot
