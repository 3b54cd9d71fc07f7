#include "game/levels/levels.h"

#include "game/levels/level_cells.h"

namespace blindspot::levels {

LevelDescription level_01() {
    LevelDescription d;
    d.Level = 1;
    d.SpawnPosition = cell(0, 0);
    d.SpawnRotation = 90.0;
    d.LevelBlockWidth = 6;
    d.LevelBlockHeight = 2;
    // Top, Buttom, Left, Right. The two inner horizontal walls are declared by the upper
    // cell's Buttom flag.
    d.Cells = {
        {false, false, true, true},  {true, true, false, false},  {true, false, false, false},
        {true, false, false, false}, {true, false, false, false}, {true, true, false, true},
        {false, true, true, false},  {false, true, false, false}, {false, true, false, true},
        {false, true, false, true},  {false, true, false, false}, {false, true, false, false},
    };
    d.Doors = {DoorPlacement{{240.0f, 60.0f}, 90.0}, DoorPlacement{{2220.0f, 600.0f}, 0.0}};
    d.InfoPosition = cell(3, 1);
    d.GoalPosition = cell(5, 1);
    // In the order in which the way from the spawn passes them; the first on the spawn.
    d.Hints = {{cell(0, 0), 1}, {cell(0, 1), 2}, {cell(2, 1), 3}, {cell(2, 0), 4}, {cell(3, 0), 5}, {cell(4, 1), 6}};
    // Waits 3 s in (1, 0), runs along row 0 to (5, 0) in 3 s, waits and runs back.
    d.Lights = {MovingLightDescription{0, cell(1, 0), {cell(5, 0), cell(1, 0)}, {3.0, 9.0}, {6.0, 12.0}}};
    return d;
}

}  // namespace blindspot::levels
