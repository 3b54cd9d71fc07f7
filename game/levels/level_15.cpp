#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 180 (tools/levelgen/README.md).
LevelDescription level_15() {
    LevelDescription d;
    d.Level = 15;
    d.SpawnPosition = cell(0, 0);
    d.SpawnRotation = 90.0;
    d.LevelBlockWidth = 5;
    d.LevelBlockHeight = 3;
    // Top, Buttom, Left, Right.
    d.Cells = {
        // row 0
        {false, false, true, true}, {true, false, false, false}, {true, false, false, false}, {true, false, false, false}, {false, false, false, true},
        // row 1
        {false, false, true, true}, {false, false, false, true}, {true, false, false, true}, {false, false, false, false}, {false, false, false, true},
        // row 2
        {false, true, true, false}, {false, true, false, false}, {false, true, false, false}, {true, true, false, true}, {false, true, false, true},
    };
    d.Doors = {DoorPlacement{{240.0f, 60.0f}, 90.0}, DoorPlacement{{1680.0f, 60.0f}, -90.0}};
    d.InfoPosition = cell(0, 2);
    d.GoalPosition = cell(4, 0);
    d.Lights = {
        // small circle in the lower right quarter of (3, 0), narrowing the way
        StaticLightDescription{2, {1380.0f, 300.0f}},
        // small circle in the lower left quarter of (0, 1), narrowing the way
        StaticLightDescription{2, {180.0f, 660.0f}},
        // small circle in the upper right quarter of (1, 1), narrowing the way
        StaticLightDescription{2, {660.0f, 540.0f}},
        // small circle in the upper left quarter of (2, 0), narrowing the way
        StaticLightDescription{2, {900.0f, 180.0f}},
        // small circle in one half of the passage (0, 2)-(1, 2), narrowing the way
        StaticLightDescription{2, {420.0f, 900.0f}},
        // small circle in one half of the passage (0, 0)-(0, 1), narrowing the way
        StaticLightDescription{2, {180.0f, 420.0f}},
        // square in (1, 2), on the way
        InteractionLightDescription{1, cell(1, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 0), on the way
        InteractionLightDescription{1, cell(1, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 0), on the way
        InteractionLightDescription{1, cell(3, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 2), off the way
        InteractionLightDescription{1, cell(4, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 1), off the way
        InteractionLightDescription{1, cell(3, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 2), off the way
        InteractionLightDescription{1, cell(3, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 2), off the way
        InteractionLightDescription{1, cell(2, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 1), off the way
        InteractionLightDescription{1, cell(2, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 1), off the way
        InteractionLightDescription{1, cell(4, 1), 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 0)-(2, 0), on the way
        InteractionLightDescription{4, {780.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 1)-(4, 1), off the way
        InteractionLightDescription{4, {1500.0f, 600.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 0)-(3, 0), on the way
        InteractionLightDescription{4, {1140.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 0)-(4, 0), on the way
        InteractionLightDescription{4, {1500.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 0)-(1, 1), on the way
        InteractionLightDescription{5, {600.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 1)-(1, 2), on the way
        InteractionLightDescription{5, {600.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 1)-(0, 2), on the way
        InteractionLightDescription{5, {240.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
