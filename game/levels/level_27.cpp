#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 465 (tools/levelgen/README.md).
LevelDescription level_27() {
    LevelDescription d;
    d.Level = 27;
    d.SpawnPosition = cell(0, 3);
    d.SpawnRotation = -90.0;
    d.LevelBlockWidth = 8;
    d.LevelBlockHeight = 8;
    // Top, Buttom, Left, Right.
    d.Cells = {
        // row 0
        {true, false, true, false}, {true, false, false, true}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true}, {true, false, false, false}, {true, false, false, true}, {true, false, false, true},
        // row 1
        {true, false, true, false}, {false, false, false, false}, {true, false, false, false}, {false, false, false, true}, {false, false, false, false}, {false, false, false, true}, {true, false, false, false}, {false, false, false, true},
        // row 2
        {true, false, true, false}, {false, false, false, true}, {false, false, false, true}, {true, false, false, false}, {true, false, false, false}, {false, false, false, false}, {false, false, false, true}, {false, false, false, true},
        // row 3
        {false, false, false, false}, {true, false, false, false}, {false, false, false, false}, {false, false, false, true}, {true, false, false, false}, {false, false, false, false}, {true, false, false, true}, {false, false, false, true},
        // row 4
        {true, false, true, false}, {false, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true}, {true, false, false, false}, {true, false, false, true}, {false, false, false, true},
        // row 5
        {false, false, true, true}, {false, false, false, true}, {false, false, false, false}, {false, false, false, false}, {true, false, false, false}, {false, false, false, true}, {true, false, false, false}, {false, false, false, true},
        // row 6
        {false, false, true, false}, {true, false, false, false}, {true, false, false, true}, {true, false, false, false}, {false, false, false, true}, {false, false, false, false}, {false, false, false, false}, {false, false, false, true},
        // row 7
        {false, false, true, true}, {true, true, false, false}, {false, true, false, false}, {true, true, false, false}, {true, true, false, true}, {false, true, false, false}, {true, true, false, true}, {false, true, false, true},
    };
    d.Doors = {DoorPlacement{{60.0f, 1320.0f}, 0.0}, DoorPlacement{{240.0f, 2940.0f}, 90.0}};
    d.InfoPosition = cell(7, 3);
    d.GoalPosition = cell(0, 7);
    d.Lights = {
        // runs along column 5 from (5, 1) to (5, 3), over the way
        MovingLightDescription{1, cell(5, 1), {cell(5, 3), cell(5, 1)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along column 5 from (5, 5) to (5, 4), over the way
        MovingLightDescription{1, cell(5, 5), {cell(5, 4), cell(5, 5)}, {1.0, 10.0}, {9.0, 18.0}},
        // four beams at the corner of (3, 3) and (4, 4), sweeping the way
        RotatingLightDescription{{1500.0f, 1500.0f}, 0.0, 9.0, false},
        // four beams at the corner of (1, 5) and (2, 6), sweeping the way
        RotatingLightDescription{{780.0f, 2220.0f}, 0.0, 9.0, true},
        // four beams at the corner of (6, 6) and (7, 7), sweeping the way
        RotatingLightDescription{{2580.0f, 2580.0f}, 0.0, 9.0, false},
        // square in (5, 6), on the way
        InteractionLightDescription{1, cell(5, 6), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 6), on the way
        InteractionLightDescription{1, cell(0, 6), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 3), on the way
        InteractionLightDescription{1, cell(1, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 5), on the way
        InteractionLightDescription{1, cell(4, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 4), on the way
        InteractionLightDescription{1, cell(0, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 4), on the way
        InteractionLightDescription{1, cell(7, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 2), on the way
        InteractionLightDescription{1, cell(7, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 2), on the way
        InteractionLightDescription{1, cell(4, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 5), on the way
        InteractionLightDescription{1, cell(5, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 1), off the way
        InteractionLightDescription{1, cell(3, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 7), off the way
        InteractionLightDescription{1, cell(7, 7), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 3), off the way
        InteractionLightDescription{1, cell(6, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 1), off the way
        InteractionLightDescription{1, cell(5, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 7), off the way
        InteractionLightDescription{1, cell(3, 7), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 1), off the way
        InteractionLightDescription{1, cell(4, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 2), off the way
        InteractionLightDescription{1, cell(2, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 0), off the way
        InteractionLightDescription{1, cell(2, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 3), off the way
        InteractionLightDescription{1, cell(4, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 6), off the way
        InteractionLightDescription{1, cell(2, 6), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 0), off the way
        InteractionLightDescription{1, cell(1, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 5), off the way
        InteractionLightDescription{1, cell(1, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 1), off the way
        InteractionLightDescription{1, cell(2, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 1), off the way
        InteractionLightDescription{1, cell(0, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 1), off the way
        InteractionLightDescription{1, cell(1, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 7), off the way
        InteractionLightDescription{1, cell(4, 7), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 6), off the way
        InteractionLightDescription{1, cell(4, 6), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 4), off the way
        InteractionLightDescription{1, cell(6, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 0), off the way
        InteractionLightDescription{1, cell(0, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 7), off the way
        InteractionLightDescription{1, cell(5, 7), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 4), off the way
        InteractionLightDescription{1, cell(4, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 6), off the way
        InteractionLightDescription{1, cell(7, 6), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 4), off the way
        InteractionLightDescription{1, cell(3, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 2), off the way
        InteractionLightDescription{1, cell(0, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 0), off the way
        InteractionLightDescription{1, cell(3, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 2), off the way
        InteractionLightDescription{1, cell(1, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 6), off the way
        InteractionLightDescription{1, cell(1, 6), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 6), off the way
        InteractionLightDescription{1, cell(3, 6), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 3), off the way
        InteractionLightDescription{1, cell(5, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 7), off the way
        InteractionLightDescription{1, cell(2, 7), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 7), off the way
        InteractionLightDescription{1, cell(6, 7), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 4), off the way
        InteractionLightDescription{1, cell(5, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 0), off the way
        InteractionLightDescription{1, cell(5, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 7), off the way
        InteractionLightDescription{1, cell(1, 7), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 0), off the way
        InteractionLightDescription{1, cell(4, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 0), off the way
        InteractionLightDescription{1, cell(7, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 0), off the way
        InteractionLightDescription{1, cell(6, 0), 0.5, 1.0, 1.5, 2.0},
        // square on the middle of the passage (7, 3)-(7, 4), on the way
        InteractionLightDescription{1, {2760.0f, 1500.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 2)-(5, 2), on the way
        InteractionLightDescription{4, {1860.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 5)-(3, 5), on the way
        InteractionLightDescription{4, {1140.0f, 2040.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (6, 1)-(7, 1), on the way
        InteractionLightDescription{4, {2580.0f, 600.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 2)-(4, 2), on the way
        InteractionLightDescription{4, {1500.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 6)-(6, 6), on the way
        InteractionLightDescription{4, {2220.0f, 2400.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 4)-(2, 4), on the way
        InteractionLightDescription{4, {780.0f, 1680.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 5)-(4, 5), on the way
        InteractionLightDescription{4, {1500.0f, 2040.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 4)-(1, 4), on the way
        InteractionLightDescription{4, {420.0f, 1680.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 7)-(6, 7), off the way
        InteractionLightDescription{4, {2220.0f, 2760.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 3)-(2, 3), on the way
        InteractionLightDescription{4, {780.0f, 1320.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 7)-(3, 7), off the way
        InteractionLightDescription{4, {1140.0f, 2760.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (6, 5)-(7, 5), on the way
        InteractionLightDescription{4, {2580.0f, 2040.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 3)-(1, 3), on the way
        InteractionLightDescription{4, {420.0f, 1320.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 4)-(6, 4), off the way
        InteractionLightDescription{4, {2220.0f, 1680.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 3)-(3, 3), on the way
        InteractionLightDescription{4, {1140.0f, 1320.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 2)-(6, 2), on the way
        InteractionLightDescription{4, {2220.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 4)-(3, 4), off the way
        InteractionLightDescription{4, {1140.0f, 1680.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 6)-(1, 6), off the way
        InteractionLightDescription{4, {420.0f, 2400.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 0)-(6, 0), off the way
        InteractionLightDescription{4, {2220.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 6)-(0, 7), on the way
        InteractionLightDescription{5, {240.0f, 2580.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (7, 4)-(7, 5), on the way
        InteractionLightDescription{5, {2760.0f, 1860.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 2)-(3, 3), on the way
        InteractionLightDescription{5, {1320.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 5)-(0, 6), on the way
        InteractionLightDescription{5, {240.0f, 2220.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (6, 5)-(6, 6), on the way
        InteractionLightDescription{5, {2400.0f, 2220.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 4)-(1, 5), off the way
        InteractionLightDescription{5, {600.0f, 1860.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (7, 1)-(7, 2), on the way
        InteractionLightDescription{5, {2760.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 4)-(0, 5), on the way
        InteractionLightDescription{5, {240.0f, 1860.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 4)-(2, 5), on the way
        InteractionLightDescription{5, {960.0f, 1860.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (6, 1)-(6, 2), on the way
        InteractionLightDescription{5, {2400.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (7, 2)-(7, 3), on the way
        InteractionLightDescription{5, {2760.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 6)-(2, 7), off the way
        InteractionLightDescription{5, {960.0f, 2580.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 3)-(1, 4), off the way
        InteractionLightDescription{5, {600.0f, 1500.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 4)-(5, 5), off the way
        InteractionLightDescription{5, {2040.0f, 1860.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 1)-(1, 2), off the way
        InteractionLightDescription{5, {600.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
