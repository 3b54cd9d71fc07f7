#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 155 (tools/levelgen/README.md).
LevelDescription level_22() {
    LevelDescription d;
    d.Level = 22;
    d.SpawnPosition = cell(0, 0);
    d.SpawnRotation = 0.0;
    d.LevelBlockWidth = 7;
    d.LevelBlockHeight = 4;
    // Top, Buttom, Left, Right. Both neighbours declare the wall (5, 3)-(6, 3) and (2, 0)-(2, 1).
    d.Cells = {
        // row 0
        {true, false, false, false}, {true, false, false, false}, {true, true, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true},
        // row 1
        {true, false, true, false}, {true, false, false, false}, {true, false, false, false}, {false, false, false, false}, {false, false, false, true}, {true, false, false, false}, {false, false, false, false},
        // row 2
        {false, false, true, true}, {true, false, false, false}, {true, false, false, true}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {false, false, false, true},
        // row 3
        {false, true, true, false}, {false, true, false, true}, {false, true, false, false}, {true, true, false, false}, {false, true, false, true}, {false, true, false, true}, {false, true, true, true},
    };
    d.Doors = {DoorPlacement{{60.0f, 240.0f}, 0.0}, DoorPlacement{{2580.0f, 600.0f}, 0.0}};
    d.InfoPosition = cell(6, 2);
    d.GoalPosition = cell(6, 1);
    d.Lights = {
        // runs along row 3 from (1, 3) to (0, 3), beside the way
        MovingLightDescription{1, cell(1, 3), {cell(0, 3), cell(1, 3)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along column 4 from (4, 1) to (4, 0), over the way
        MovingLightDescription{1, cell(4, 1), {cell(4, 0), cell(4, 1)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along column 3 from (3, 1) to (3, 0), over the way
        MovingLightDescription{1, cell(3, 1), {cell(3, 0), cell(3, 1)}, {2.0, 11.0}, {9.0, 18.0}},
        // runs along row 3 from (2, 3) to (4, 3), beside the way
        MovingLightDescription{1, cell(2, 3), {cell(4, 3), cell(2, 3)}, {2.0, 11.0}, {9.0, 18.0}},
        // one beam at the corner of (1, 0) and (2, 1), sweeping the way
        CustomRotatingLightDescription{{780.0f, 420.0f}, 0.0, {180.0, 360.0}, {1.0, 3.0}, {2.0, 4.0}},
        // small square in the upper left quarter of (3, 0), narrowing the way
        StaticLightDescription{3, {1260.0f, 180.0f}},
        // small square in one half of the passage (2, 0)-(3, 0), narrowing the way
        StaticLightDescription{3, {1140.0f, 180.0f}},
        // small square in one half of the passage (6, 0)-(6, 1), narrowing the way
        StaticLightDescription{3, {2460.0f, 420.0f}},
        // square in (5, 2), off the way
        InteractionLightDescription{1, cell(5, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 3), off the way
        InteractionLightDescription{1, cell(6, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 3), off the way
        InteractionLightDescription{1, cell(4, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 2), off the way
        InteractionLightDescription{1, cell(3, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 2), off the way
        InteractionLightDescription{1, cell(4, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 1), off the way
        InteractionLightDescription{1, cell(4, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 3), off the way
        InteractionLightDescription{1, cell(3, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 1), off the way
        InteractionLightDescription{1, cell(1, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 1), off the way
        InteractionLightDescription{1, cell(3, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 1), off the way
        InteractionLightDescription{1, cell(5, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 2), off the way
        InteractionLightDescription{1, cell(1, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 3), off the way
        InteractionLightDescription{1, cell(5, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 3), off the way
        InteractionLightDescription{1, cell(1, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 3), off the way
        InteractionLightDescription{1, cell(2, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 2), off the way
        InteractionLightDescription{1, cell(0, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 3), off the way
        InteractionLightDescription{1, cell(0, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 2), off the way
        InteractionLightDescription{1, cell(2, 2), 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 0)-(1, 0), on the way
        InteractionLightDescription{4, {420.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 0)-(2, 0), on the way
        InteractionLightDescription{4, {780.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 0)-(5, 0), on the way
        InteractionLightDescription{4, {1860.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 0)-(6, 0), on the way
        InteractionLightDescription{4, {2220.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 0)-(4, 0), on the way
        InteractionLightDescription{4, {1500.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (6, 1)-(6, 2), on the way
        InteractionLightDescription{5, {2400.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 1)-(0, 2), off the way
        InteractionLightDescription{5, {240.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 2)-(0, 3), off the way
        InteractionLightDescription{5, {240.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
