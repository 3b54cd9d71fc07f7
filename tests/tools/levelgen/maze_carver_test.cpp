/*
 * Carves mazes from runs of consecutive seeds and checks what holds for each grid that comes out:
 * the length of the way from spawn through info to exit, the number of loops, and that the grid is
 * connected. Where a setting should make a difference, the same seeds run with and without it and
 * the counts are compared.
 */
#include "tools/levelgen/maze_carver.h"

#include <gtest/gtest.h>

namespace blindspot::levelgen {
namespace {

// A path lists its cells with both ends, so each leg has one move fewer than cells: legs of 4 and
// 5 cells make 3 + 4 = 7 moves.
int way_moves(const Grid& grid, const MazeRequest& request) {
    return static_cast<int>(grid.shortest_path(request.spawn, request.info).size() +
                            grid.shortest_path(request.info, request.exit).size()) - 2;
}

// Level 11's grid: 5 x 3 with two loops, the three cells 7 moves apart.
MazeRequest loop_level(int least_way) {
    // The tests vary only the least way and the search settings, so their results are comparable.
    MazeRequest request;
    request.width = 5;
    request.height = 3;
    request.spawn = {1, 2};
    request.info = {2, 0};
    request.exit = {0, 2};
    request.loops = 2;
    request.detour = 7;
    request.lean = -0.2;
    request.least_way = least_way;
    return request;
}

TEST(MazeCarver, NoLoopOpensAShortcutBelowTheLeastWay) {
    int carved = 0;
    int beelines_without_the_bound = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 rng(seed);
        const MazeRequest request = loop_level(11);
        // A seed may give no grid; it is then passed over, and the count below shows that some
        // did.
        if (const std::optional<Grid> grid = carve_maze(request, rng)) {
            ++carved;
            EXPECT_GE(way_moves(*grid, request), 11) << "seed " << seed;
            EXPECT_EQ(grid->loops(), 2) << "seed " << seed;
            EXPECT_TRUE(grid->connected()) << "seed " << seed;
        }
        // The same seed again, so that the two requests differ only in the bound.
        std::mt19937 free_rng(seed);
        const MazeRequest free = loop_level(0);
        if (const std::optional<Grid> grid = carve_maze(free, free_rng); grid && way_moves(*grid, free) < 11) {
            ++beelines_without_the_bound;
        }
    }
    // Both kinds occur, so the bound is what tells them apart.
    EXPECT_GT(carved, 0);
    // Without this the test could pass on a carver that never makes short ways in the first place.
    EXPECT_GT(beelines_without_the_bound, 0);
}

TEST(MazeCarver, DepthFirstWayReachesSnakesThatTheLeaningWalkSeldomFinds) {
    // 19 of at most 27 moves: nearly every cell of the grid lies on the way.
    int long_carved = 0;
    int leaning_carved = 0;
    for (unsigned seed = 1; seed <= 100; ++seed) {
        MazeRequest request = loop_level(19);
        request.detour = 15;
        request.depth_first = true;
        std::mt19937 rng(seed);
        if (const std::optional<Grid> grid = carve_maze(request, rng)) {
            ++long_carved;
            EXPECT_GE(way_moves(*grid, request), 19) << "seed " << seed;
            EXPECT_EQ(grid->loops(), 2) << "seed " << seed;
            EXPECT_TRUE(grid->connected()) << "seed " << seed;
        }
        request.depth_first = false;
        std::mt19937 leaning_rng(seed);
        // Only success counts here, since the comparison is about how often each search finds a
        // way.
        if (carve_maze(request, leaning_rng)) ++leaning_carved;
    }
    EXPECT_GT(long_carved, 50);
    // Whole-number division: with 60 long ways the leaning walk must find fewer than 12.
    EXPECT_LT(leaning_carved, long_carved / 5);
}

TEST(MazeCarver, GivesNothingWhenTheGridCannotHoldTheLeastWay) {
    // In 15 cells a shortest path has at most 14 moves, so two legs never make 30.
    for (unsigned seed = 1; seed <= 50; ++seed) {
        std::mt19937 rng(seed);
        EXPECT_FALSE(carve_maze(loop_level(30), rng).has_value()) << "seed " << seed;
        // Both ways of searching must give up, and the second goes on from wherever the first left
        // the generator.
        MazeRequest searched = loop_level(30);
        searched.depth_first = true;
        EXPECT_FALSE(carve_maze(searched, rng).has_value()) << "seed " << seed;
    }
}

}  // namespace
}  // namespace blindspot::levelgen
