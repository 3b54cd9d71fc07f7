#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 1 (tools/levelgen/README.md).
LevelDescription level_23() {
    LevelDescription d;
    d.Level = 23;
    d.SpawnPosition = cell(0, 0);
    d.SpawnRotation = 0.0;
    d.LevelBlockWidth = 6;
    d.LevelBlockHeight = 5;
    // Top, Buttom, Left, Right.
    d.Cells = {
        // row 0
        {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {false, false, false, true},
        // row 1
        {false, false, true, true}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true},
        // row 2
        {false, false, true, false}, {false, false, false, false}, {true, false, false, false}, {false, false, false, true}, {true, false, false, false}, {false, false, false, true},
        // row 3
        {false, false, true, false}, {false, false, false, true}, {false, false, false, false}, {true, false, false, true}, {false, false, false, false}, {true, false, false, true},
        // row 4
        {false, true, true, false}, {true, true, false, false}, {true, true, false, false}, {true, true, false, true}, {false, true, false, false}, {false, true, false, true},
    };
    d.Doors = {DoorPlacement{{60.0f, 240.0f}, 0.0}, DoorPlacement{{2040.0f, 60.0f}, -90.0}};
    d.InfoPosition = cell(4, 0);
    d.GoalPosition = cell(5, 0);
    d.Lights = {
        // four beams at the corner of (3, 1) and (4, 2), sweeping beside the way
        RotatingLightDescription{{1500.0f, 780.0f}, 0.0, 9.0, true},
        // one beam at the corner of (1, 2) and (2, 3), sweeping beside the way
        CustomRotatingLightDescription{{780.0f, 1140.0f}, 0.0, {-180.0, -360.0}, {1.5, 6.0}, {4.5, 9.0}},
        // square in (2, 0), on the way
        InteractionLightDescription{1, cell(2, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 0), on the way
        InteractionLightDescription{1, cell(1, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 2), off the way
        InteractionLightDescription{1, cell(2, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 1), off the way
        InteractionLightDescription{1, cell(3, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 4), off the way
        InteractionLightDescription{1, cell(0, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 1), off the way
        InteractionLightDescription{1, cell(1, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 1), off the way
        InteractionLightDescription{1, cell(4, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 2), off the way
        InteractionLightDescription{1, cell(1, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 4), off the way
        InteractionLightDescription{1, cell(3, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 1), off the way
        InteractionLightDescription{1, cell(2, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 3), off the way
        InteractionLightDescription{1, cell(5, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 3), off the way
        InteractionLightDescription{1, cell(0, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 4), off the way
        InteractionLightDescription{1, cell(1, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 2), off the way
        InteractionLightDescription{1, cell(4, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 2), off the way
        InteractionLightDescription{1, cell(5, 2), 0.5, 1.0, 1.5, 2.0},
        // the same again: the light placed twice
        InteractionLightDescription{1, cell(5, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 3), off the way
        InteractionLightDescription{1, cell(2, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 4), off the way
        InteractionLightDescription{1, cell(5, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 1), off the way
        InteractionLightDescription{1, cell(5, 1), 0.5, 1.0, 1.5, 2.0},
        // square on the middle of the passage (0, 2)-(1, 2), off the way
        InteractionLightDescription{1, {420.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 3)-(5, 3), off the way
        InteractionLightDescription{4, {1860.0f, 1320.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 0)-(5, 0), on the way
        InteractionLightDescription{4, {1860.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 0)-(4, 0), on the way
        InteractionLightDescription{4, {1500.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 0)-(1, 0), on the way
        InteractionLightDescription{4, {420.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 0)-(3, 0), on the way
        InteractionLightDescription{4, {1140.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 2)-(2, 2), off the way
        InteractionLightDescription{4, {780.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 4)-(1, 4), off the way
        InteractionLightDescription{4, {420.0f, 1680.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 2)-(3, 2), off the way
        InteractionLightDescription{4, {1140.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 2)-(2, 3), off the way
        InteractionLightDescription{5, {960.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 2)-(4, 3), off the way
        InteractionLightDescription{5, {1680.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 1)-(5, 2), off the way
        InteractionLightDescription{5, {2040.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 2)-(0, 3), off the way
        InteractionLightDescription{5, {240.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 1)-(0, 2), off the way
        InteractionLightDescription{5, {240.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 0)-(0, 1), off the way
        InteractionLightDescription{5, {240.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
