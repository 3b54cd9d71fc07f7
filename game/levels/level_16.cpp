#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 20 (tools/levelgen/README.md).
LevelDescription level_16() {
    LevelDescription d;
    d.Level = 16;
    d.SpawnPosition = cell(1, 0);
    d.SpawnRotation = 180.0;
    d.LevelBlockWidth = 4;
    d.LevelBlockHeight = 4;
    // Top, Buttom, Left, Right. Both neighbours declare the wall (0, 1)-(1, 1).
    d.Cells = {
        // row 0
        {true, false, true, false}, {false, false, false, true}, {false, false, false, false}, {true, false, false, true},
        // row 1
        {false, false, true, true}, {false, false, true, true}, {false, false, false, false}, {true, false, false, true},
        // row 2
        {false, false, true, true}, {false, false, false, true}, {false, false, false, true}, {true, false, false, true},
        // row 3
        {false, true, true, true}, {false, true, false, false}, {false, true, false, false}, {false, true, false, true},
    };
    d.Doors = {DoorPlacement{{600.0f, 60.0f}, 90.0}, DoorPlacement{{960.0f, 60.0f}, -90.0}};
    d.InfoPosition = cell(2, 3);
    d.GoalPosition = cell(2, 0);
    d.Lights = {
        // runs along column 1 from (1, 1) to (1, 3), over the whole stretch of the way: only stealth lets it pass
        MovingLightDescription{1, cell(1, 1), {cell(1, 3), cell(1, 1)}, {2.0, 11.0}, {9.0, 18.0}},
        // runs along row 1 from (2, 1) to (3, 1), over the way
        MovingLightDescription{1, cell(2, 1), {cell(3, 1), cell(2, 1)}, {2.0, 11.0}, {9.0, 18.0}},
        // runs along column 0 from (0, 0) to (0, 3), beside the way
        MovingLightDescription{1, cell(0, 0), {cell(0, 3), cell(0, 0)}, {2.0, 11.0}, {9.0, 18.0}},
        // runs along column 3 from (3, 2) to (3, 3), beside the way
        MovingLightDescription{1, cell(3, 2), {cell(3, 3), cell(3, 2)}, {2.0, 11.0}, {9.0, 18.0}},
        // small circle in the lower right quarter of (2, 1), narrowing the way
        StaticLightDescription{2, {1020.0f, 660.0f}},
        // small circle in the lower right quarter of (2, 2), narrowing the way
        StaticLightDescription{2, {1020.0f, 1020.0f}},
        // small circle in the lower left quarter of (1, 1), narrowing the way
        StaticLightDescription{2, {540.0f, 660.0f}},
        // small circle in the lower left quarter of (1, 2), narrowing the way
        StaticLightDescription{2, {540.0f, 1020.0f}},
        // small circle in the lower left quarter of (1, 3), narrowing the way
        StaticLightDescription{2, {540.0f, 1380.0f}},
        // small circle in the upper left quarter of (3, 1), off the way
        StaticLightDescription{2, {1260.0f, 540.0f}},
        // small circle in the upper left quarter of (0, 3), off the way
        StaticLightDescription{2, {180.0f, 1260.0f}},
        // small circle in the lower left quarter of (0, 2), off the way
        StaticLightDescription{2, {180.0f, 1020.0f}},
        // small circle in the upper left quarter of (3, 2), off the way
        StaticLightDescription{2, {1260.0f, 900.0f}},
        // small circle in one half of the passage (1, 2)-(1, 3), narrowing the way
        StaticLightDescription{2, {540.0f, 1140.0f}},
        // small circle in one half of the passage (1, 0)-(1, 1), narrowing the way
        StaticLightDescription{2, {540.0f, 420.0f}},
        // small circle in one half of the passage (2, 0)-(2, 1), narrowing the way
        StaticLightDescription{2, {1020.0f, 420.0f}},
        // small circle in one half of the passage (2, 2)-(2, 3), narrowing the way
        StaticLightDescription{2, {1020.0f, 1140.0f}},
        // small circle in one half of the passage (2, 1)-(2, 2), narrowing the way
        StaticLightDescription{2, {1020.0f, 780.0f}},
    };
    return d;
}

}  // namespace blindspot::levels
