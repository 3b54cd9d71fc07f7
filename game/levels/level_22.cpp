#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 61 (tools/levelgen/README.md).
LevelDescription level_22() {
    LevelDescription d;
    d.Level = 22;
    d.SpawnPosition = cell(0, 0);
    d.SpawnRotation = 0.0;
    d.LevelBlockWidth = 7;
    d.LevelBlockHeight = 4;
    // Top, Buttom, Left, Right. Both neighbours declare the wall (3, 2)-(4, 2) and (1, 2)-(1, 3).
    d.Cells = {
        // row 0
        {true, false, false, true}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true},
        // row 1
        {false, false, true, true}, {true, false, false, true}, {true, false, false, false}, {false, false, false, true}, {false, false, false, true}, {false, false, false, false}, {true, false, false, false},
        // row 2
        {false, false, true, false}, {false, true, false, false}, {false, false, false, true}, {false, false, false, true}, {false, false, true, false}, {true, false, false, false}, {false, false, false, true},
        // row 3
        {true, true, true, false}, {true, true, false, false}, {false, true, false, false}, {false, true, false, false}, {false, true, false, true}, {false, true, false, true}, {false, true, false, true},
    };
    d.Doors = {DoorPlacement{{60.0f, 240.0f}, 0.0}, DoorPlacement{{2580.0f, 600.0f}, 0.0}};
    d.InfoPosition = cell(6, 2);
    d.GoalPosition = cell(6, 1);
    d.Lights = {
        // runs along row 2 from (5, 2) to (4, 2), over the whole stretch of the way: only stealth lets it pass
        MovingLightDescription{1, cell(5, 2), {cell(4, 2), cell(5, 2)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along row 3 from (0, 3) to (4, 3), over the way
        MovingLightDescription{1, cell(0, 3), {cell(4, 3), cell(0, 3)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along row 2 from (0, 2) to (2, 2), over the whole stretch of the way: wait in its pocket
        MovingLightDescription{1, cell(0, 2), {cell(2, 2), cell(0, 2)}, {2.0, 11.0}, {9.0, 18.0}},
        // runs along column 3 from (3, 1) to (3, 3), over the way
        MovingLightDescription{1, cell(3, 1), {cell(3, 3), cell(3, 1)}, {2.0, 11.0}, {9.0, 18.0}},
        // one beam at the corner of (1, 2) and (2, 3), sweeping the way
        CustomRotatingLightDescription{{780.0f, 1140.0f}, 0.0, {180.0, 360.0}, {1.0, 3.0}, {2.0, 4.0}},
        // small square in the upper left quarter of (4, 2), narrowing the way
        StaticLightDescription{3, {1620.0f, 900.0f}},
        // small square in one half of the passage (6, 1)-(6, 2), narrowing the way
        StaticLightDescription{3, {2340.0f, 780.0f}},
        // small square in one half of the passage (5, 2)-(6, 2), narrowing the way
        StaticLightDescription{3, {2220.0f, 1020.0f}},
        // square in (4, 3), on the way
        InteractionLightDescription{1, cell(4, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 0), off the way
        InteractionLightDescription{1, cell(3, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 1), off the way
        InteractionLightDescription{1, cell(2, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 2), off the way
        InteractionLightDescription{1, cell(3, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 0), off the way
        InteractionLightDescription{1, cell(4, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 1), off the way
        InteractionLightDescription{1, cell(1, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 3), off the way
        InteractionLightDescription{1, cell(6, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 1), off the way
        InteractionLightDescription{1, cell(5, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 0), off the way
        InteractionLightDescription{1, cell(2, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 3), off the way
        InteractionLightDescription{1, cell(5, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 1), off the way
        InteractionLightDescription{1, cell(3, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 1), off the way
        InteractionLightDescription{1, cell(4, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 3), off the way
        InteractionLightDescription{1, cell(1, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 0), off the way
        InteractionLightDescription{1, cell(5, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 0), off the way
        InteractionLightDescription{1, cell(1, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 3), off the way
        InteractionLightDescription{1, cell(0, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 0), off the way
        InteractionLightDescription{1, cell(6, 0), 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 2)-(2, 2), on the way
        InteractionLightDescription{4, {780.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 0)-(5, 0), off the way
        InteractionLightDescription{4, {1860.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 3)-(3, 3), on the way
        InteractionLightDescription{4, {1140.0f, 1320.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 3)-(1, 3), off the way
        InteractionLightDescription{4, {420.0f, 1320.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 2)-(1, 2), on the way
        InteractionLightDescription{4, {420.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 2)-(2, 3), on the way
        InteractionLightDescription{5, {960.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 2)-(4, 3), on the way
        InteractionLightDescription{5, {1680.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 0)-(0, 1), on the way
        InteractionLightDescription{5, {240.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
