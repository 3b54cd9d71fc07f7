#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 1 (tools/levelgen/README.md).
LevelDescription level_02() {
    LevelDescription d;
    d.Level = 2;
    d.SpawnPosition = cell(5, 2);
    d.SpawnRotation = 270.0;
    d.LevelBlockWidth = 6;
    d.LevelBlockHeight = 3;
    // Top, Buttom, Left, Right.
    d.Cells = {
        // row 0
        {false, false, true, true}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true}, {true, false, false, true}, {true, false, false, true},
        // row 1
        {false, false, true, false}, {false, false, false, false}, {true, false, false, false}, {true, false, false, true}, {false, false, false, false}, {false, false, false, true},
        // row 2
        {false, true, true, false}, {true, true, false, true}, {false, true, false, true}, {false, true, false, false}, {false, true, false, false}, {true, false, false, true},
    };
    d.Doors = {DoorPlacement{{2040.0f, 1140.0f}, -90.0}, DoorPlacement{{240.0f, 60.0f}, -90.0}};
    d.InfoPosition = cell(3, 1);
    d.GoalPosition = cell(0, 0);
    d.Lights = {
        // runs along row 0 from (1, 0) to (2, 0), beside the way
        MovingLightDescription{0, cell(1, 0), {cell(2, 0), cell(1, 0)}, {3.0, 9.0}, {6.0, 12.0}},
        // runs along column 2 from (2, 1) to (2, 2), over the way
        MovingLightDescription{0, cell(2, 1), {cell(2, 2), cell(2, 1)}, {3.0, 9.0}, {6.0, 12.0}},
        // runs along column 4 from (4, 2) to (4, 0), over the way
        MovingLightDescription{0, cell(4, 2), {cell(4, 0), cell(4, 2)}, {3.0, 9.0}, {6.0, 12.0}},
        // runs along column 0 from (0, 2) to (0, 1), over the way
        MovingLightDescription{0, cell(0, 2), {cell(0, 1), cell(0, 2)}, {3.0, 9.0}, {6.0, 12.0}},
        // runs along column 1 from (1, 1) to (1, 0), over the way
        MovingLightDescription{0, cell(1, 1), {cell(1, 0), cell(1, 1)}, {3.0, 9.0}, {6.0, 12.0}},
    };
    return d;
}

}  // namespace blindspot::levels
