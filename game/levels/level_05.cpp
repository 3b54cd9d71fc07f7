#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 26 (tools/levelgen/README.md).
LevelDescription level_05() {
    LevelDescription d;
    d.Level = 5;
    d.SpawnPosition = cell(2, 0);
    d.SpawnRotation = 90.0;
    d.LevelBlockWidth = 4;
    d.LevelBlockHeight = 4;
    // Top, Buttom, Left, Right.
    d.Cells = {
        // row 0
        {true, false, true, true}, {false, false, false, true}, {false, false, false, false}, {true, false, false, true},
        // row 1
        {false, false, true, false}, {false, false, false, true}, {true, false, false, false}, {false, false, false, true},
        // row 2
        {true, false, true, false}, {false, false, false, true}, {true, false, false, false}, {false, false, false, true},
        // row 3
        {false, true, true, false}, {true, true, false, false}, {true, true, false, false}, {false, true, false, true},
    };
    d.Doors = {DoorPlacement{{960.0f, 60.0f}, 90.0}, DoorPlacement{{600.0f, 60.0f}, -90.0}};
    d.InfoPosition = cell(1, 1);
    d.GoalPosition = cell(1, 0);
    d.Lights = {
        // runs along row 2 from (2, 2) to (3, 2), over the way
        MovingLightDescription{0, cell(2, 2), {cell(3, 2), cell(2, 2)}, {3.0, 12.0}, {9.0, 18.0}},
        // runs along row 1 from (3, 1) to (2, 1), over the way
        MovingLightDescription{0, cell(3, 1), {cell(2, 1), cell(3, 1)}, {3.0, 12.0}, {9.0, 18.0}},
        // circle in (3, 0), on the way
        InteractionLightDescription{0, cell(3, 0), 1.5, 3.0, 4.5, 6.0},
        // circle in (3, 2), on the way
        InteractionLightDescription{0, cell(3, 2), 1.5, 3.0, 4.5, 6.0},
        // circle in (0, 3), on the way
        InteractionLightDescription{0, cell(0, 3), 1.5, 3.0, 4.5, 6.0},
        // circle in (3, 1), on the way
        InteractionLightDescription{0, cell(3, 1), 1.5, 3.0, 4.5, 6.0},
        // circle in (1, 3), on the way
        InteractionLightDescription{0, cell(1, 3), 1.5, 3.0, 4.5, 6.0},
        // circle in (1, 2), on the way
        InteractionLightDescription{0, cell(1, 2), 1.5, 3.0, 4.5, 6.0},
        // circle in (0, 2), on the way
        InteractionLightDescription{0, cell(0, 2), 1.5, 3.0, 4.5, 6.0},
        // circle in (0, 0), off the way
        InteractionLightDescription{0, cell(0, 0), 1.5, 3.0, 4.5, 6.0},
        // circle in (0, 1), off the way
        InteractionLightDescription{0, cell(0, 1), 1.5, 3.0, 4.5, 6.0},
        // circle in (2, 1), off the way
        InteractionLightDescription{0, cell(2, 1), 1.5, 3.0, 4.5, 6.0},
        // circle in (2, 2), off the way
        InteractionLightDescription{0, cell(2, 2), 1.5, 3.0, 4.5, 6.0},
    };
    return d;
}

}  // namespace blindspot::levels
