#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 145 (tools/levelgen/README.md).
LevelDescription level_12() {
    LevelDescription d;
    d.Level = 12;
    d.SpawnPosition = cell(2, 2);
    d.SpawnRotation = 0.0;
    d.LevelBlockWidth = 6;
    d.LevelBlockHeight = 3;
    // Top, Buttom, Left, Right.
    d.Cells = {
        // row 0
        {true, false, true, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true},
        // row 1
        {true, false, true, false}, {false, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {false, false, false, true},
        // row 2
        {false, false, true, false}, {false, true, false, false}, {false, false, false, false}, {true, true, false, true}, {true, true, false, false}, {false, true, false, true},
    };
    d.Doors = {DoorPlacement{{960.0f, 1140.0f}, -90.0}, DoorPlacement{{240.0f, 1140.0f}, 90.0}};
    d.InfoPosition = cell(5, 0);
    d.GoalPosition = cell(0, 2);
    d.Lights = {
        // four beams at the corner of (4, 1) and (5, 2), sweeping the way
        RotatingLightDescription{{1860.0f, 780.0f}, 0.0, 18.0, true},
        // four beams at the corner of (2, 0) and (3, 1), sweeping the way
        RotatingLightDescription{{1140.0f, 420.0f}, 0.0, 18.0, false},
        // four beams at the corner of (0, 0) and (1, 1), sweeping the way
        RotatingLightDescription{{420.0f, 420.0f}, 0.0, 18.0, true},
        // circle in (4, 1), on the way
        InteractionLightDescription{0, cell(4, 1), 0.5, 1.0, 1.5, 2.0},
        // circle in (0, 1), on the way
        InteractionLightDescription{0, cell(0, 1), 0.5, 1.0, 1.5, 2.0},
        // circle in (1, 2), off the way
        InteractionLightDescription{0, cell(1, 2), 0.5, 1.0, 1.5, 2.0},
        // circle in (4, 2), off the way
        InteractionLightDescription{0, cell(4, 2), 0.5, 1.0, 1.5, 2.0},
        // circle in (5, 2), off the way
        InteractionLightDescription{0, cell(5, 2), 0.5, 1.0, 1.5, 2.0},
        // circle in (3, 2), off the way
        InteractionLightDescription{0, cell(3, 2), 0.5, 1.0, 1.5, 2.0},
        // circle in (0, 0), off the way
        InteractionLightDescription{0, cell(0, 0), 0.5, 1.0, 1.5, 2.0},
        // circle on the middle of the passage (2, 2)-(3, 2), off the way
        InteractionLightDescription{0, {1140.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 2)-(5, 2), off the way
        InteractionLightDescription{4, {1860.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 2)-(1, 2), off the way
        InteractionLightDescription{4, {420.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 2)-(2, 2), off the way
        InteractionLightDescription{4, {780.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 1)-(5, 2), off the way
        InteractionLightDescription{5, {2040.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 1)-(1, 2), off the way
        InteractionLightDescription{5, {600.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
