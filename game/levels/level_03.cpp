#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 62 (tools/levelgen/README.md).
LevelDescription level_03() {
    LevelDescription d;
    d.Level = 3;
    d.SpawnPosition = cell(3, 0);
    d.SpawnRotation = 90.0;
    d.LevelBlockWidth = 4;
    d.LevelBlockHeight = 3;
    // Top, Buttom, Left, Right.
    d.Cells = {
        // row 0
        {false, false, true, true}, {true, false, false, false}, {true, false, false, false}, {false, false, false, true},
        // row 1
        {false, false, true, true}, {false, false, false, false}, {true, false, false, false}, {true, false, false, true},
        // row 2
        {false, true, true, false}, {true, true, false, false}, {false, true, false, false}, {true, true, false, true},
    };
    d.Doors = {DoorPlacement{{1320.0f, 60.0f}, 90.0}, DoorPlacement{{240.0f, 60.0f}, -90.0}};
    d.InfoPosition = cell(2, 0);
    d.GoalPosition = cell(0, 0);
    d.Lights = {
        // runs along row 2 from (3, 2) to (2, 2), over the way
        MovingLightDescription{0, cell(3, 2), {cell(2, 2), cell(3, 2)}, {1.5, 6.0}, {4.5, 9.0}},
        // runs along row 1 from (3, 1) to (2, 1), over the way
        MovingLightDescription{0, cell(3, 1), {cell(2, 1), cell(3, 1)}, {3.0, 12.0}, {9.0, 18.0}},
        // runs along row 1 from (3, 1) to (1, 1), over the way
        MovingLightDescription{0, cell(3, 1), {cell(1, 1), cell(3, 1)}, {3.0, 12.0}, {9.0, 18.0}},
        // runs along row 2 from (3, 2) to (1, 2), over the way
        MovingLightDescription{0, cell(3, 2), {cell(1, 2), cell(3, 2)}, {3.0, 12.0}, {9.0, 18.0}},
    };
    return d;
}

}  // namespace blindspot::levels
