/*
 * Pins down the measures taken on ways with small cases worked out by hand: the cell a point lies
 * in, a way's moves and their ratio to the grid distance, the likeness of two move strings, and
 * the rank correlation of two lists.
 */
#include "report/way_measures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace blindspot::report {
namespace {

TEST(WayMeasures, CellOfAPointCountsFromTheOuterWall) {
    // The middle of the first cell, then points one unit inside and one unit past its edges at 60
    // and 420.
    EXPECT_EQ(cell_of({240.0f, 240.0f}), Cell(0, 0));
    EXPECT_EQ(cell_of({419.0f, 61.0f}), Cell(0, 0));
    EXPECT_EQ(cell_of({421.0f, 960.0f}), Cell(1, 2));
}

struct WanderCase {
    const char* name;
    std::vector<Cell> way;
    Cell spawn, info, exit;
    std::string moves;
    double ratio;
};

TEST(WayMeasures, WanderRatioIsTheWaysMovesOverTheGridDistance) {
    // The detour takes 4 moves where the grid distance is 2, hence 2.0. With no way and no
    // distance the ratio is 1.0 instead of 0 / 0.
    const std::vector<WanderCase> cases = {
        {"staircase", {{0, 0}, {1, 0}, {1, 1}, {2, 1}}, {0, 0}, {2, 1}, {2, 1}, "RDR", 1.0},
        {"there and back to the info point", {{0, 0}, {1, 0}, {2, 0}, {1, 0}, {1, 1}}, {0, 0}, {2, 0}, {1, 1}, "RRLD", 1.0},
        {"a detour round a wall", {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}, {0, 0}, {2, 0}, {2, 0}, "DRRU", 2.0},
        {"a corner cut counts both moves", {{0, 0}, {1, 1}}, {0, 0}, {1, 1}, {1, 1}, "RD", 1.0},
        {"upward and leftward", {{2, 2}, {2, 1}, {1, 1}}, {2, 2}, {1, 1}, {1, 1}, "UL", 1.0},
        {"no way at all", {}, {0, 0}, {0, 0}, {0, 0}, "", 1.0},
    };
    for (const WanderCase& c : cases) {
        EXPECT_EQ(way_moves(c.way), c.moves) << c.name;
        EXPECT_DOUBLE_EQ(wander_ratio(c.way, c.spawn, c.info, c.exit), c.ratio) << c.name;
    }
}

TEST(WayMeasures, SimilarityIsOneLessTheEditDistanceOverTheLongerWay) {
    // RRDDL becomes DRRDL by adding a D in front and dropping a later one: 2 edits over 5 moves,
    // so 0.6. Two empty ways count as equal.
    const struct {
        std::string a, b;
        double similarity;
    } cases[] = {
        {"RRDD", "RRDD", 1.0}, {"", "", 1.0},        {"RRR", "", 0.0},         {"UU", "DD", 0.0},
        {"UDLR", "UDLD", 0.75}, {"RDR", "RR", 2.0 / 3.0}, {"RRDDL", "DRRDL", 0.6}, {"LURD", "RDLU", 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(way_similarity(c.a, c.b), c.similarity) << c.a << " against " << c.b;
        EXPECT_DOUBLE_EQ(way_similarity(c.b, c.a), c.similarity) << c.b << " against " << c.a;
    }
}

TEST(WayMeasures, RankCorrelationOfOrderedReversedTiedAndFlatLists) {
    EXPECT_DOUBLE_EQ(rank_correlation({1, 2, 3, 4}, {10, 20, 35, 100}), 1.0);
    EXPECT_DOUBLE_EQ(rank_correlation({1, 2, 3, 4}, {9, 7, 5, 0}), -1.0);
    // Ranks 1, 2.5, 2.5, 4 against 1, 2, 3, 4.
    EXPECT_NEAR(rank_correlation({1, 5, 5, 9}, {1, 2, 3, 4}), 4.5 / std::sqrt(4.5 * 5.0), 1e-12);
    // A list of equal values has no spread to divide by, so the result is defined as 0.
    EXPECT_DOUBLE_EQ(rank_correlation({3, 3, 3}, {1, 2, 3}), 0.0);
}

}  // namespace
}  // namespace blindspot::report
