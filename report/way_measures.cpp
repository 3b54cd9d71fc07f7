/*
 * Reduces ways and lists of figures to numbers that can be compared. A way of cells becomes a
 * string of moves, whose length gives the wander ratio and whose edit distance to another string
 * gives the similarity. The rank correlation works on plain lists, apart from the ways.
 */
#include "report/way_measures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "game/maze_geometry.h"

namespace blindspot::report {
namespace {

int grid_distance(Cell a, Cell b) { return std::abs(a.first - b.first) + std::abs(a.second - b.second); }

std::vector<double> ranks(const std::vector<double>& values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) { return values[i] < values[j]; });
    std::vector<double> rank(values.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
        // Equal values share the mean of their 1-based ranks: for 3, 1, 3 the threes sit at sorted
        // places 1 and 2, so both get 1.5 + 1 = 2.5.
        const double mean = (static_cast<double>(i) + static_cast<double>(j)) / 2.0 + 1.0;
        for (std::size_t k = i; k <= j; ++k) rank[order[k]] = mean;
        i = j + 1;
    }
    return rank;
}

}  // namespace

Cell cell_of(engine::Vec2 p) {
    return {maze::index_between_lines(p.x), maze::index_between_lines(p.y)};
}

std::string way_moves(const std::vector<Cell>& way) {
    std::string moves;
    for (std::size_t i = 1; i < way.size(); ++i) {
        const int dc = way[i].first - way[i - 1].first;
        const int dr = way[i].second - way[i - 1].second;
        // A step may cover several cells: (1,1) to (3,0) adds RRU. Rows grow downward, and a
        // difference of 0 adds nothing.
        moves.append(static_cast<std::size_t>(std::abs(dc)), dc > 0 ? 'R' : 'L');
        moves.append(static_cast<std::size_t>(std::abs(dr)), dr > 0 ? 'D' : 'U');
    }
    return moves;
}

double wander_ratio(const std::vector<Cell>& way, Cell spawn, Cell info, Cell exit) {
    const int shortest = grid_distance(spawn, info) + grid_distance(info, exit);
    const auto moves = static_cast<double>(way_moves(way).size());
    // With spawn, info and exit in one cell there is nothing to divide by, so the number of moves
    // stands in, or 1 without moves.
    if (shortest == 0) return moves == 0.0 ? 1.0 : moves;
    return moves / shortest;
}

double way_similarity(const std::string& a, const std::string& b) {
    const std::size_t longer = std::max(a.size(), b.size());
    if (longer == 0) return 1.0;
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // One row of the edit-distance table is overwritten in place, so diagonal keeps the value
        // above and to the left before it is lost. RRD against RD has distance 1, giving 1 - 1/3 =
        // 0.67.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return 1.0 - static_cast<double>(row[b.size()]) / static_cast<double>(longer);
}

double rank_correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const std::vector<double> ra = ranks(a);
    const std::vector<double> rb = ranks(b);
    const double n = static_cast<double>(ra.size());
    const double mean = (n + 1.0) / 2.0;
    double cross = 0.0;
    double spread_a = 0.0;
    double spread_b = 0.0;
    for (std::size_t i = 0; i < ra.size(); ++i) {
        cross += (ra[i] - mean) * (rb[i] - mean);
        spread_a += (ra[i] - mean) * (ra[i] - mean);
        spread_b += (rb[i] - mean) * (rb[i] - mean);
    }
    // A list whose ranks are all equal, or an empty one, has no spread to divide by.
    if (spread_a == 0.0 || spread_b == 0.0) return 0.0;
    return cross / std::sqrt(spread_a * spread_b);
}

}  // namespace blindspot::report
