#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 30 (tools/levelgen/README.md).
LevelDescription level_18() {
    LevelDescription d;
    d.Level = 18;
    d.SpawnPosition = cell(0, 3);
    d.SpawnRotation = 270.0;
    d.LevelBlockWidth = 6;
    d.LevelBlockHeight = 4;
    // Top, Buttom, Left, Right. Both neighbours declare the wall (2, 1)-(3, 1).
    d.Cells = {
        // row 0
        {false, false, true, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true},
        // row 1
        {false, false, true, true}, {false, false, false, false}, {false, false, false, true}, {false, false, true, true}, {true, false, false, false}, {true, false, false, true},
        // row 2
        {true, false, true, true}, {false, false, false, false}, {false, false, false, true}, {true, false, false, false}, {true, false, false, false}, {false, false, false, true},
        // row 3
        {false, false, true, false}, {true, true, false, false}, {false, true, false, false}, {false, true, false, false}, {true, true, false, false}, {false, true, false, true},
    };
    d.Doors = {DoorPlacement{{240.0f, 1500.0f}, -90.0}, DoorPlacement{{240.0f, 60.0f}, -90.0}};
    d.InfoPosition = cell(3, 0);
    d.GoalPosition = cell(0, 0);
    d.Lights = {
        // runs along row 2 from (1, 2) to (2, 2), over the way
        MovingLightDescription{1, cell(1, 2), {cell(2, 2), cell(1, 2)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along row 1 from (1, 1) to (2, 1), over the way
        MovingLightDescription{1, cell(1, 1), {cell(2, 1), cell(1, 1)}, {1.0, 10.0}, {9.0, 18.0}},
        // four beams at the corner of (4, 2) and (5, 3), sweeping beside the way
        RotatingLightDescription{{1860.0f, 1140.0f}, 0.0, 9.0, true},
        // small square in the upper right quarter of (1, 2), off the way
        StaticLightDescription{3, {660.0f, 900.0f}},
        // small square in the upper left quarter of (4, 3), off the way
        StaticLightDescription{3, {1620.0f, 1260.0f}},
        // small square in the upper right quarter of (1, 3), narrowing the way
        StaticLightDescription{3, {660.0f, 1260.0f}},
        // small square in the lower left quarter of (5, 1), off the way
        StaticLightDescription{3, {1980.0f, 660.0f}},
        // small square in the lower right quarter of (2, 1), narrowing the way
        StaticLightDescription{3, {1020.0f, 660.0f}},
        // small square in the upper right quarter of (5, 2), off the way
        StaticLightDescription{3, {2100.0f, 900.0f}},
        // small square in one half of the passage (1, 3)-(2, 3), narrowing the way
        StaticLightDescription{3, {780.0f, 1260.0f}},
        // small square in one half of the passage (2, 0)-(2, 1), narrowing the way
        StaticLightDescription{3, {1020.0f, 420.0f}},
        // small square in one half of the passage (4, 0)-(5, 0), off the way
        StaticLightDescription{3, {1860.0f, 180.0f}},
        // square in (1, 0), on the way
        InteractionLightDescription{1, cell(1, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 3), on the way
        InteractionLightDescription{1, cell(1, 3), 0.5, 1.0, 1.5, 2.0},
        // the same again: the light placed twice
        InteractionLightDescription{1, cell(1, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 1), off the way
        InteractionLightDescription{1, cell(1, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 1), off the way
        InteractionLightDescription{1, cell(0, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 2), off the way
        InteractionLightDescription{1, cell(3, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 3), off the way
        InteractionLightDescription{1, cell(3, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 0), off the way
        InteractionLightDescription{1, cell(5, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 3), off the way
        InteractionLightDescription{1, cell(4, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 1), off the way
        InteractionLightDescription{1, cell(5, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 2), off the way
        InteractionLightDescription{1, cell(0, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 2), off the way
        InteractionLightDescription{1, cell(5, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 2), off the way
        InteractionLightDescription{1, cell(4, 2), 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 0)-(2, 0), on the way
        InteractionLightDescription{4, {780.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 0)-(3, 0), on the way
        InteractionLightDescription{4, {1140.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 0)-(4, 0), off the way
        InteractionLightDescription{4, {1500.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 2)-(5, 2), off the way
        InteractionLightDescription{4, {1860.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 2)-(2, 3), on the way
        InteractionLightDescription{5, {960.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 2)-(0, 3), off the way
        InteractionLightDescription{5, {240.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
