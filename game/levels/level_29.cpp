#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 85 (tools/levelgen/README.md).
LevelDescription level_29() {
    LevelDescription d;
    d.Level = 29;
    d.SpawnPosition = cell(1, 0);
    d.SpawnRotation = 180.0;
    d.LevelBlockWidth = 10;
    d.LevelBlockHeight = 7;
    // Top, Buttom, Left, Right.
    d.Cells = {
        // row 0
        {true, false, true, false}, {false, false, false, false}, {true, false, false, true}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true},
        // row 1
        {true, false, true, false}, {true, false, false, true}, {false, false, false, false}, {true, false, false, false}, {false, false, false, false}, {false, false, false, true}, {false, false, false, true}, {true, false, false, false}, {true, false, false, false}, {false, false, false, true},
        // row 2
        {false, false, true, true}, {false, false, false, true}, {true, false, false, false}, {false, false, false, false}, {false, false, false, false}, {true, false, false, true}, {true, false, false, false}, {false, false, false, true}, {false, false, false, true}, {false, false, false, true},
        // row 3
        {false, false, true, false}, {false, false, false, true}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true}, {true, false, false, false}, {false, false, false, false}, {false, false, false, false}, {true, false, false, true}, {false, false, false, true},
        // row 4
        {false, false, true, true}, {false, false, false, false}, {false, false, false, true}, {false, false, false, true}, {false, false, false, true}, {false, false, false, false}, {false, false, false, false}, {true, false, false, false}, {true, false, false, false}, {false, false, false, true},
        // row 5
        {false, false, true, false}, {true, false, false, true}, {false, false, false, false}, {true, false, false, true}, {false, false, false, false}, {true, false, false, true}, {false, false, false, true}, {false, false, false, false}, {true, false, false, true}, {false, false, false, true},
        // row 6
        {false, true, true, false}, {true, false, false, true}, {true, true, false, false}, {false, true, false, false}, {false, true, false, false}, {false, true, false, false}, {false, true, false, true}, {false, true, false, false}, {true, true, false, false}, {true, true, false, true},
    };
    d.Doors = {DoorPlacement{{600.0f, 60.0f}, 90.0}, DoorPlacement{{600.0f, 2580.0f}, 90.0}};
    d.InfoPosition = cell(9, 0);
    d.GoalPosition = cell(1, 6);
    d.Lights = {
        // four beams at the corner of (2, 3) and (3, 4), sweeping the way
        RotatingLightDescription{{1140.0f, 1500.0f}, 0.0, 9.0, false},
        // four beams at the corner of (1, 1) and (2, 2), sweeping the way
        RotatingLightDescription{{780.0f, 780.0f}, 0.0, 9.0, true},
        // four beams at the corner of (7, 2) and (8, 3), sweeping the way
        RotatingLightDescription{{2940.0f, 1140.0f}, 45.0, 9.0, false},
        // on the bottom outer wall between (7, 6) and (8, 6), half of each turn out of the maze
        CustomRotatingLightDescription{{2940.0f, 2580.0f}, 0.0, {180.0, 360.0}, {2.5, 7.0}, {4.5, 9.0}},
        // one beam at the corner of (5, 2) and (6, 3), sweeping the way
        CustomRotatingLightDescription{{2220.0f, 1140.0f}, 0.0, {-180.0, -360.0}, {2.5, 7.0}, {4.5, 9.0}},
        // one beam at the corner of (4, 5) and (5, 6), sweeping the way
        CustomRotatingLightDescription{{1860.0f, 2220.0f}, 0.0, {-180.0, -360.0}, {2.5, 7.0}, {4.5, 9.0}},
        // square in (2, 1), on the way
        InteractionLightDescription{1, cell(2, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 0), on the way
        InteractionLightDescription{1, cell(6, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 3), on the way
        InteractionLightDescription{1, cell(1, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 3), on the way
        InteractionLightDescription{1, cell(6, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 6), on the way
        InteractionLightDescription{1, cell(0, 6), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 1), on the way
        InteractionLightDescription{1, cell(4, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 1), on the way
        InteractionLightDescription{1, cell(7, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 0), on the way
        InteractionLightDescription{1, cell(2, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 1), on the way
        InteractionLightDescription{1, cell(3, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 2), on the way
        InteractionLightDescription{1, cell(7, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 2), on the way
        InteractionLightDescription{1, cell(6, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 6), on the way
        InteractionLightDescription{1, cell(3, 6), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 0), on the way
        InteractionLightDescription{1, cell(8, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 3), on the way
        InteractionLightDescription{1, cell(0, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 1), off the way
        InteractionLightDescription{1, cell(0, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 4), off the way
        InteractionLightDescription{1, cell(7, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (9, 5), off the way
        InteractionLightDescription{1, cell(9, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (9, 3), off the way
        InteractionLightDescription{1, cell(9, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 2), off the way
        InteractionLightDescription{1, cell(1, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 5), off the way
        InteractionLightDescription{1, cell(7, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 5), off the way
        InteractionLightDescription{1, cell(8, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (9, 4), off the way
        InteractionLightDescription{1, cell(9, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 4), off the way
        InteractionLightDescription{1, cell(4, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 4), off the way
        InteractionLightDescription{1, cell(8, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 2), off the way
        InteractionLightDescription{1, cell(5, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 3), off the way
        InteractionLightDescription{1, cell(5, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 5), off the way
        InteractionLightDescription{1, cell(1, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 3), off the way
        InteractionLightDescription{1, cell(3, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 5), off the way
        InteractionLightDescription{1, cell(5, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 2), off the way
        InteractionLightDescription{1, cell(0, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 2), off the way
        InteractionLightDescription{1, cell(3, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (9, 2), off the way
        InteractionLightDescription{1, cell(9, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 0), off the way
        InteractionLightDescription{1, cell(0, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 2), off the way
        InteractionLightDescription{1, cell(8, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 1), off the way
        InteractionLightDescription{1, cell(6, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 3), off the way
        InteractionLightDescription{1, cell(2, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 3), off the way
        InteractionLightDescription{1, cell(7, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 5), off the way
        InteractionLightDescription{1, cell(4, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 6), off the way
        InteractionLightDescription{1, cell(7, 6), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 2), off the way
        InteractionLightDescription{1, cell(2, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 4), off the way
        InteractionLightDescription{1, cell(3, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 0), off the way
        InteractionLightDescription{1, cell(4, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 6), off the way
        InteractionLightDescription{1, cell(2, 6), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 3), off the way
        InteractionLightDescription{1, cell(4, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 6), off the way
        InteractionLightDescription{1, cell(8, 6), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 2), off the way
        InteractionLightDescription{1, cell(4, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 4), off the way
        InteractionLightDescription{1, cell(5, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 3), off the way
        InteractionLightDescription{1, cell(8, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 1), off the way
        InteractionLightDescription{1, cell(1, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 0), off the way
        InteractionLightDescription{1, cell(3, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (9, 6), off the way
        InteractionLightDescription{1, cell(9, 6), 0.5, 1.0, 1.5, 2.0},
        // square on the middle of the passage (8, 0)-(9, 0), on the way
        InteractionLightDescription{1, {3300.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (7, 4)-(8, 4), off the way
        InteractionLightDescription{4, {2940.0f, 1680.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 2)-(4, 2), off the way
        InteractionLightDescription{4, {1500.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 1)-(5, 1), on the way
        InteractionLightDescription{4, {1860.0f, 600.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 4)-(2, 4), on the way
        InteractionLightDescription{4, {780.0f, 1680.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 0)-(6, 0), on the way
        InteractionLightDescription{4, {2220.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (8, 1)-(9, 1), on the way
        InteractionLightDescription{4, {3300.0f, 600.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 6)-(4, 6), on the way
        InteractionLightDescription{4, {1500.0f, 2400.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 6)-(6, 6), on the way
        InteractionLightDescription{4, {2220.0f, 2400.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 5)-(3, 5), on the way
        InteractionLightDescription{4, {1140.0f, 2040.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 6)-(1, 6), on the way
        InteractionLightDescription{4, {420.0f, 2400.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (6, 0)-(7, 0), on the way
        InteractionLightDescription{4, {2580.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 6)-(3, 6), off the way
        InteractionLightDescription{4, {1140.0f, 2400.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 0)-(2, 0), on the way
        InteractionLightDescription{4, {780.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (9, 0)-(9, 1), on the way
        InteractionLightDescription{5, {3480.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 1)-(1, 2), off the way
        InteractionLightDescription{5, {600.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 5)-(0, 6), on the way
        InteractionLightDescription{5, {240.0f, 2220.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (7, 5)-(7, 6), off the way
        InteractionLightDescription{5, {2760.0f, 2220.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 4)-(0, 5), on the way
        InteractionLightDescription{5, {240.0f, 1860.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (6, 5)-(6, 6), on the way
        InteractionLightDescription{5, {2400.0f, 2220.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 0)-(5, 1), on the way
        InteractionLightDescription{5, {2040.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 4)-(2, 5), on the way
        InteractionLightDescription{5, {960.0f, 1860.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 3)-(1, 4), on the way
        InteractionLightDescription{5, {600.0f, 1500.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 3)-(0, 4), on the way
        InteractionLightDescription{5, {240.0f, 1500.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
