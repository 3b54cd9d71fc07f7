#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 6 (tools/levelgen/README.md).
LevelDescription level_09() {
    LevelDescription d;
    d.Level = 9;
    d.SpawnPosition = cell(1, 0);
    d.SpawnRotation = 180.0;
    d.LevelBlockWidth = 4;
    d.LevelBlockHeight = 4;
    // Top, Buttom, Left, Right. Both neighbours declare the wall (1, 0)-(2, 0).
    d.Cells = {
        // row 0
        {true, false, true, false}, {false, false, false, true}, {true, false, true, false}, {true, false, false, true},
        // row 1
        {false, false, true, true}, {true, false, false, false}, {false, false, false, false}, {true, false, false, true},
        // row 2
        {false, false, true, false}, {true, false, false, false}, {false, false, false, false}, {true, false, false, true},
        // row 3
        {false, true, true, true}, {true, false, false, false}, {false, true, false, false}, {true, true, false, true},
    };
    d.Doors = {DoorPlacement{{600.0f, 60.0f}, 90.0}, DoorPlacement{{600.0f, 1500.0f}, 90.0}};
    d.InfoPosition = cell(2, 0);
    d.GoalPosition = cell(1, 3);
    d.Lights = {
        // runs along row 1 from (2, 1) to (1, 1), over the way
        MovingLightDescription{1, cell(2, 1), {cell(1, 1), cell(2, 1)}, {2.0, 11.0}, {9.0, 18.0}},
        // runs along row 2 from (3, 2) to (2, 2), over the way
        MovingLightDescription{1, cell(3, 2), {cell(2, 2), cell(3, 2)}, {2.0, 11.0}, {9.0, 18.0}},
        // runs along column 0 from (0, 0) to (0, 3), over the way
        MovingLightDescription{1, cell(0, 0), {cell(0, 3), cell(0, 0)}, {2.0, 11.0}, {9.0, 18.0}},
        // runs along row 3 from (3, 3) to (2, 3), over the way
        MovingLightDescription{1, cell(3, 3), {cell(2, 3), cell(3, 3)}, {2.0, 11.0}, {9.0, 18.0}},
        // square in (1, 2), on the way
        InteractionLightDescription{1, cell(1, 2), 1.0, 2.0, 3.0, 4.0},
        // square in (2, 1), on the way
        InteractionLightDescription{1, cell(2, 1), 1.0, 2.0, 3.0, 4.0},
        // square in (2, 3), on the way
        InteractionLightDescription{1, cell(2, 3), 1.0, 2.0, 3.0, 4.0},
        // square in (0, 2), on the way
        InteractionLightDescription{1, cell(0, 2), 1.0, 2.0, 3.0, 4.0},
        // square in (3, 3), off the way
        InteractionLightDescription{1, cell(3, 3), 1.0, 2.0, 3.0, 4.0},
        // square in (3, 0), off the way
        InteractionLightDescription{1, cell(3, 0), 1.0, 2.0, 3.0, 4.0},
        // square in (3, 1), off the way
        InteractionLightDescription{1, cell(3, 1), 1.0, 2.0, 3.0, 4.0},
        // square in (3, 2), off the way
        InteractionLightDescription{1, cell(3, 2), 1.0, 2.0, 3.0, 4.0},
        // square in (0, 3), off the way
        InteractionLightDescription{1, cell(0, 3), 1.0, 2.0, 3.0, 4.0},
        // square in (1, 1), off the way
        InteractionLightDescription{1, cell(1, 1), 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (0, 0)-(1, 0), on the way
        InteractionLightDescription{4, {420.0f, 240.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (2, 3)-(3, 3), off the way
        InteractionLightDescription{4, {1140.0f, 1320.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (2, 1)-(3, 1), off the way
        InteractionLightDescription{4, {1140.0f, 600.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (2, 0)-(3, 0), off the way
        InteractionLightDescription{4, {1140.0f, 240.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (1, 2)-(2, 2), on the way
        InteractionLightDescription{4, {780.0f, 960.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (2, 1)-(2, 2), on the way
        InteractionLightDescription{5, {960.0f, 780.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (0, 2)-(0, 3), off the way
        InteractionLightDescription{5, {240.0f, 1140.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (2, 0)-(2, 1), on the way
        InteractionLightDescription{5, {960.0f, 420.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (0, 0)-(0, 1), on the way
        InteractionLightDescription{5, {240.0f, 420.0f}, 1.0, 2.0, 3.0, 4.0},
    };
    return d;
}

}  // namespace blindspot::levels
