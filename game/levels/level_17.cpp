#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 462 (tools/levelgen/README.md).
LevelDescription level_17() {
    LevelDescription d;
    d.Level = 17;
    d.SpawnPosition = cell(0, 0);
    d.SpawnRotation = 90.0;
    d.LevelBlockWidth = 5;
    d.LevelBlockHeight = 4;
    // Top, Buttom, Left, Right. Both neighbours declare the wall (0, 0)-(1, 0) and (1, 0)-(1, 1).
    d.Cells = {
        // row 0
        {false, false, true, true}, {true, true, true, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true},
        // row 1
        {false, false, true, false}, {true, false, false, true}, {false, false, false, false}, {false, false, false, true}, {false, false, false, true},
        // row 2
        {true, false, true, false}, {false, false, false, false}, {false, false, false, false}, {false, false, false, true}, {false, false, false, true},
        // row 3
        {false, true, true, true}, {true, true, false, false}, {true, true, false, false}, {true, true, false, false}, {false, true, false, false},
    };
    d.Doors = {DoorPlacement{{240.0f, 60.0f}, 90.0}, DoorPlacement{{1860.0f, 1320.0f}, 0.0}};
    d.InfoPosition = cell(1, 0);
    d.GoalPosition = cell(4, 3);
    d.Lights = {
        // runs along column 3 from (3, 0) to (3, 2), over the way
        MovingLightDescription{1, cell(3, 0), {cell(3, 2), cell(3, 0)}, {2.0, 11.0}, {9.0, 18.0}},
        // runs along row 2 from (0, 2) to (1, 2), over the way
        MovingLightDescription{1, cell(0, 2), {cell(1, 2), cell(0, 2)}, {2.0, 11.0}, {9.0, 18.0}},
        // runs along row 2 from (3, 2) to (2, 2), over the way
        MovingLightDescription{1, cell(3, 2), {cell(2, 2), cell(3, 2)}, {2.0, 11.0}, {9.0, 18.0}},
        // four beams at the corner of (0, 2) and (1, 3), sweeping the way
        RotatingLightDescription{{420.0f, 1140.0f}, 0.0, 9.0, false},
        // small square in the lower right quarter of (2, 2), narrowing the way
        StaticLightDescription{3, {1020.0f, 1020.0f}},
        // small square in the upper right quarter of (3, 0), narrowing the way
        StaticLightDescription{3, {1380.0f, 180.0f}},
        // small square in the lower right quarter of (2, 1), narrowing the way
        StaticLightDescription{3, {1020.0f, 660.0f}},
        // small square in the lower left quarter of (1, 2), narrowing the way
        StaticLightDescription{3, {540.0f, 1020.0f}},
        // small square in the lower left quarter of (0, 1), narrowing the way
        StaticLightDescription{3, {180.0f, 660.0f}},
        // small square in one half of the passage (3, 0)-(4, 0), narrowing the way
        StaticLightDescription{3, {1500.0f, 180.0f}},
        // small square in one half of the passage (2, 1)-(2, 2), narrowing the way
        StaticLightDescription{3, {1020.0f, 780.0f}},
        // square in (0, 1), on the way
        InteractionLightDescription{1, cell(0, 1), 0.5, 1.0, 1.5, 2.0},
        // the same again: the light placed twice
        InteractionLightDescription{1, cell(0, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 0), on the way
        InteractionLightDescription{1, cell(2, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 2), off the way
        InteractionLightDescription{1, cell(0, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 3), off the way
        InteractionLightDescription{1, cell(2, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 3), off the way
        InteractionLightDescription{1, cell(1, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 3), off the way
        InteractionLightDescription{1, cell(3, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 1), off the way
        InteractionLightDescription{1, cell(3, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 3), off the way
        InteractionLightDescription{1, cell(0, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 2), off the way
        InteractionLightDescription{1, cell(3, 2), 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 0)-(3, 0), on the way
        InteractionLightDescription{4, {1140.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 2)-(2, 2), on the way
        InteractionLightDescription{4, {780.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 1)-(3, 1), off the way
        InteractionLightDescription{4, {1140.0f, 600.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 0)-(2, 1), on the way
        InteractionLightDescription{5, {960.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 2)-(0, 3), off the way
        InteractionLightDescription{5, {240.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
