#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 190 (tools/levelgen/README.md).
LevelDescription level_14() {
    LevelDescription d;
    d.Level = 14;
    d.SpawnPosition = cell(3, 0);
    d.SpawnRotation = 90.0;
    d.LevelBlockWidth = 4;
    d.LevelBlockHeight = 4;
    // Top, Buttom, Left, Right. Both neighbours declare the wall (0, 1)-(0, 2) and (0, 0)-(1, 0).
    d.Cells = {
        // row 0
        {true, false, true, true}, {true, false, true, false}, {true, false, false, false}, {true, false, false, false},
        // row 1
        {false, true, true, false}, {false, false, false, true}, {false, false, false, false}, {false, false, false, true},
        // row 2
        {true, false, true, false}, {false, false, false, true}, {false, false, false, false}, {false, false, false, true},
        // row 3
        {false, true, true, true}, {false, true, false, false}, {true, true, false, false}, {true, true, false, false},
    };
    d.Doors = {DoorPlacement{{1500.0f, 240.0f}, 180.0}, DoorPlacement{{1500.0f, 1320.0f}, 0.0}};
    d.InfoPosition = cell(2, 2);
    d.GoalPosition = cell(3, 3);
    d.Lights = {
        // one beam at the corner of (0, 0) and (1, 1), sweeping the way
        CustomRotatingLightDescription{{420.0f, 420.0f}, 0.0, {180.0, 360.0}, {1.5, 6.0}, {4.5, 9.0}},
        // one beam at the corner of (0, 2) and (1, 3), sweeping the way
        CustomRotatingLightDescription{{420.0f, 1140.0f}, 360.0, {180.0, 0.0}, {1.5, 6.0}, {4.5, 9.0}},
        // square in (2, 0), on the way
        InteractionLightDescription{1, cell(2, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 2), off the way
        InteractionLightDescription{1, cell(0, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 2), off the way
        InteractionLightDescription{1, cell(3, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 1), off the way
        InteractionLightDescription{1, cell(0, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 0), off the way
        InteractionLightDescription{1, cell(0, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 1), off the way
        InteractionLightDescription{1, cell(3, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 3), off the way
        InteractionLightDescription{1, cell(0, 3), 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 3)-(3, 3), on the way
        InteractionLightDescription{4, {1140.0f, 1320.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 3)-(2, 3), on the way
        InteractionLightDescription{4, {780.0f, 1320.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 1)-(1, 2), on the way
        InteractionLightDescription{5, {600.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
