#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 145 (tools/levelgen/README.md).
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
        {false, false, true, true}, {true, false, false, false}, {true, false, false, false}, {false, false, false, false}, {true, false, false, true},
        // row 1
        {false, false, true, false}, {true, false, false, true}, {false, false, false, false}, {true, false, false, true}, {false, false, false, true},
        // row 2
        {false, false, true, true}, {true, false, false, false}, {true, false, false, false}, {false, false, false, false}, {true, false, false, true},
        // row 3
        {false, true, true, false}, {true, true, false, false}, {false, true, false, false}, {true, true, false, true}, {false, true, false, true},
    };
    d.Doors = {DoorPlacement{{1320.0f, 60.0f}, 90.0}, DoorPlacement{{240.0f, 60.0f}, -90.0}};
    d.InfoPosition = cell(3, 1);
    d.GoalPosition = cell(0, 0);
    d.Lights = {
        // runs along row 0 from (2, 0) to (1, 0), over the way
        MovingLightDescription{0, cell(2, 0), {cell(1, 0), cell(2, 0)}, {3.0, 12.0}, {9.0, 18.0}},
        // runs along row 1 from (0, 1) to (1, 1), over the way
        MovingLightDescription{0, cell(0, 1), {cell(1, 1), cell(0, 1)}, {3.0, 12.0}, {9.0, 18.0}},
        // runs along row 2 from (1, 2) to (2, 2), over the way
        MovingLightDescription{0, cell(1, 2), {cell(2, 2), cell(1, 2)}, {3.0, 12.0}, {9.0, 18.0}},
        // runs along row 2 from (4, 2) to (3, 2), over the way
        MovingLightDescription{0, cell(4, 2), {cell(3, 2), cell(4, 2)}, {3.0, 12.0}, {9.0, 18.0}},
        // runs along row 3 from (3, 3) to (1, 3), over the way
        MovingLightDescription{0, cell(3, 3), {cell(1, 3), cell(3, 3)}, {3.0, 12.0}, {9.0, 18.0}},
        // runs along row 3 from (3, 3) to (0, 3), over the way
        MovingLightDescription{0, cell(3, 3), {cell(0, 3), cell(3, 3)}, {3.0, 12.0}, {9.0, 18.0}},
        // runs along column 4 from (4, 0) to (4, 1), beside the way
        MovingLightDescription{0, cell(4, 0), {cell(4, 1), cell(4, 0)}, {3.0, 12.0}, {9.0, 18.0}},
    };
    return d;
}

}  // namespace blindspot::levels
