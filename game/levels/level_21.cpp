#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 2 (tools/levelgen/README.md).
LevelDescription level_21() {
    LevelDescription d;
    d.Level = 21;
    d.SpawnPosition = cell(1, 0);
    d.SpawnRotation = 0.0;
    d.LevelBlockWidth = 6;
    d.LevelBlockHeight = 4;
    // Top, Buttom, Left, Right.
    d.Cells = {
        // row 0
        {true, false, true, false}, {false, false, false, false}, {true, false, false, false}, {true, false, false, false}, {false, false, false, false}, {true, false, false, true},
        // row 1
        {false, false, true, true}, {false, false, false, true}, {false, false, false, true}, {false, false, false, true}, {false, false, false, false}, {false, false, false, true},
        // row 2
        {true, false, true, false}, {false, false, false, true}, {false, false, false, true}, {true, false, false, false}, {false, false, false, true}, {false, false, false, true},
        // row 3
        {false, true, true, false}, {true, true, false, true}, {false, true, false, false}, {false, true, false, false}, {false, true, false, false}, {true, true, false, true},
    };
    d.Doors = {DoorPlacement{{600.0f, 60.0f}, 90.0}, DoorPlacement{{1680.0f, 60.0f}, -90.0}};
    d.InfoPosition = cell(2, 3);
    d.GoalPosition = cell(4, 0);
    d.Lights = {
        // four beams at the corner of (0, 1) and (1, 2), sweeping beside the way
        RotatingLightDescription{{420.0f, 780.0f}, 0.0, 9.0, false},
        // small square in the upper left quarter of (0, 3), off the way
        StaticLightDescription{3, {180.0f, 1260.0f}},
        // small square in the lower left quarter of (5, 2), off the way
        StaticLightDescription{3, {1980.0f, 1020.0f}},
        // small square in one half of the passage (4, 0)-(5, 0), off the way
        StaticLightDescription{3, {1860.0f, 300.0f}},
        // square in (4, 1), on the way
        InteractionLightDescription{1, cell(4, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 3), on the way
        InteractionLightDescription{1, cell(4, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 3), on the way
        InteractionLightDescription{1, cell(3, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 2), on the way
        InteractionLightDescription{1, cell(4, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 2), on the way
        InteractionLightDescription{1, cell(2, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 3), off the way
        InteractionLightDescription{1, cell(0, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 0), off the way
        InteractionLightDescription{1, cell(5, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 2), off the way
        InteractionLightDescription{1, cell(3, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 1), off the way
        InteractionLightDescription{1, cell(3, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 1), off the way
        InteractionLightDescription{1, cell(0, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 2), off the way
        InteractionLightDescription{1, cell(1, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 2), off the way
        InteractionLightDescription{1, cell(0, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 3), off the way
        InteractionLightDescription{1, cell(1, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 3), off the way
        InteractionLightDescription{1, cell(5, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (5, 2), off the way
        InteractionLightDescription{1, cell(5, 2), 0.5, 1.0, 1.5, 2.0},
        // upright bar standing in the passage (5, 0)-(5, 1), off the way
        InteractionLightDescription{4, {2040.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
        // upright bar standing in the passage (2, 0)-(2, 1), on the way
        InteractionLightDescription{4, {960.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 3)-(3, 3), on the way
        InteractionLightDescription{4, {1140.0f, 1320.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 0)-(2, 0), on the way
        InteractionLightDescription{4, {780.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 2)-(4, 2), off the way
        InteractionLightDescription{4, {1500.0f, 960.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 3)-(5, 3), off the way
        InteractionLightDescription{4, {1860.0f, 1320.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 0)-(4, 0), off the way
        InteractionLightDescription{4, {1500.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 1)-(2, 2), on the way
        InteractionLightDescription{5, {960.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 2)-(2, 3), on the way
        InteractionLightDescription{5, {960.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 0)-(4, 1), on the way
        InteractionLightDescription{5, {1680.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 2)-(3, 3), off the way
        InteractionLightDescription{5, {1320.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 0)-(1, 1), off the way
        InteractionLightDescription{5, {600.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
