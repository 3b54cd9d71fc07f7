#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 132 (tools/levelgen/README.md).
LevelDescription level_06() {
    LevelDescription d;
    d.Level = 6;
    d.SpawnPosition = cell(3, 0);
    d.SpawnRotation = 90.0;
    d.LevelBlockWidth = 4;
    d.LevelBlockHeight = 3;
    // Top, Buttom, Left, Right.
    d.Cells = {
        // row 0
        {false, false, true, false}, {true, false, false, true}, {true, false, false, true}, {false, false, false, true},
        // row 1
        {true, false, true, false}, {false, false, false, false}, {false, false, false, false}, {false, false, false, true},
        // row 2
        {true, true, true, false}, {true, true, false, false}, {false, true, false, false}, {true, true, false, true},
    };
    d.Doors = {DoorPlacement{{1320.0f, 60.0f}, 90.0}, DoorPlacement{{240.0f, 60.0f}, -90.0}};
    d.InfoPosition = cell(1, 0);
    d.GoalPosition = cell(0, 0);
    d.Lights = {
        // runs along row 1 from (3, 1) to (0, 1), over the way
        MovingLightDescription{0, cell(3, 1), {cell(0, 1), cell(3, 1)}, {3.0, 12.0}, {9.0, 18.0}},
        // runs along column 2 from (2, 0) to (2, 1), over the way
        MovingLightDescription{0, cell(2, 0), {cell(2, 1), cell(2, 0)}, {3.0, 12.0}, {9.0, 18.0}},
        // circle in (1, 1), on the way
        InteractionLightDescription{0, cell(1, 1), 1.5, 3.0, 4.5, 6.0},
        // circle in (2, 2), off the way
        InteractionLightDescription{0, cell(2, 2), 1.5, 3.0, 4.5, 6.0},
        // circle in (3, 2), off the way
        InteractionLightDescription{0, cell(3, 2), 1.5, 3.0, 4.5, 6.0},
        // circle in (1, 2), off the way
        InteractionLightDescription{0, cell(1, 2), 1.5, 3.0, 4.5, 6.0},
        // circle in (0, 2), off the way
        InteractionLightDescription{0, cell(0, 2), 1.5, 3.0, 4.5, 6.0},
        // bar across the passage (3, 0)-(3, 1), on the way
        InteractionLightDescription{5, {1320.0f, 420.0f}, 1.5, 3.0, 4.5, 6.0},
        // bar across the passage (2, 1)-(2, 2), off the way
        InteractionLightDescription{5, {960.0f, 780.0f}, 1.5, 3.0, 4.5, 6.0},
        // bar across the passage (1, 0)-(1, 1), on the way
        InteractionLightDescription{5, {600.0f, 420.0f}, 1.5, 3.0, 4.5, 6.0},
        // bar across the passage (2, 0)-(2, 1), off the way
        InteractionLightDescription{5, {960.0f, 420.0f}, 1.5, 3.0, 4.5, 6.0},
    };
    return d;
}

}  // namespace blindspot::levels
