#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 134 (tools/levelgen/README.md).
LevelDescription level_30() {
    LevelDescription d;
    d.Level = 30;
    d.SpawnPosition = cell(0, 9);
    d.SpawnRotation = 0.0;
    d.LevelBlockWidth = 10;
    d.LevelBlockHeight = 10;
    // Top, Buttom, Left, Right.
    d.Cells = {
        // row 0
        {true, false, true, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false},
        // row 1
        {false, false, true, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {false, false, false, true}, {false, false, false, true}, {false, false, false, true}, {false, false, false, false}, {true, false, false, false}, {false, false, false, true},
        // row 2
        {false, false, true, true}, {false, false, false, false}, {true, false, false, false}, {true, false, false, true}, {true, false, false, false}, {false, false, false, false}, {true, false, false, false}, {true, false, false, true}, {false, false, false, false}, {true, false, false, true},
        // row 3
        {false, false, true, false}, {true, false, false, true}, {false, false, false, true}, {true, false, false, false}, {false, false, false, true}, {false, false, false, true}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true}, {true, false, false, true},
        // row 4
        {true, false, true, false}, {false, false, false, true}, {false, false, false, false}, {true, false, false, true}, {true, false, false, false}, {false, false, false, false}, {false, false, false, true}, {true, false, false, false}, {true, false, false, true}, {false, false, false, true},
        // row 5
        {false, false, true, true}, {false, false, false, true}, {false, false, false, true}, {false, false, false, true}, {false, false, false, false}, {true, false, false, false}, {false, false, false, true}, {false, false, false, false}, {true, false, false, false}, {false, false, false, true},
        // row 6
        {false, false, true, false}, {true, false, false, false}, {true, false, false, true}, {false, false, false, false}, {false, false, false, true}, {true, false, false, false}, {true, false, false, true}, {true, false, false, false}, {false, false, false, false}, {false, false, false, true},
        // row 7
        {true, false, true, false}, {true, false, false, true}, {false, false, false, false}, {true, false, false, false}, {true, false, false, false}, {false, false, false, false}, {false, false, false, false}, {false, false, false, true}, {true, false, false, false}, {false, false, false, true},
        // row 8
        {false, false, true, false}, {false, false, false, false}, {true, false, false, true}, {false, false, false, false}, {false, false, false, true}, {true, false, false, true}, {false, false, false, false}, {false, false, false, true}, {false, false, false, false}, {true, false, false, true},
        // row 9
        {false, true, false, true}, {false, true, false, true}, {false, true, false, false}, {true, true, false, false}, {true, true, false, false}, {false, true, false, false}, {true, true, false, false}, {false, true, false, false}, {false, true, false, false}, {false, true, false, true},
    };
    d.Doors = {DoorPlacement{{60.0f, 3480.0f}, 0.0}, DoorPlacement{{3660.0f, 240.0f}, 0.0}};
    d.InfoPosition = cell(5, 3);
    d.GoalPosition = cell(9, 0);
    d.Lights = {
        // runs along row 9 from (5, 9) to (6, 9), over the whole stretch of the way: only stealth lets it pass
        MovingLightDescription{1, cell(5, 9), {cell(6, 9), cell(5, 9)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along column 1 from (1, 5) to (1, 3), over the way
        MovingLightDescription{1, cell(1, 5), {cell(1, 3), cell(1, 5)}, {1.0, 10.0}, {9.0, 18.0}},
        // four beams at the corner of (2, 1) and (3, 2), sweeping the way
        RotatingLightDescription{{1140.0f, 780.0f}, 0.0, 9.0, true},
        // four beams at the corner of (7, 7) and (8, 8), sweeping the way
        RotatingLightDescription{{2940.0f, 2940.0f}, 0.0, 9.0, false},
        // four beams at the corner of (5, 4) and (6, 5), sweeping the way
        RotatingLightDescription{{2220.0f, 1860.0f}, 0.0, 9.0, false},
        // four beams at the corner of (3, 3) and (4, 4), sweeping the way
        RotatingLightDescription{{1500.0f, 1500.0f}, 0.0, 9.0, false},
        // one beam at the corner of (3, 8) and (4, 9), sweeping the way
        CustomRotatingLightDescription{{1500.0f, 3300.0f}, 0.0, {180.0, 360.0}, {1.5, 6.0}, {4.5, 9.0}},
        // one beam at the corner of (5, 6) and (6, 7), sweeping the way
        CustomRotatingLightDescription{{2220.0f, 2580.0f}, 0.0, {-180.0, -360.0}, {1.5, 6.0}, {4.5, 9.0}},
        // small square in the upper right quarter of (4, 7), narrowing the way
        StaticLightDescription{3, {1740.0f, 2700.0f}},
        // small square in the upper left quarter of (0, 8), narrowing the way
        StaticLightDescription{3, {180.0f, 3060.0f}},
        // small square in one half of the passage (0, 4)-(1, 4), narrowing the way
        StaticLightDescription{3, {420.0f, 1740.0f}},
        // small square in one half of the passage (4, 4)-(5, 4), narrowing the way
        StaticLightDescription{3, {1860.0f, 1740.0f}},
        // square in (2, 8), on the way
        InteractionLightDescription{1, cell(2, 8), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 0), on the way
        InteractionLightDescription{1, cell(8, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 8), on the way
        InteractionLightDescription{1, cell(0, 8), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 1), on the way
        InteractionLightDescription{1, cell(5, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 6), on the way
        InteractionLightDescription{1, cell(2, 6), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 4), on the way
        InteractionLightDescription{1, cell(4, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 6), on the way
        InteractionLightDescription{1, cell(1, 6), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 6), on the way
        InteractionLightDescription{1, cell(3, 6), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 4), on the way
        InteractionLightDescription{1, cell(1, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 7), on the way
        InteractionLightDescription{1, cell(2, 7), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 4), on the way
        InteractionLightDescription{1, cell(5, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 7), on the way
        InteractionLightDescription{1, cell(6, 7), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 4), on the way
        InteractionLightDescription{1, cell(2, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 5), on the way
        InteractionLightDescription{1, cell(4, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 2), on the way
        InteractionLightDescription{1, cell(0, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 8), on the way
        InteractionLightDescription{1, cell(1, 8), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 0), on the way
        InteractionLightDescription{1, cell(6, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 5), on the way
        InteractionLightDescription{1, cell(0, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 3), on the way
        InteractionLightDescription{1, cell(2, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 7), on the way
        InteractionLightDescription{1, cell(4, 7), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 1), off the way
        InteractionLightDescription{1, cell(2, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 4), off the way
        InteractionLightDescription{1, cell(8, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 6), off the way
        InteractionLightDescription{1, cell(7, 6), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 5), off the way
        InteractionLightDescription{1, cell(2, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 2), off the way
        InteractionLightDescription{1, cell(4, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (9, 3), off the way
        InteractionLightDescription{1, cell(9, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 0), off the way
        InteractionLightDescription{1, cell(3, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 5), off the way
        InteractionLightDescription{1, cell(7, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 1), off the way
        InteractionLightDescription{1, cell(7, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 6), off the way
        InteractionLightDescription{1, cell(5, 6), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 0), off the way
        InteractionLightDescription{1, cell(1, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 0), off the way
        InteractionLightDescription{1, cell(0, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 7), off the way
        InteractionLightDescription{1, cell(8, 7), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 5), off the way
        InteractionLightDescription{1, cell(1, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 8), off the way
        InteractionLightDescription{1, cell(3, 8), 0.5, 1.0, 1.5, 2.0},
        // square in (9, 2), off the way
        InteractionLightDescription{1, cell(9, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 1), off the way
        InteractionLightDescription{1, cell(8, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 3), off the way
        InteractionLightDescription{1, cell(3, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 6), off the way
        InteractionLightDescription{1, cell(8, 6), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 3), off the way
        InteractionLightDescription{1, cell(8, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 9), off the way
        InteractionLightDescription{1, cell(8, 9), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 0), off the way
        InteractionLightDescription{1, cell(2, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (9, 9), off the way
        InteractionLightDescription{1, cell(9, 9), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 4), off the way
        InteractionLightDescription{1, cell(7, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (9, 7), off the way
        InteractionLightDescription{1, cell(9, 7), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 5), off the way
        InteractionLightDescription{1, cell(6, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 2), off the way
        InteractionLightDescription{1, cell(8, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 3), off the way
        InteractionLightDescription{1, cell(4, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 6), off the way
        InteractionLightDescription{1, cell(6, 6), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 7), off the way
        InteractionLightDescription{1, cell(0, 7), 0.5, 1.0, 1.5, 2.0},
        // square in (9, 4), off the way
        InteractionLightDescription{1, cell(9, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 0), off the way
        InteractionLightDescription{1, cell(4, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 8), off the way
        InteractionLightDescription{1, cell(8, 8), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 9), off the way
        InteractionLightDescription{1, cell(1, 9), 0.5, 1.0, 1.5, 2.0},
        // square in (9, 5), off the way
        InteractionLightDescription{1, cell(9, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (9, 6), off the way
        InteractionLightDescription{1, cell(9, 6), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 2), off the way
        InteractionLightDescription{1, cell(6, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (9, 1), off the way
        InteractionLightDescription{1, cell(9, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 1), off the way
        InteractionLightDescription{1, cell(4, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 8), off the way
        InteractionLightDescription{1, cell(5, 8), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 5), off the way
        InteractionLightDescription{1, cell(5, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 1), off the way
        InteractionLightDescription{1, cell(3, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 7), off the way
        InteractionLightDescription{1, cell(7, 7), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 3), off the way
        InteractionLightDescription{1, cell(6, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 7), off the way
        InteractionLightDescription{1, cell(1, 7), 0.5, 1.0, 1.5, 2.0},
        // square in (8, 5), off the way
        InteractionLightDescription{1, cell(8, 5), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 1), off the way
        InteractionLightDescription{1, cell(6, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 3), off the way
        InteractionLightDescription{1, cell(7, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (9, 8), off the way
        InteractionLightDescription{1, cell(9, 8), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 4), off the way
        InteractionLightDescription{1, cell(6, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 8), off the way
        InteractionLightDescription{1, cell(4, 8), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 2), off the way
        InteractionLightDescription{1, cell(7, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 2), off the way
        InteractionLightDescription{1, cell(3, 2), 0.5, 1.0, 1.5, 2.0},
        // square on the middle of the passage (7, 8)-(7, 9), on the way
        InteractionLightDescription{1, {2760.0f, 3300.0f}, 0.5, 1.0, 1.5, 2.0},
        // square on the middle of the passage (3, 7)-(4, 7), on the way
        InteractionLightDescription{1, {1500.0f, 2760.0f}, 0.5, 1.0, 1.5, 2.0},
        // upright bar standing in the passage (5, 1)-(5, 2), on the way
        InteractionLightDescription{4, {2040.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // upright bar standing in the passage (0, 4)-(0, 5), on the way
        InteractionLightDescription{4, {240.0f, 1860.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 9)-(5, 9), on the way
        InteractionLightDescription{4, {1860.0f, 3480.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 6)-(4, 6), on the way
        InteractionLightDescription{4, {1500.0f, 2400.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (6, 9)-(7, 9), on the way
        InteractionLightDescription{4, {2580.0f, 3480.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 4)-(3, 4), on the way
        InteractionLightDescription{4, {1140.0f, 1680.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 7)-(5, 7), on the way
        InteractionLightDescription{4, {1860.0f, 2760.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 0)-(6, 0), on the way
        InteractionLightDescription{4, {2220.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 7)-(3, 7), on the way
        InteractionLightDescription{4, {1140.0f, 2760.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 2)-(2, 2), on the way
        InteractionLightDescription{4, {780.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (6, 8)-(7, 8), on the way
        InteractionLightDescription{4, {2580.0f, 3120.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 9)-(4, 9), on the way
        InteractionLightDescription{4, {1500.0f, 3480.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 7)-(6, 7), on the way
        InteractionLightDescription{4, {2220.0f, 2760.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 9)-(6, 9), on the way
        InteractionLightDescription{4, {2220.0f, 3480.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (7, 0)-(8, 0), on the way
        InteractionLightDescription{4, {2940.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 9)-(3, 9), on the way
        InteractionLightDescription{4, {1140.0f, 3480.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 1)-(1, 1), on the way
        InteractionLightDescription{4, {420.0f, 600.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (8, 0)-(9, 0), on the way
        InteractionLightDescription{4, {3300.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 6)-(1, 6), on the way
        InteractionLightDescription{4, {420.0f, 2400.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (6, 0)-(7, 0), on the way
        InteractionLightDescription{4, {2580.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (6, 7)-(7, 7), off the way
        InteractionLightDescription{4, {2580.0f, 2760.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 1)-(1, 2), on the way
        InteractionLightDescription{5, {600.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (6, 3)-(6, 4), off the way
        InteractionLightDescription{5, {2400.0f, 1500.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 2)-(5, 3), on the way
        InteractionLightDescription{5, {2040.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 2)-(0, 3), on the way
        InteractionLightDescription{5, {240.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (8, 7)-(8, 8), off the way
        InteractionLightDescription{5, {3120.0f, 2940.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 5)-(0, 6), on the way
        InteractionLightDescription{5, {240.0f, 2220.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 8)-(2, 9), on the way
        InteractionLightDescription{5, {960.0f, 3300.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 1)-(0, 2), on the way
        InteractionLightDescription{5, {240.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 3)-(5, 4), on the way
        InteractionLightDescription{5, {2040.0f, 1500.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 2)-(2, 3), on the way
        InteractionLightDescription{5, {960.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 8)-(0, 9), on the way
        InteractionLightDescription{5, {240.0f, 3300.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 0)-(5, 1), on the way
        InteractionLightDescription{5, {2040.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 5)-(4, 6), on the way
        InteractionLightDescription{5, {1680.0f, 2220.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 7)-(3, 8), off the way
        InteractionLightDescription{5, {1320.0f, 2940.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 3)-(1, 4), on the way
        InteractionLightDescription{5, {600.0f, 1500.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 5)-(3, 6), on the way
        InteractionLightDescription{5, {1320.0f, 2220.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 4)-(1, 5), off the way
        InteractionLightDescription{5, {600.0f, 1860.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
