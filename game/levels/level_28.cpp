#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 29 (tools/levelgen/README.md).
LevelDescription level_28() {
    LevelDescription d;
    d.Level = 28;
    d.SpawnPosition = cell(0, 0);
    d.SpawnRotation = 0.0;
    d.LevelBlockWidth = 9;
    d.LevelBlockHeight = 6;
    // Top, Buttom, Left, Right. Both neighbours declare the wall (0, 2)-(1, 2).
    d.Cells = {
        // row 0
        {true, false, false, true}, {true, false, false, true}, {true, false, false, true}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true},
        // row 1
        {false, false, true, true}, {false, false, false, false}, {false, false, false, false}, {false, false, false, true}, {true, false, false, false}, {false, false, false, false}, {false, false, false, true}, {false, false, false, false}, {false, false, false, true},
        // row 2
        {false, false, true, true}, {true, false, true, false}, {false, false, false, false}, {false, false, false, false}, {false, false, false, false}, {true, false, false, true}, {false, false, false, true}, {false, false, false, true}, {false, false, false, true},
        // row 3
        {false, false, true, false}, {true, false, false, false}, {false, false, false, true}, {true, false, false, false}, {true, false, false, true}, {false, false, false, true}, {false, false, false, true}, {false, false, false, false}, {true, false, false, true},
        // row 4
        {false, false, true, true}, {false, false, false, true}, {true, false, false, true}, {false, false, false, true}, {false, false, false, false}, {false, false, false, false}, {false, false, false, false}, {false, false, false, false}, {false, false, false, true},
        // row 5
        {false, true, true, false}, {true, true, false, true}, {false, true, false, false}, {false, true, false, false}, {false, true, false, false}, {true, true, false, false}, {true, true, false, false}, {true, true, false, false}, {true, true, false, false},
    };
    d.Doors = {DoorPlacement{{60.0f, 240.0f}, 0.0}, DoorPlacement{{3300.0f, 2040.0f}, 0.0}};
    d.InfoPosition = cell(2, 2);
    d.GoalPosition = cell(8, 5);
    d.Lights = {
        // runs along row 5 from (6, 5) to (3, 5), over the way
        MovingLightDescription{1, cell(6, 5), {cell(3, 5), cell(6, 5)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along column 0 from (0, 5) to (0, 1), over the way
        MovingLightDescription{1, cell(0, 5), {cell(0, 1), cell(0, 5)}, {1.0, 10.0}, {9.0, 18.0}},
        // four beams at the corner of (3, 3) and (4, 4), sweeping the way
        RotatingLightDescription{{1500.0f, 1500.0f}, 0.0, 9.0, true},
        // four beams at the corner of (3, 1) and (4, 2), sweeping the way
        RotatingLightDescription{{1500.0f, 780.0f}, 0.0, 9.0, false},
        // four beams at the corner of (5, 1) and (6, 2), sweeping the way
        RotatingLightDescription{{2220.0f, 780.0f}, 0.0, 9.0, true},
        // four beams at the corner of (5, 3) and (6, 4), sweeping the way
        RotatingLightDescription{{2220.0f, 1500.0f}, 0.0, 9.0, false},
        // four beams at the corner of (1, 3) and (2, 4), sweeping the way
        RotatingLightDescription{{780.0f, 1500.0f}, 0.0, 9.0, true},
        // square in (6, 2), off the way
        InteractionLightDescription{1, cell(6, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 4), off the way
        InteractionLightDescription{1, cell(7, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 4), off the way
        InteractionLightDescription{1, cell(3, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 1), off the way
        InteractionLightDescription{1, cell(3, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 0), off the way
        InteractionLightDescription{1, cell(2, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 5), off the way
        InteractionLightDescription{1, cell(1, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 0), off the way
        InteractionLightDescription{1, cell(5, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 0), off the way
        InteractionLightDescription{1, cell(4, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 3), off the way
        InteractionLightDescription{1, cell(6, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 1), off the way
        InteractionLightDescription{1, cell(2, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 1), off the way
        InteractionLightDescription{1, cell(8, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 1), off the way
        InteractionLightDescription{1, cell(7, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 5), off the way
        InteractionLightDescription{1, cell(0, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 0), off the way
        InteractionLightDescription{1, cell(8, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 0), off the way
        InteractionLightDescription{1, cell(1, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 0), off the way
        InteractionLightDescription{1, cell(3, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 2), off the way
        InteractionLightDescription{1, cell(8, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 2), off the way
        InteractionLightDescription{1, cell(7, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 3), off the way
        InteractionLightDescription{1, cell(7, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 1), off the way
        InteractionLightDescription{1, cell(6, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 2), off the way
        InteractionLightDescription{1, cell(1, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 4), off the way
        InteractionLightDescription{1, cell(8, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 0), off the way
        InteractionLightDescription{1, cell(6, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 3), off the way
        InteractionLightDescription{1, cell(3, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 5), off the way
        InteractionLightDescription{1, cell(3, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 5), off the way
        InteractionLightDescription{1, cell(2, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 4), off the way
        InteractionLightDescription{1, cell(0, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 1), off the way
        InteractionLightDescription{1, cell(4, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 4), off the way
        InteractionLightDescription{1, cell(2, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 1), off the way
        InteractionLightDescription{1, cell(1, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 3), off the way
        InteractionLightDescription{1, cell(4, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 3), off the way
        InteractionLightDescription{1, cell(8, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 4), off the way
        InteractionLightDescription{1, cell(6, 4), 0.5, 1.0, 1.5, 2.0},
        // bar 30 into the left cell, the passage's last 30 open, (4, 5)-(5, 5), on the way
        InteractionLightDescription{4, {1830.0f, 2040.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 5)-(4, 5), off the way
        InteractionLightDescription{4, {1500.0f, 2040.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 5)-(6, 5), on the way
        InteractionLightDescription{4, {2220.0f, 2040.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 2)-(5, 2), on the way
        InteractionLightDescription{4, {1860.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (6, 5)-(7, 5), on the way
        InteractionLightDescription{4, {2580.0f, 2040.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 3)-(2, 3), on the way
        InteractionLightDescription{4, {780.0f, 1320.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 4)-(5, 4), on the way
        InteractionLightDescription{4, {1860.0f, 1680.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (7, 5)-(8, 5), on the way
        InteractionLightDescription{4, {2940.0f, 2040.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 4)-(4, 5), on the way
        InteractionLightDescription{5, {1680.0f, 1860.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 2)-(2, 3), on the way
        InteractionLightDescription{5, {960.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 1)-(0, 2), on the way
        InteractionLightDescription{5, {240.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 4)-(2, 5), off the way
        InteractionLightDescription{5, {960.0f, 1860.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 0)-(0, 1), on the way
        InteractionLightDescription{5, {240.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 2)-(5, 3), on the way
        InteractionLightDescription{5, {2040.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
