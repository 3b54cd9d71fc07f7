#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 365 (tools/levelgen/README.md).
LevelDescription level_28() {
    LevelDescription d;
    d.Level = 28;
    d.SpawnPosition = cell(0, 0);
    d.SpawnRotation = 0.0;
    d.LevelBlockWidth = 9;
    d.LevelBlockHeight = 6;
    // Top, Buttom, Left, Right. Both neighbours declare the wall (5, 5)-(6, 5).
    d.Cells = {
        // row 0
        {true, false, false, false}, {true, false, false, false}, {true, false, false, true}, {true, false, false, false}, {true, false, false, true}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true},
        // row 1
        {false, false, true, true}, {false, false, false, true}, {true, false, false, true}, {true, false, false, false}, {false, false, false, true}, {true, false, false, false}, {false, false, false, false}, {true, false, false, false}, {false, false, false, true},
        // row 2
        {false, false, true, false}, {true, false, false, false}, {false, false, false, true}, {false, false, false, true}, {false, false, false, false}, {true, false, false, true}, {false, false, false, false}, {true, false, false, true}, {false, false, false, true},
        // row 3
        {false, false, true, false}, {false, false, false, true}, {false, false, false, false}, {false, false, false, true}, {false, false, false, false}, {true, false, false, false}, {false, false, false, true}, {false, false, false, false}, {false, false, false, true},
        // row 4
        {false, false, true, false}, {true, false, false, true}, {false, false, false, true}, {true, false, false, true}, {false, false, false, true}, {false, false, false, false}, {false, false, false, true}, {false, false, false, false}, {false, false, false, true},
        // row 5
        {false, true, true, false}, {true, true, false, true}, {false, true, false, false}, {false, true, false, false}, {false, true, false, false}, {true, true, false, true}, {false, true, true, false}, {false, true, false, false}, {false, true, false, false},
    };
    d.Doors = {DoorPlacement{{60.0f, 240.0f}, 0.0}, DoorPlacement{{3300.0f, 2040.0f}, 0.0}};
    d.InfoPosition = cell(2, 2);
    d.GoalPosition = cell(8, 5);
    d.Lights = {
        // runs along column 4 from (4, 5) to (4, 0), over the way
        MovingLightDescription{1, cell(4, 5), {cell(4, 0), cell(4, 5)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along column 6 from (6, 5) to (6, 0), over the way
        MovingLightDescription{1, cell(6, 5), {cell(6, 0), cell(6, 5)}, {1.0, 10.0}, {9.0, 18.0}},
        // four beams at the corner of (1, 3) and (2, 4), sweeping the way
        RotatingLightDescription{{780.0f, 1500.0f}, 0.0, 9.0, true},
        // four beams at the corner of (4, 0) and (5, 1), sweeping the way
        RotatingLightDescription{{1860.0f, 420.0f}, 0.0, 9.0, false},
        // four beams at the corner of (2, 0) and (3, 1), sweeping the way
        RotatingLightDescription{{1140.0f, 420.0f}, 0.0, 9.0, true},
        // four beams at the corner of (6, 3) and (7, 4), sweeping the way
        RotatingLightDescription{{2580.0f, 1500.0f}, 0.0, 9.0, false},
        // four beams at the corner of (3, 3) and (4, 4), sweeping the way
        RotatingLightDescription{{1500.0f, 1500.0f}, 0.0, 9.0, true},
        // square in (8, 2), off the way
        InteractionLightDescription{1, cell(8, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 4), off the way
        InteractionLightDescription{1, cell(7, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 3), off the way
        InteractionLightDescription{1, cell(8, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 0), off the way
        InteractionLightDescription{1, cell(5, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 0), off the way
        InteractionLightDescription{1, cell(8, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 0), off the way
        InteractionLightDescription{1, cell(1, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 5), off the way
        InteractionLightDescription{1, cell(3, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 1), off the way
        InteractionLightDescription{1, cell(7, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 2), off the way
        InteractionLightDescription{1, cell(5, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 5), off the way
        InteractionLightDescription{1, cell(4, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 2), off the way
        InteractionLightDescription{1, cell(6, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 3), off the way
        InteractionLightDescription{1, cell(0, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 3), off the way
        InteractionLightDescription{1, cell(7, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 4), off the way
        InteractionLightDescription{1, cell(1, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 5), off the way
        InteractionLightDescription{1, cell(0, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 5), off the way
        InteractionLightDescription{1, cell(2, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 5), off the way
        InteractionLightDescription{1, cell(1, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 4), off the way
        InteractionLightDescription{1, cell(2, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 0), off the way
        InteractionLightDescription{1, cell(3, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 4), off the way
        InteractionLightDescription{1, cell(5, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 0), off the way
        InteractionLightDescription{1, cell(4, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 4), off the way
        InteractionLightDescription{1, cell(3, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 0), off the way
        InteractionLightDescription{1, cell(7, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 1), off the way
        InteractionLightDescription{1, cell(8, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 4), off the way
        InteractionLightDescription{1, cell(8, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 2), off the way
        InteractionLightDescription{1, cell(7, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 4), off the way
        InteractionLightDescription{1, cell(0, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 0), off the way
        InteractionLightDescription{1, cell(6, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 1), off the way
        InteractionLightDescription{1, cell(5, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 0), off the way
        InteractionLightDescription{1, cell(2, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 3), off the way
        InteractionLightDescription{1, cell(1, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 1), off the way
        InteractionLightDescription{1, cell(6, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 4), off the way
        InteractionLightDescription{1, cell(4, 4), 0.5, 1.0, 1.5, 2.0},
        // bar 30 into the left cell, the passage's last 30 open, (7, 1)-(8, 1), off the way
        InteractionLightDescription{4, {2910.0f, 600.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 1)-(4, 1), on the way
        InteractionLightDescription{4, {1500.0f, 600.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 3)-(5, 3), on the way
        InteractionLightDescription{4, {1860.0f, 1320.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 2)-(1, 2), on the way
        InteractionLightDescription{4, {420.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (7, 5)-(8, 5), on the way
        InteractionLightDescription{4, {2940.0f, 2040.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 3)-(3, 3), on the way
        InteractionLightDescription{4, {1140.0f, 1320.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 0)-(6, 0), off the way
        InteractionLightDescription{4, {2220.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (6, 5)-(7, 5), on the way
        InteractionLightDescription{4, {2580.0f, 2040.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 2)-(4, 3), on the way
        InteractionLightDescription{5, {1680.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 1)-(3, 2), on the way
        InteractionLightDescription{5, {1320.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 2)-(2, 3), on the way
        InteractionLightDescription{5, {960.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 1)-(4, 2), on the way
        InteractionLightDescription{5, {1680.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 2)-(3, 3), on the way
        InteractionLightDescription{5, {1320.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (6, 4)-(6, 5), on the way
        InteractionLightDescription{5, {2400.0f, 1860.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
