#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 26 (tools/levelgen/README.md).
LevelDescription level_10() {
    LevelDescription d;
    d.Level = 10;
    d.SpawnPosition = cell(2, 2);
    d.SpawnRotation = 0.0;
    d.LevelBlockWidth = 5;
    d.LevelBlockHeight = 3;
    // Top, Buttom, Left, Right.
    d.Cells = {
        // row 0
        {true, false, true, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true},
        // row 1
        {false, false, true, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true},
        // row 2
        {false, false, true, true}, {false, true, false, false}, {true, false, false, true}, {false, true, false, false}, {false, true, false, true},
    };
    d.Doors = {DoorPlacement{{960.0f, 1140.0f}, -90.0}, DoorPlacement{{240.0f, 1140.0f}, 90.0}};
    d.InfoPosition = cell(2, 0);
    d.GoalPosition = cell(0, 2);
    d.Lights = {
        // runs along row 1 from (1, 1) to (3, 1), over the way
        MovingLightDescription{1, cell(1, 1), {cell(3, 1), cell(1, 1)}, {2.0, 11.0}, {9.0, 18.0}},
        // runs along row 1 from (0, 1) to (4, 1), over the way
        MovingLightDescription{1, cell(0, 1), {cell(4, 1), cell(0, 1)}, {2.0, 11.0}, {9.0, 18.0}},
        // bar across the passage (3, 1)-(4, 1), off the way
        InteractionLightDescription{4, {1500.0f, 600.0f}, 0.25, 0.5, 0.75, 4.0},
        // square in (1, 2), on the way
        InteractionLightDescription{1, cell(1, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 0), on the way
        InteractionLightDescription{1, cell(1, 0), 1.0, 2.0, 3.0, 4.0},
        // square in (3, 1), off the way
        InteractionLightDescription{1, cell(3, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 2), off the way
        InteractionLightDescription{1, cell(4, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 1), off the way
        InteractionLightDescription{1, cell(4, 1), 1.0, 2.0, 3.0, 4.0},
        // square in (3, 2), off the way
        InteractionLightDescription{1, cell(3, 2), 1.0, 2.0, 3.0, 4.0},
        // square in (3, 0), off the way
        InteractionLightDescription{1, cell(3, 0), 1.0, 2.0, 3.0, 4.0},
        // square in (4, 0), off the way
        InteractionLightDescription{1, cell(4, 0), 1.0, 2.0, 3.0, 4.0},
        // square in (2, 1), off the way
        InteractionLightDescription{1, cell(2, 1), 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (1, 0)-(2, 0), on the way
        InteractionLightDescription{4, {780.0f, 240.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (0, 0)-(1, 0), on the way
        InteractionLightDescription{4, {420.0f, 240.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (0, 1)-(1, 1), on the way
        InteractionLightDescription{4, {420.0f, 600.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (1, 2)-(2, 2), on the way
        InteractionLightDescription{4, {780.0f, 960.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (1, 1)-(2, 1), off the way
        InteractionLightDescription{4, {780.0f, 600.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (0, 1)-(0, 2), on the way
        InteractionLightDescription{5, {240.0f, 780.0f}, 1.0, 2.0, 3.0, 4.0},
        // bar across the passage (0, 0)-(0, 1), on the way
        InteractionLightDescription{5, {240.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 1)-(1, 2), on the way
        InteractionLightDescription{5, {600.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 1)-(4, 2), off the way
        InteractionLightDescription{5, {1680.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 1)-(3, 2), off the way
        InteractionLightDescription{5, {1320.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
