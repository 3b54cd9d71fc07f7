#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 51 (tools/levelgen/README.md).
LevelDescription level_18() {
    LevelDescription d;
    d.Level = 18;
    d.SpawnPosition = cell(0, 3);
    d.SpawnRotation = 270.0;
    d.LevelBlockWidth = 6;
    d.LevelBlockHeight = 4;
    // Top, Buttom, Left, Right. Both neighbours declare the wall (2, 2)-(3, 2).
    d.Cells = {
        // row 0
        {false, false, true, false}, {true, false, false, true}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true},
        // row 1
        {false, false, true, true}, {false, false, false, false}, {false, false, false, false}, {false, false, false, true}, {true, false, false, false}, {false, false, false, true},
        // row 2
        {false, false, true, false}, {true, false, false, false}, {true, false, false, true}, {true, false, true, true}, {false, false, false, false}, {true, false, false, true},
        // row 3
        {false, false, true, false}, {false, true, false, false}, {true, true, false, false}, {false, true, false, false}, {true, true, false, false}, {false, true, false, true},
    };
    d.Doors = {DoorPlacement{{240.0f, 1500.0f}, -90.0}, DoorPlacement{{240.0f, 60.0f}, -90.0}};
    d.InfoPosition = cell(3, 0);
    d.GoalPosition = cell(0, 0);
    d.Lights = {
        // runs along row 2 from (2, 2) to (0, 2), over the way
        MovingLightDescription{1, cell(2, 2), {cell(0, 2), cell(2, 2)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along row 0 from (5, 0) to (4, 0), beside the way
        MovingLightDescription{1, cell(5, 0), {cell(4, 0), cell(5, 0)}, {1.0, 10.0}, {9.0, 18.0}},
        // four beams at the corner of (3, 1) and (4, 2), sweeping the way
        RotatingLightDescription{{1500.0f, 780.0f}, 0.0, 9.0, true},
        // small square in the upper left quarter of (0, 2), narrowing the way
        StaticLightDescription{3, {180.0f, 900.0f}},
        // small square in the upper left quarter of (2, 0), narrowing the way
        StaticLightDescription{3, {900.0f, 180.0f}},
        // small square in the lower left quarter of (1, 1), narrowing the way
        StaticLightDescription{3, {540.0f, 660.0f}},
        // small square in the lower right quarter of (3, 1), narrowing the way
        StaticLightDescription{3, {1380.0f, 660.0f}},
        // small square in the upper right quarter of (1, 0), narrowing the way
        StaticLightDescription{3, {660.0f, 180.0f}},
        // small square in the upper right quarter of (0, 1), narrowing the way
        StaticLightDescription{3, {300.0f, 540.0f}},
        // small square in one half of the passage (1, 1)-(2, 1), narrowing the way
        StaticLightDescription{3, {780.0f, 660.0f}},
        // small square in one half of the passage (0, 0)-(0, 1), narrowing the way
        StaticLightDescription{3, {300.0f, 420.0f}},
        // small square in one half of the passage (2, 1)-(3, 1), narrowing the way
        StaticLightDescription{3, {1140.0f, 660.0f}},
        // square in (3, 3), off the way
        InteractionLightDescription{1, cell(3, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 3), off the way
        InteractionLightDescription{1, cell(4, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 3), off the way
        InteractionLightDescription{1, cell(2, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 3), off the way
        InteractionLightDescription{1, cell(5, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 2), off the way
        InteractionLightDescription{1, cell(4, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 1), off the way
        InteractionLightDescription{1, cell(4, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 2), off the way
        InteractionLightDescription{1, cell(1, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 2), off the way
        InteractionLightDescription{1, cell(2, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 2), off the way
        InteractionLightDescription{1, cell(5, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 2), off the way
        InteractionLightDescription{1, cell(3, 2), 0.5, 1.0, 1.5, 2.0},
        // the same again: the light placed twice
        InteractionLightDescription{1, cell(3, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 0), off the way
        InteractionLightDescription{1, cell(5, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 1), off the way
        InteractionLightDescription{1, cell(5, 1), 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 0)-(1, 0), on the way
        InteractionLightDescription{4, {420.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 0)-(3, 0), on the way
        InteractionLightDescription{4, {1140.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 0)-(5, 0), off the way
        InteractionLightDescription{4, {1860.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 3)-(1, 3), off the way
        InteractionLightDescription{4, {420.0f, 1320.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 2)-(5, 3), off the way
        InteractionLightDescription{5, {2040.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 1)-(0, 2), on the way
        InteractionLightDescription{5, {240.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
