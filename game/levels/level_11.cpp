#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 4 (tools/levelgen/README.md).
LevelDescription level_11() {
    LevelDescription d;
    d.Level = 11;
    d.SpawnPosition = cell(1, 2);
    d.SpawnRotation = 0.0;
    d.LevelBlockWidth = 5;
    d.LevelBlockHeight = 3;
    // Top, Buttom, Left, Right.
    d.Cells = {
        // row 0
        {true, false, true, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true},
        // row 1
        {false, false, true, true}, {true, false, false, false}, {false, false, false, false}, {false, false, false, true}, {false, false, false, true},
        // row 2
        {false, false, true, false}, {false, false, false, true}, {true, true, false, false}, {false, true, false, false}, {true, true, false, true},
    };
    d.Doors = {DoorPlacement{{600.0f, 1140.0f}, -90.0}, DoorPlacement{{240.0f, 1140.0f}, 90.0}};
    d.InfoPosition = cell(2, 0);
    d.GoalPosition = cell(0, 2);
    d.Lights = {
        // four beams at the corner of (2, 1) and (3, 2), sweeping the way
        RotatingLightDescription{{1140.0f, 780.0f}, 0.0, 18.0, true},
        // four beams at the corner of (0, 0) and (1, 1), sweeping the way
        RotatingLightDescription{{420.0f, 420.0f}, 0.0, 18.0, false},
        // circle in (2, 1), on the way
        InteractionLightDescription{0, cell(2, 1), 0.5, 1.0, 1.5, 2.0},
        // circle in (4, 2), off the way
        InteractionLightDescription{0, cell(4, 2), 0.5, 1.0, 1.5, 2.0},
        // circle in (4, 0), off the way
        InteractionLightDescription{0, cell(4, 0), 0.5, 1.0, 1.5, 2.0},
        // circle in (3, 1), off the way
        InteractionLightDescription{0, cell(3, 1), 0.5, 1.0, 1.5, 2.0},
        // circle in (3, 0), off the way
        InteractionLightDescription{0, cell(3, 0), 0.5, 1.0, 1.5, 2.0},
        // circle in (3, 2), off the way
        InteractionLightDescription{0, cell(3, 2), 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 1)-(3, 1), off the way
        InteractionLightDescription{4, {1140.0f, 600.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 2)-(3, 2), off the way
        InteractionLightDescription{4, {1140.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 0)-(2, 1), on the way
        InteractionLightDescription{5, {960.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 0)-(3, 1), off the way
        InteractionLightDescription{5, {1320.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
