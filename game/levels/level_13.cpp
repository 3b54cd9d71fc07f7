#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 45 (tools/levelgen/README.md).
LevelDescription level_13() {
    LevelDescription d;
    d.Level = 13;
    d.SpawnPosition = cell(2, 0);
    d.SpawnRotation = 0.0;
    d.LevelBlockWidth = 5;
    d.LevelBlockHeight = 3;
    // Top, Buttom, Left, Right.
    d.Cells = {
        // row 0
        {true, false, true, false}, {true, false, false, false}, {false, false, false, true}, {true, false, false, true}, {true, false, false, false},
        // row 1
        {true, false, true, false}, {false, false, false, true}, {true, false, false, false}, {false, false, false, false}, {false, false, false, true},
        // row 2
        {true, true, true, false}, {false, true, false, false}, {true, true, false, false}, {false, true, false, false}, {false, true, false, true},
    };
    d.Doors = {DoorPlacement{{960.0f, 60.0f}, 90.0}, DoorPlacement{{1860.0f, 240.0f}, 0.0}};
    d.InfoPosition = cell(2, 1);
    d.GoalPosition = cell(4, 0);
    d.Lights = {
        // one beam at the corner of (0, 0) and (1, 1), sweeping the way
        CustomRotatingLightDescription{{420.0f, 420.0f}, 0.0, {180.0, 360.0}, {1.5, 6.0}, {4.5, 9.0}},
        // square in (4, 1), on the way
        InteractionLightDescription{1, cell(4, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 2), on the way
        InteractionLightDescription{1, cell(3, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 0), on the way
        InteractionLightDescription{1, cell(1, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 1), on the way
        InteractionLightDescription{1, cell(3, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 2), off the way
        InteractionLightDescription{1, cell(0, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 0), off the way
        InteractionLightDescription{1, cell(0, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 0), off the way
        InteractionLightDescription{1, cell(3, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 2), off the way
        InteractionLightDescription{1, cell(4, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 1), off the way
        InteractionLightDescription{1, cell(0, 1), 0.5, 1.0, 1.5, 2.0},
        // upright bar standing in the passage (1, 0)-(1, 1), on the way
        InteractionLightDescription{4, {600.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 2)-(2, 2), on the way
        InteractionLightDescription{4, {780.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 0)-(2, 0), on the way
        InteractionLightDescription{4, {780.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 1)-(3, 1), on the way
        InteractionLightDescription{4, {1140.0f, 600.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 0)-(1, 0), off the way
        InteractionLightDescription{4, {420.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 0)-(4, 1), on the way
        InteractionLightDescription{5, {1680.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 1)-(1, 2), on the way
        InteractionLightDescription{5, {600.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 1)-(4, 2), off the way
        InteractionLightDescription{5, {1680.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
