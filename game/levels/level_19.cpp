#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 2 (tools/levelgen/README.md).
LevelDescription level_19() {
    LevelDescription d;
    d.Level = 19;
    d.SpawnPosition = cell(1, 5);
    d.SpawnRotation = 270.0;
    d.LevelBlockWidth = 4;
    d.LevelBlockHeight = 6;
    // Top, Buttom, Left, Right.
    d.Cells = {
        // row 0
        {false, false, true, true}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true},
        // row 1
        {false, false, true, true}, {false, false, false, false}, {true, false, false, false}, {false, false, false, true},
        // row 2
        {false, false, true, false}, {true, false, false, false}, {false, false, false, true}, {false, false, false, true},
        // row 3
        {true, false, true, false}, {true, false, false, false}, {true, false, false, true}, {false, false, false, true},
        // row 4
        {true, false, true, false}, {false, false, false, false}, {false, false, false, true}, {false, false, false, true},
        // row 5
        {false, true, true, false}, {true, false, false, true}, {false, true, false, false}, {false, true, false, true},
    };
    d.Doors = {DoorPlacement{{600.0f, 2220.0f}, -90.0}, DoorPlacement{{240.0f, 60.0f}, -90.0}};
    d.InfoPosition = cell(1, 4);
    d.GoalPosition = cell(0, 0);
    d.Lights = {
        // runs along column 3 from (3, 1) to (3, 0), over the way
        MovingLightDescription{0, cell(3, 1), {cell(3, 0), cell(3, 1)}, {2.0, 11.0}, {9.0, 18.0}},
        // runs along row 1 from (2, 1) to (1, 1), over the way
        MovingLightDescription{0, cell(2, 1), {cell(1, 1), cell(2, 1)}, {2.0, 11.0}, {9.0, 18.0}},
        // four beams at the corner of (1, 0) and (2, 1), sweeping the way
        RotatingLightDescription{{780.0f, 420.0f}, 0.0, 9.0, false},
        // circle over the passage (3, 0)-(3, 1), reaching up into (3, 0)
        InteractionLightDescription{0, {1320.0f, 360.0f}, 0.5, 1.0, 1.5, 2.0},
        // circle in the upper half of (3, 1)
        InteractionLightDescription{0, {1320.0f, 540.0f}, 0.5, 1.0, 1.5, 2.0},
        // circle over the passage (3, 1)-(3, 2), reaching down from (3, 1)
        InteractionLightDescription{0, {1320.0f, 720.0f}, 0.5, 1.0, 1.5, 2.0},
        // circle in the upper half of (0, 1), by the passage to the exit
        InteractionLightDescription{0, {240.0f, 540.0f}, 0.5, 1.0, 1.5, 2.0},
        // circle in (3, 4), on the way
        InteractionLightDescription{0, cell(3, 4), 0.5, 1.0, 1.5, 2.0},
        // circle in (2, 5), on the way
        InteractionLightDescription{0, cell(2, 5), 0.5, 1.0, 1.5, 2.0},
        // circle in (2, 2), on the way
        InteractionLightDescription{0, cell(2, 2), 0.5, 1.0, 1.5, 2.0},
        // circle in (3, 3), on the way
        InteractionLightDescription{0, cell(3, 3), 0.5, 1.0, 1.5, 2.0},
        // circle in (3, 5), on the way
        InteractionLightDescription{0, cell(3, 5), 0.5, 1.0, 1.5, 2.0},
        // circle in (1, 2), on the way
        InteractionLightDescription{0, cell(1, 2), 0.5, 1.0, 1.5, 2.0},
        // circle in (0, 5), on the way
        InteractionLightDescription{0, cell(0, 5), 0.5, 1.0, 1.5, 2.0},
        // circle in (2, 1), on the way
        InteractionLightDescription{0, cell(2, 1), 0.5, 1.0, 1.5, 2.0},
        // circle in (2, 3), off the way
        InteractionLightDescription{0, cell(2, 3), 0.5, 1.0, 1.5, 2.0},
        // circle in (1, 0), off the way
        InteractionLightDescription{0, cell(1, 0), 0.5, 1.0, 1.5, 2.0},
        // circle in (2, 0), off the way
        InteractionLightDescription{0, cell(2, 0), 0.5, 1.0, 1.5, 2.0},
        // circle in (1, 1), off the way
        InteractionLightDescription{0, cell(1, 1), 0.5, 1.0, 1.5, 2.0},
        // circle in (0, 3), off the way
        InteractionLightDescription{0, cell(0, 3), 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 0)-(3, 0), off the way
        InteractionLightDescription{4, {1140.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 4)-(2, 4), on the way
        InteractionLightDescription{4, {780.0f, 1680.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 3)-(1, 3), off the way
        InteractionLightDescription{4, {420.0f, 1320.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 2)-(1, 2), on the way
        InteractionLightDescription{4, {420.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 3)-(1, 4), off the way
        InteractionLightDescription{5, {600.0f, 1500.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 1)-(0, 2), on the way
        InteractionLightDescription{5, {240.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 4)-(0, 5), on the way
        InteractionLightDescription{5, {240.0f, 1860.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 4)-(2, 5), on the way
        InteractionLightDescription{5, {960.0f, 1860.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
