#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 107 (tools/levelgen/README.md).
LevelDescription level_07() {
    LevelDescription d;
    d.Level = 7;
    d.SpawnPosition = cell(1, 0);
    d.SpawnRotation = 90.0;
    d.LevelBlockWidth = 4;
    d.LevelBlockHeight = 5;
    // Top, Buttom, Left, Right.
    d.Cells = {
        // row 0
        {false, false, true, true}, {false, false, false, false}, {true, false, false, false}, {true, false, false, true},
        // row 1
        {false, false, true, true}, {true, false, false, false}, {true, false, false, false}, {false, false, false, true},
        // row 2
        {false, false, true, false}, {true, false, false, true}, {false, false, false, false}, {true, false, false, true},
        // row 3
        {true, false, true, false}, {false, false, false, false}, {true, false, false, false}, {false, false, false, true},
        // row 4
        {true, true, true, false}, {false, true, false, false}, {false, true, false, false}, {true, true, false, true},
    };
    d.Doors = {DoorPlacement{{600.0f, 60.0f}, 90.0}, DoorPlacement{{240.0f, 60.0f}, -90.0}};
    d.InfoPosition = cell(0, 2);
    d.GoalPosition = cell(0, 0);
    d.Lights = {
        // runs along row 3 from (1, 3) to (0, 3), over the way
        MovingLightDescription{0, cell(1, 3), {cell(0, 3), cell(1, 3)}, {3.0, 12.0}, {9.0, 18.0}},
        // runs along row 1 from (3, 1) to (1, 1), over the way
        MovingLightDescription{0, cell(3, 1), {cell(1, 1), cell(3, 1)}, {3.0, 12.0}, {9.0, 18.0}},
        // runs along column 2 from (2, 4) to (2, 3), over the way
        MovingLightDescription{0, cell(2, 4), {cell(2, 3), cell(2, 4)}, {3.0, 12.0}, {9.0, 18.0}},
        // runs along row 3 from (3, 3) to (0, 3), over the way
        MovingLightDescription{0, cell(3, 3), {cell(0, 3), cell(3, 3)}, {3.0, 12.0}, {9.0, 18.0}},
        // runs along column 1 from (1, 3) to (1, 4), over the way
        MovingLightDescription{0, cell(1, 3), {cell(1, 4), cell(1, 3)}, {3.0, 12.0}, {9.0, 18.0}},
        // circle in (2, 2), on the way
        InteractionLightDescription{0, cell(2, 2), 1.0, 2.0, 3.0, 4.0},
        // circle in (3, 1), on the way
        InteractionLightDescription{0, cell(3, 1), 1.0, 2.0, 3.0, 4.0},
        // circle in (3, 0), on the way
        InteractionLightDescription{0, cell(3, 0), 1.0, 2.0, 3.0, 4.0},
        // circle in (3, 2), on the way
        InteractionLightDescription{0, cell(3, 2), 1.0, 2.0, 3.0, 4.0},
        // circle in (2, 1), on the way
        InteractionLightDescription{0, cell(2, 1), 1.0, 2.0, 3.0, 4.0},
        // circle in (0, 1), on the way
        InteractionLightDescription{0, cell(0, 1), 1.0, 2.0, 3.0, 4.0},
        // circle in (3, 3), on the way
        InteractionLightDescription{0, cell(3, 3), 1.0, 2.0, 3.0, 4.0},
        // circle in (2, 0), on the way
        InteractionLightDescription{0, cell(2, 0), 1.0, 2.0, 3.0, 4.0},
        // circle in (3, 4), off the way
        InteractionLightDescription{0, cell(3, 4), 1.0, 2.0, 3.0, 4.0},
        // circle in (1, 1), off the way
        InteractionLightDescription{0, cell(1, 1), 1.0, 2.0, 3.0, 4.0},
        // circle in (2, 4), off the way
        InteractionLightDescription{0, cell(2, 4), 1.0, 2.0, 3.0, 4.0},
        // circle in (0, 3), off the way
        InteractionLightDescription{0, cell(0, 3), 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (2, 3)-(3, 3), on the way
        InteractionLightDescription{4, {1140.0f, 1320.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (1, 3)-(2, 3), on the way
        InteractionLightDescription{4, {780.0f, 1320.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (1, 1)-(2, 1), off the way
        InteractionLightDescription{4, {780.0f, 600.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (1, 0)-(2, 0), on the way
        InteractionLightDescription{4, {780.0f, 240.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (1, 2)-(1, 3), on the way
        InteractionLightDescription{5, {600.0f, 1140.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (1, 3)-(1, 4), off the way
        InteractionLightDescription{5, {600.0f, 1500.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (0, 0)-(0, 1), on the way
        InteractionLightDescription{5, {240.0f, 420.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (0, 1)-(0, 2), on the way
        InteractionLightDescription{5, {240.0f, 780.0f}, 1.0, 2.0, 3.0, 4.0},
    };
    return d;
}

}  // namespace blindspot::levels
