#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 98 (tools/levelgen/README.md).
LevelDescription level_08() {
    LevelDescription d;
    d.Level = 8;
    d.SpawnPosition = cell(0, 0);
    d.SpawnRotation = 180.0;
    d.LevelBlockWidth = 7;
    d.LevelBlockHeight = 3;
    // Top, Buttom, Left, Right. Both neighbours declare the wall (1, 0)-(2, 0).
    d.Cells = {
        // row 0
        {false, false, true, true}, {true, false, false, true}, {true, false, true, false}, {true, false, false, false}, {true, false, false, true}, {true, false, false, false}, {true, false, false, true},
        // row 1
        {false, false, true, false}, {false, false, false, true}, {false, false, false, true}, {true, false, false, false}, {false, false, false, false}, {false, false, false, true}, {false, false, false, true},
        // row 2
        {true, false, true, false}, {false, true, false, false}, {false, true, false, false}, {true, true, false, true}, {false, true, false, true}, {false, true, false, true}, {false, true, false, true},
    };
    d.Doors = {DoorPlacement{{240.0f, 60.0f}, 90.0}, DoorPlacement{{240.0f, 1140.0f}, 90.0}};
    d.InfoPosition = cell(6, 2);
    d.GoalPosition = cell(0, 2);
    d.Lights = {
        // runs along column 5 from (5, 2) to (5, 1), over the way
        MovingLightDescription{0, cell(5, 2), {cell(5, 1), cell(5, 2)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along row 1 from (4, 1) to (3, 1), over the way
        MovingLightDescription{0, cell(4, 1), {cell(3, 1), cell(4, 1)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along column 1 from (1, 1) to (1, 0), over the way
        MovingLightDescription{0, cell(1, 1), {cell(1, 0), cell(1, 1)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along row 2 from (3, 2) to (1, 2), over the way
        MovingLightDescription{0, cell(3, 2), {cell(1, 2), cell(3, 2)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along column 4 from (4, 0) to (4, 2), over the way
        MovingLightDescription{0, cell(4, 0), {cell(4, 2), cell(4, 0)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along column 5 from (5, 2) to (5, 0), over the way
        MovingLightDescription{0, cell(5, 2), {cell(5, 0), cell(5, 2)}, {1.0, 10.0}, {9.0, 18.0}},
        // circle in (4, 1), on the way
        InteractionLightDescription{0, cell(4, 1), 1.0, 2.0, 3.0, 4.0},
        // circle in (4, 0), on the way
        InteractionLightDescription{0, cell(4, 0), 1.0, 2.0, 3.0, 4.0},
        // circle in (2, 2), on the way
        InteractionLightDescription{0, cell(2, 2), 1.0, 2.0, 3.0, 4.0},
        // circle in (1, 1), on the way
        InteractionLightDescription{0, cell(1, 1), 1.0, 2.0, 3.0, 4.0},
        // circle in (3, 0), on the way
        InteractionLightDescription{0, cell(3, 0), 1.0, 2.0, 3.0, 4.0},
        // circle in (2, 1), on the way
        InteractionLightDescription{0, cell(2, 1), 1.0, 2.0, 3.0, 4.0},
        // circle in (2, 0), on the way
        InteractionLightDescription{0, cell(2, 0), 1.0, 2.0, 3.0, 4.0},
        // circle in (0, 1), on the way
        InteractionLightDescription{0, cell(0, 1), 1.0, 2.0, 3.0, 4.0},
        // circle in (5, 1), on the way
        InteractionLightDescription{0, cell(5, 1), 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (5, 0)-(6, 0), on the way
        InteractionLightDescription{4, {2220.0f, 240.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (3, 1)-(4, 1), off the way
        InteractionLightDescription{4, {1500.0f, 600.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (1, 2)-(2, 2), on the way
        InteractionLightDescription{4, {780.0f, 960.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (1, 1)-(1, 2), on the way
        InteractionLightDescription{5, {600.0f, 780.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (5, 1)-(5, 2), off the way
        InteractionLightDescription{5, {2040.0f, 780.0f}, 1.0, 2.0, 3.0, 4.0},
    };
    return d;
}

}  // namespace blindspot::levels
