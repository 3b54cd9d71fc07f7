#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

// Written by blindspot_levelgen from seed 22 (tools/levelgen/README.md).
LevelDescription level_20() {
    LevelDescription d;
    d.Level = 20;
    d.SpawnPosition = cell(0, 0);
    d.SpawnRotation = 90.0;
    d.LevelBlockWidth = 5;
    d.LevelBlockHeight = 5;
    // Top, Buttom, Left, Right.
    d.Cells = {
        // row 0
        {false, false, true, false}, {true, false, false, false}, {true, false, false, false}, {true, false, false, true}, {true, false, false, true},
        // row 1
        {false, false, true, false}, {false, false, false, true}, {false, false, false, true}, {false, false, false, false}, {false, false, false, true},
        // row 2
        {true, false, true, true}, {false, false, false, true}, {false, false, false, true}, {true, false, false, false}, {false, false, false, true},
        // row 3
        {false, false, true, false}, {true, false, false, false}, {false, false, false, false}, {true, false, false, true}, {false, false, false, true},
        // row 4
        {false, false, true, false}, {false, true, false, false}, {true, true, false, false}, {true, true, false, false}, {false, true, false, true},
    };
    d.Doors = {DoorPlacement{{240.0f, 60.0f}, 90.0}, DoorPlacement{{240.0f, 1860.0f}, 90.0}};
    d.InfoPosition = cell(3, 3);
    d.GoalPosition = cell(0, 4);
    d.Lights = {
        // runs along column 2 from (2, 3) to (2, 0), over the whole stretch of the way: only stealth lets it pass
        MovingLightDescription{1, cell(2, 3), {cell(2, 0), cell(2, 3)}, {1.0, 10.0}, {9.0, 18.0}},
        // runs along column 1 from (1, 1) to (1, 0), over the way
        MovingLightDescription{1, cell(1, 1), {cell(1, 0), cell(1, 1)}, {1.0, 10.0}, {9.0, 18.0}},
        // four beams at the corner of (0, 2) and (1, 3), sweeping the way
        RotatingLightDescription{{420.0f, 1140.0f}, 0.0, 9.0, true},
        // square in (2, 0), on the way
        InteractionLightDescription{1, cell(2, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 4), off the way
        InteractionLightDescription{1, cell(1, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 4), off the way
        InteractionLightDescription{1, cell(3, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 4), off the way
        InteractionLightDescription{1, cell(4, 4), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 1), off the way
        InteractionLightDescription{1, cell(1, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 2), off the way
        InteractionLightDescription{1, cell(4, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 0), off the way
        InteractionLightDescription{1, cell(3, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 1), off the way
        InteractionLightDescription{1, cell(3, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (1, 2), off the way
        InteractionLightDescription{1, cell(1, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 0), off the way
        InteractionLightDescription{1, cell(4, 0), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 1), off the way
        InteractionLightDescription{1, cell(4, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (3, 2), off the way
        InteractionLightDescription{1, cell(3, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 1), off the way
        InteractionLightDescription{1, cell(0, 1), 0.5, 1.0, 1.5, 2.0},
        // square in (0, 2), off the way
        InteractionLightDescription{1, cell(0, 2), 0.5, 1.0, 1.5, 2.0},
        // square in (4, 3), off the way
        InteractionLightDescription{1, cell(4, 3), 0.5, 1.0, 1.5, 2.0},
        // square in (2, 4), off the way
        InteractionLightDescription{1, cell(2, 4), 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 3)-(2, 3), on the way
        InteractionLightDescription{4, {780.0f, 1320.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 3)-(1, 3), on the way
        InteractionLightDescription{4, {420.0f, 1320.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 3)-(3, 3), on the way
        InteractionLightDescription{4, {1140.0f, 1320.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 0)-(1, 0), on the way
        InteractionLightDescription{4, {420.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (1, 0)-(2, 0), on the way
        InteractionLightDescription{4, {780.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 4)-(1, 4), off the way
        InteractionLightDescription{4, {420.0f, 1680.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 0)-(3, 0), off the way
        InteractionLightDescription{4, {1140.0f, 240.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 1)-(4, 1), off the way
        InteractionLightDescription{4, {1500.0f, 600.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 2)-(2, 3), on the way
        InteractionLightDescription{5, {960.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 0)-(2, 1), on the way
        InteractionLightDescription{5, {960.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (0, 3)-(0, 4), on the way
        InteractionLightDescription{5, {240.0f, 1500.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (2, 1)-(2, 2), on the way
        InteractionLightDescription{5, {960.0f, 780.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (4, 2)-(4, 3), off the way
        InteractionLightDescription{5, {1680.0f, 1140.0f}, 0.5, 1.0, 1.5, 2.0},
        // bar across the passage (3, 0)-(3, 1), off the way
        InteractionLightDescription{5, {1320.0f, 420.0f}, 0.5, 1.0, 1.5, 2.0},
    };
    return d;
}

}  // namespace blindspot::levels
