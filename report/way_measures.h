#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/geometry.h"

namespace blindspot::report {

using Cell = std::pair<int, int>;  // column, row

// The maze cell holding a point in level coordinates.
Cell cell_of(engine::Vec2 level_point);

// A way as the grid moves between its cells, one letter a cell: U, D, L, R. A step that
// turns a corner goes across, then up or down.
std::string way_moves(const std::vector<Cell>& way);

// The way's cell moves over the grid distance spawn -> info -> exit through the same
// cells, walls ignored: 1 for a staircase straight at each target.
double wander_ratio(const std::vector<Cell>& way, Cell spawn, Cell info, Cell exit);

// 1 - (edit distance of the two move sequences) / (the longer's length): 1 for the same
// way, 0 for ways with nothing in common.
double way_similarity(const std::string& a, const std::string& b);

// Spearman's rank correlation of two equally long lists, ties given their mean rank; 0
// where either list holds a single value.
double rank_correlation(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace blindspot::report
