/*
 * Checks how lights are sorted into kinds of place by where they stand in a maze: at a cell's
 * centre, on or near a border, at a quarter point, or nowhere known. Both tests walk a table of
 * points on the same small maze from open_maze, wrap it in a LevelGrid and compare the place found
 * with the one listed. Nearly all points come from the maze_geometry helpers, so the tables follow
 * the grid's measures instead of repeating coordinates.
 */
#include "level_facts/light_places.h"

#include <gtest/gtest.h>

#include "game/maze_geometry.h"

namespace blindspot {
namespace {

using maze::cell_centre;
using maze::horizontal_border_middle;
using maze::vertical_border_middle;

Vec2 moved(Vec2 p, float dx, float dy) { return {p.x + dx, p.y + dy}; }

// Four columns and three rows with no inner wall but the one between (1, 2) and (2, 2).
LevelDescription open_maze() {
    LevelDescription d;
    d.LevelBlockWidth = 4;
    d.LevelBlockHeight = 3;
    d.Cells.resize(12);
    // Cells lie row by row, four to a row, so 2 * 4 + 1 = 9 is column 1 of row 2. The static light
    // test needs this one wall for its walled passage.
    d.Cells[2 * 4 + 1].Right = true;
    return d;
}

// Lets a failed check print a readable place. There is no default case, so a compiler can warn
// when a new enumerator has no name here; the empty string is reached only by a value outside the
// enumerators.
const char* name_of(InteractionPlace place) {
    switch (place) {
        case InteractionPlace::usual: return "usual";
        case InteractionPlace::circle_on_vertical_border: return "circle on vertical border";
        case InteractionPlace::square_on_border: return "square on border";
        case InteractionPlace::upright_bar_across_rows: return "upright bar across rows";
        case InteractionPlace::off_grid: return "off grid";
        case InteractionPlace::upright_bar_short_of_border: return "upright bar short of border";
        case InteractionPlace::elsewhere: return "elsewhere";
    }
    return "";
}

TEST(LightPlaces, PlacesEachInteractionLightAgainstItsShapesPoint) {
    struct Case {
        const char* what;
        int shape;
        Vec2 at;
        int level;
        InteractionPlace place;
    };
    using P = InteractionPlace;
    // The level matters as well as the point: (1320, 360) counts as off grid in level 19 but not
    // in level 18. So does the side: an upright bar 150 to the right of a centre falls short of
    // the border, while 150 to the left is no known place. Columns run from 0 to 3, so
    // cell_centre(4, 0) is outside.
    const Case cases[] = {
        {"circle at a centre", 0, cell_centre(1, 1), 5, P::usual},
        {"square at a centre", 1, cell_centre(3, 2), 9, P::usual},
        {"upright bar between columns", 4, vertical_border_middle(0, 1), 7, P::usual},
        {"lying bar between rows", 5, horizontal_border_middle(2, 0), 7, P::usual},
        {"circle between columns", 0, vertical_border_middle(1, 0), 12, P::circle_on_vertical_border},
        {"square between rows", 1, horizontal_border_middle(1, 1), 23, P::square_on_border},
        {"square between columns", 1, vertical_border_middle(2, 2), 23, P::square_on_border},
        {"upright bar between rows", 4, horizontal_border_middle(0, 0), 13, P::upright_bar_across_rows},
        {"upright bar 150 right of a centre", 4, moved(cell_centre(0, 2), 150, 0), 28, P::upright_bar_short_of_border},
        {"upright bar 150 left of a centre", 4, moved(cell_centre(1, 2), -150, 0), 28, P::elsewhere},
        {"circle on its level's off-grid point", 0, {1320.0f, 360.0f}, 19, P::off_grid},
        {"the same circle in another level", 0, {1320.0f, 360.0f}, 18, P::elsewhere},
        {"lying bar at a centre", 5, cell_centre(1, 1), 7, P::elsewhere},
        {"square a unit off its centre", 1, moved(cell_centre(0, 0), 1, 0), 9, P::elsewhere},
        {"circle outside the grid", 0, cell_centre(4, 0), 5, P::elsewhere},
    };
    const LevelDescription d = open_maze();
    const LevelGrid grid(d);
    for (const Case& c : cases) {
        // The last four numbers are the same for each case, so a different result can come only
        // from the shape, the point or the level.
        const InteractionLightDescription light{c.shape, c.at, 0.5, 1.0, 1.5, 2.0};
        EXPECT_STREQ(name_of(interaction_place(grid, light, c.level)), name_of(c.place)) << c.what;
    }
}

TEST(LightPlaces, PlacesStaticLightsAtQuarterPointsOrBesideOpenPassages) {
    struct Case {
        const char* what;
        Vec2 at;
        StaticPlace place;
    };
    using P = StaticPlace;
    // A light belongs to a border only beside the middle of an open passage. The middle itself
    // does not count, and neither does a point beside the wall that open_maze puts at (1, 2).
    const Case cases[] = {
        {"upper left quarter", maze::quarter_point(2, 1, false, false), P::quarter_point},
        {"lower right quarter", maze::quarter_point(3, 2, true, true), P::quarter_point},
        {"below an open passage's middle", moved(vertical_border_middle(0, 0), 0, 60), P::border_point},
        {"right of an open passage's middle", moved(horizontal_border_middle(3, 1), 60, 0), P::border_point},
        {"beside the walled passage", moved(vertical_border_middle(1, 2), 0, -60), P::elsewhere},
        {"on a passage's middle", vertical_border_middle(0, 0), P::elsewhere},
        {"at a centre", cell_centre(1, 1), P::elsewhere},
    };
    const LevelDescription d = open_maze();
    const LevelGrid grid(d);
    for (const Case& c : cases) {
        EXPECT_EQ(static_place(grid, StaticLightDescription{2, c.at}), c.place) << c.what;
    }
}

}  // namespace
}  // namespace blindspot
