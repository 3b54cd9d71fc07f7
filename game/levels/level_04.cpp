#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 375 (tools/levelgen/README.md).
LevelDescription level_04() {
    LevelDescription d;
    d.Level = 4;
    d.SpawnPosition = cell(3, 0);
    d.SpawnRotation = 90.0;
    d.LevelBlockWidth = 5;
    d.LevelBlockHeight = 4;
    // Top, Buttom, Left, Right.
    d.Cells = {
        // row 0
        {false, false, true, true}, {true, false, false, true}, {true, false, false, true}, {false, false, false, false}, {true, false, false, true},
        // row 1
        {false, false, true, false}, {false, false, false, false}, {false, false, false, false}, {true, false, false, true}, {false, false, false, true},
        // row 2
        {true, false, true, false}, {true, false, false, false}, {false, false, false, true}, {true, false, false, false}, {false, false, false, true},
        // row 3
        {true, true, true, false}, {false, true, false, false}, {true, true, false, false}, {true, true, false, false}, {false, true, false, true},
    };
    d.Doors = {DoorPlacement{{1320.0f, 60.0f}, 90.0}, DoorPlacement{{240.0f, 60.0f}, -90.0}};
    d.InfoPosition = cell(3, 1);
    d.GoalPosition = cell(0, 0);
    d.Lights = {
        // runs along column 2 from (2, 0) to (2, 1), over the way
        MovingLightDescription{0, cell(2, 0), {cell(2, 1), cell(2, 0)}, {3.0, 12.0}, {9.0, 18.0}},
        // runs along row 2 from (3, 2) to (4, 2), over the way
        MovingLightDescription{0, cell(3, 2), {cell(4, 2), cell(3, 2)}, {3.0, 12.0}, {9.0, 18.0}},
        // runs along row 2 from (0, 2) to (2, 2), over the way
        MovingLightDescription{0, cell(0, 2), {cell(2, 2), cell(0, 2)}, {3.0, 12.0}, {9.0, 18.0}},
        // runs along row 3 from (0, 3) to (2, 3), over the way
        MovingLightDescription{0, cell(0, 3), {cell(2, 3), cell(0, 3)}, {3.0, 12.0}, {9.0, 18.0}},
        // runs along column 1 from (1, 0) to (1, 1), over the way
        MovingLightDescription{0, cell(1, 0), {cell(1, 1), cell(1, 0)}, {3.0, 12.0}, {9.0, 18.0}},
        // runs along row 3 from (0, 3) to (3, 3), over the way
        MovingLightDescription{0, cell(0, 3), {cell(3, 3), cell(0, 3)}, {3.0, 12.0}, {9.0, 18.0}},
        // runs along row 3 from (0, 3) to (4, 3), over the way
        MovingLightDescription{0, cell(0, 3), {cell(4, 3), cell(0, 3)}, {3.0, 12.0}, {9.0, 18.0}},
    };
    return d;
}

}  // namespace blindspot::levels
