#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 319 (tools/levelgen/README.md).
LevelDescription level_24() {
    LevelDescription d;
    d.Level = 24;
    d.SpawnPosition = cell(0, 0);
    d.SpawnRotation = 0.0;
    d.LevelBlockWidth = 5;
    d.LevelBlockHeight = 6;
    // Top, Buttom, Left, Right. Both neighbours declare the wall (4, 3)-(4, 4).
    d.Cells = {
        // row 0
        {true, false, false, false}, {true, false, false, true}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true},
        // row 1
        {false, false, true, false}, {true, false, false, true}, {true, false, false, true}, {false, false, false, true}, {false, false, false, true},
        // row 2
        {false, false, true, true}, {false, false, false, true}, {false, false, false, false}, {false, false, false, false}, {false, false, false, false},
        // row 3
        {false, false, true, false}, {false, false, false, false}, {false, false, false, false}, {true, false, false, false}, {true, true, false, true},
        // row 4
        {false, false, true, true}, {true, false, false, false}, {true, false, false, true}, {false, false, false, false}, {true, false, false, true},
        // row 5
        {false, true, true, false}, {false, true, false, true}, {false, true, false, false}, {true, true, false, false}, {false, true, false, true},
    };
    d.Doors = {DoorPlacement{{60.0f, 240.0f}, 0.0}, DoorPlacement{{1860.0f, 960.0f}, 0.0}};
    d.InfoPosition = cell(4, 0);
    d.GoalPosition = cell(4, 2);
    d.Lights = {
        // runs along row 3 from (2, 3) to (4, 3), over the way
        MovingLightDescription{1, cell(2, 3), {cell(4, 3), cell(2, 3)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along row 3 from (1, 3) to (0, 3), over the way
        MovingLightDescription{1, cell(1, 3), {cell(0, 3), cell(1, 3)}, {1.0, 10.0}, {9.0, 18.0}},
        // four beams at the corner of (1, 0) and (2, 1), sweeping the way
        RotatingLightDescription{{780.0f, 420.0f}, 0.0, 9.0, false},
        // one beam at the corner of (2, 3) and (3, 4), sweeping the way
        CustomRotatingLightDescription{{1140.0f, 1500.0f}, 0.0, {-180.0, -360.0}, {1.5, 6.0}, {4.5, 9.0}},
        // square in (3, 1), off the way
        InteractionLightDescription{1, cell(3, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 4), off the way
        InteractionLightDescription{1, cell(0, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 5), off the way
        InteractionLightDescription{1, cell(3, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 4), off the way
        InteractionLightDescription{1, cell(1, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 5), off the way
        InteractionLightDescription{1, cell(1, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 5), off the way
        InteractionLightDescription{1, cell(4, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 5), off the way
        InteractionLightDescription{1, cell(2, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 1), off the way
        InteractionLightDescription{1, cell(2, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 0), off the way
        InteractionLightDescription{1, cell(1, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 5), off the way
        InteractionLightDescription{1, cell(0, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 4), off the way
        InteractionLightDescription{1, cell(4, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 3), off the way
        InteractionLightDescription{1, cell(4, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 4), off the way
        InteractionLightDescription{1, cell(3, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 0), off the way
        InteractionLightDescription{1, cell(3, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 2), off the way
        InteractionLightDescription{1, cell(0, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 4), off the way
        InteractionLightDescription{1, cell(2, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 3), off the way
        InteractionLightDescription{1, cell(0, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 3), off the way
        InteractionLightDescription{1, cell(3, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 0), off the way
        InteractionLightDescription{1, cell(2, 0), 0.5, 1.0, 1.5, 2.0},
        // square on the middle of the passage (3, 3)-(4, 3), off the way
        InteractionLightDescription{1, {1500.0f, 1320.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 2)-(4, 2), on the way
        InteractionLightDescription{4, {1500.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 0)-(4, 0), off the way
        InteractionLightDescription{4, {1500.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 5)-(3, 5), off the way
        InteractionLightDescription{4, {1140.0f, 2040.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 1)-(1, 1), on the way
        InteractionLightDescription{4, {420.0f, 600.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 5)-(1, 5), off the way
        InteractionLightDescription{4, {420.0f, 2040.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 1)-(1, 2), on the way
        InteractionLightDescription{5, {600.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 0)-(0, 1), on the way
        InteractionLightDescription{5, {240.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 1)-(4, 2), on the way
        InteractionLightDescription{5, {1680.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 2)-(1, 3), on the way
        InteractionLightDescription{5, {600.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 2)-(2, 3), on the way
        InteractionLightDescription{5, {960.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
