#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 1 (tools/levelgen/README.md).
LevelDescription level_08() {
    LevelDescription d;
    d.Level = 8;
    d.SpawnPosition = cell(0, 0);
    d.SpawnRotation = 180.0;
    d.LevelBlockWidth = 7;
    d.LevelBlockHeight = 3;
    // Top, Buttom, Left, Right. Both neighbours declare the wall (5, 1)-(5, 2).
    d.Cells = {
        // row 0
        {false, false, true, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true}, {true, false, false, true},
        // row 1
        {true, false, true, true}, {true, false, false, false}, {true, false, false, true}, {false, false, false, true}, {true, false, false, false}, {true, true, false, true}, {false, false, false, true},
        // row 2
        {false, false, true, false}, {true, true, false, false}, {false, true, false, false}, {false, true, false, false}, {false, true, false, false}, {true, true, false, false}, {false, true, false, true},
    };
    d.Doors = {DoorPlacement{{240.0f, 60.0f}, 90.0}, DoorPlacement{{240.0f, 1140.0f}, 90.0}};
    d.InfoPosition = cell(6, 2);
    d.GoalPosition = cell(0, 2);
    d.Lights = {
        // runs along row 0 from (5, 0) to (3, 0), over the way
        MovingLightDescription{0, cell(5, 0), {cell(3, 0), cell(5, 0)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along column 2 from (2, 2) to (2, 1), over the way
        MovingLightDescription{0, cell(2, 2), {cell(2, 1), cell(2, 2)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along column 4 from (4, 1) to (4, 2), over the way
        MovingLightDescription{0, cell(4, 1), {cell(4, 2), cell(4, 1)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along row 0 from (2, 0) to (4, 0), over the way
        MovingLightDescription{0, cell(2, 0), {cell(4, 0), cell(2, 0)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along column 6 from (6, 1) to (6, 0), beside the way
        MovingLightDescription{0, cell(6, 1), {cell(6, 0), cell(6, 1)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along row 0 from (1, 0) to (5, 0), over the way
        MovingLightDescription{0, cell(1, 0), {cell(5, 0), cell(1, 0)}, {1.0, 10.0}, {9.0, 18.0}},
        // circle in (3, 2), on the way
        InteractionLightDescription{0, cell(3, 2), 1.0, 2.0, 3.0, 4.0},
        // circle in (5, 2), on the way
        InteractionLightDescription{0, cell(5, 2), 1.0, 2.0, 3.0, 4.0},
        // circle in (3, 1), on the way
        InteractionLightDescription{0, cell(3, 1), 1.0, 2.0, 3.0, 4.0},
        // circle in (1, 0), on the way
        InteractionLightDescription{0, cell(1, 0), 1.0, 2.0, 3.0, 4.0},
        // circle in (4, 2), on the way
        InteractionLightDescription{0, cell(4, 2), 1.0, 2.0, 3.0, 4.0},
        // circle in (1, 2), on the way
        InteractionLightDescription{0, cell(1, 2), 1.0, 2.0, 3.0, 4.0},
        // circle in (1, 1), off the way
        InteractionLightDescription{0, cell(1, 1), 1.0, 2.0, 3.0, 4.0},
        // circle in (4, 0), off the way
        InteractionLightDescription{0, cell(4, 0), 1.0, 2.0, 3.0, 4.0},
        // circle in (5, 0), off the way
        InteractionLightDescription{0, cell(5, 0), 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (0, 0)-(1, 0), on the way
        InteractionLightDescription{4, {420.0f, 240.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (0, 2)-(1, 2), on the way
        InteractionLightDescription{4, {420.0f, 960.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (3, 0)-(4, 0), off the way
        InteractionLightDescription{4, {1500.0f, 240.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (3, 0)-(3, 1), on the way
        InteractionLightDescription{5, {1320.0f, 420.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (2, 1)-(2, 2), off the way
        InteractionLightDescription{5, {960.0f, 780.0f}, 1.0, 2.0, 3.0, 4.0},
    };
    return d;
}

}  // namespace blindspot::levels
