#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 87 (tools/levelgen/README.md).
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
        {false, false, true, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true},
        // row 1
        {true, false, true, false}, {true, false, false, false}, {true, false, false, false}, {false, false, false, true}, {false, false, false, false}, {true, false, false, true},
        // row 2
        {false, true, true, false}, {true, true, false, false}, {true, true, false, false}, {true, true, false, false}, {true, true, false, false}, {true, false, false, true},
    };
    d.Doors = {DoorPlacement{{2040.0f, 1140.0f}, -90.0}, DoorPlacement{{240.0f, 60.0f}, -90.0}};
    d.InfoPosition = cell(3, 1);
    d.GoalPosition = cell(0, 0);
    d.Lights = {
        // runs along row 0 from (4, 0) to (3, 0), over the way
        MovingLightDescription{0, cell(4, 0), {cell(3, 0), cell(4, 0)}, {3.0, 9.0}, {6.0, 12.0}},
        // runs along row 0 from (4, 0) to (2, 0), over the way
        MovingLightDescription{0, cell(4, 0), {cell(2, 0), cell(4, 0)}, {3.0, 9.0}, {6.0, 12.0}},
        // runs along row 0 from (5, 0) to (3, 0), over the way
        MovingLightDescription{0, cell(5, 0), {cell(3, 0), cell(5, 0)}, {3.0, 9.0}, {6.0, 12.0}},
        // runs along row 0 from (5, 0) to (1, 0), over the way
        MovingLightDescription{0, cell(5, 0), {cell(1, 0), cell(5, 0)}, {3.0, 9.0}, {6.0, 12.0}},
        // runs along row 1 from (4, 1) to (5, 1), beside the way
        MovingLightDescription{0, cell(4, 1), {cell(5, 1), cell(4, 1)}, {3.0, 9.0}, {6.0, 12.0}},
    };
    return d;
}

}  // namespace blindspot::levels
