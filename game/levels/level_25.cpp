#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 48 (tools/levelgen/README.md).
LevelDescription level_25() {
    LevelDescription d;
    d.Level = 25;
    d.SpawnPosition = cell(1, 3);
    d.SpawnRotation = 180.0;
    d.LevelBlockWidth = 8;
    d.LevelBlockHeight = 4;
    // Top, Buttom, Left, Right.
    d.Cells = {
        // row 0
        {true, false, true, true}, {false, false, false, false}, {true, false, false, false}, {true, false, false, true}, {true, false, false, true}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true},
        // row 1
        {false, false, true, false}, {true, false, false, false}, {true, false, false, true}, {false, false, false, false}, {false, false, false, false}, {false, false, false, false}, {false, false, false, false}, {true, false, false, true},
        // row 2
        {true, false, true, true}, {false, false, false, false}, {false, false, false, false}, {false, false, false, false}, {true, false, false, false}, {false, false, false, false}, {true, false, false, false}, {false, false, false, true},
        // row 3
        {false, true, true, false}, {false, false, false, false}, {true, true, false, false}, {true, true, false, true}, {false, true, false, true}, {false, true, false, false}, {true, true, false, false}, {true, true, false, true},
    };
    d.Doors = {DoorPlacement{{600.0f, 1500.0f}, -90.0}, DoorPlacement{{600.0f, 60.0f}, -90.0}};
    d.InfoPosition = cell(7, 2);
    d.GoalPosition = cell(1, 0);
    d.Lights = {
        // four beams at the corner of (0, 1) and (1, 2), sweeping the way
        RotatingLightDescription{{420.0f, 780.0f}, 0.0, 9.0, true},
        // one beam at the corner of (5, 1) and (6, 2), sweeping the way
        CustomRotatingLightDescription{{2220.0f, 780.0f}, 0.0, {180.0, 360.0}, {1.5, 6.0}, {4.5, 9.0}},
        // square in (3, 0), on the way
        InteractionLightDescription{1, cell(3, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 0), off the way
        InteractionLightDescription{1, cell(6, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 0), off the way
        InteractionLightDescription{1, cell(7, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 1), off the way
        InteractionLightDescription{1, cell(2, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 1), off the way
        InteractionLightDescription{1, cell(0, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 3), off the way
        InteractionLightDescription{1, cell(0, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 3), off the way
        InteractionLightDescription{1, cell(3, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 3), off the way
        InteractionLightDescription{1, cell(7, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 1), off the way
        InteractionLightDescription{1, cell(1, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 3), off the way
        InteractionLightDescription{1, cell(5, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (7, 1), off the way
        InteractionLightDescription{1, cell(7, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 0), off the way
        InteractionLightDescription{1, cell(0, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 0), off the way
        InteractionLightDescription{1, cell(4, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 3), off the way
        InteractionLightDescription{1, cell(4, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 1), off the way
        InteractionLightDescription{1, cell(5, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 1), off the way
        InteractionLightDescription{1, cell(4, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 3), off the way
        InteractionLightDescription{1, cell(2, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 3), off the way
        InteractionLightDescription{1, cell(6, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 2), off the way
        InteractionLightDescription{1, cell(0, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 0), off the way
        InteractionLightDescription{1, cell(5, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (6, 1), off the way
        InteractionLightDescription{1, cell(6, 1), 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 2)-(4, 2), on the way
        InteractionLightDescription{4, {1500.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 2)-(3, 2), on the way
        InteractionLightDescription{4, {1140.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 0)-(3, 0), on the way
        InteractionLightDescription{4, {1140.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 0)-(2, 0), on the way
        InteractionLightDescription{4, {780.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (5, 2)-(6, 2), on the way
        InteractionLightDescription{4, {2220.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 2)-(2, 2), on the way
        InteractionLightDescription{4, {780.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (6, 2)-(7, 2), on the way
        InteractionLightDescription{4, {2580.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 2)-(5, 2), on the way
        InteractionLightDescription{4, {1860.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (6, 1)-(7, 1), off the way
        InteractionLightDescription{4, {2580.0f, 600.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 1)-(1, 2), off the way
        InteractionLightDescription{5, {600.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 2)-(1, 3), on the way
        InteractionLightDescription{5, {600.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 1)-(3, 2), on the way
        InteractionLightDescription{5, {1320.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 2)-(4, 3), off the way
        InteractionLightDescription{5, {1680.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 0)-(3, 1), on the way
        InteractionLightDescription{5, {1320.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (6, 0)-(6, 1), off the way
        InteractionLightDescription{5, {2400.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
