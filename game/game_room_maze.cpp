// The maze builders of game_room and level_init, the frame that replays a description.
#include <numbers>
#include <type_traits>
#include <variant>

#include "engine/physics_bodies.h"
#include "engine/sprite.h"
#include "game/game_room.h"
#include "game/level_art.h"
#include "game/maze_geometry.h"

namespace blindspot {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// A missing entry counts as an open side, so a short list can never be read past its end.
bool flag(const std::vector<bool>& list, std::size_t k) { return k < list.size() && list[k]; }

}  // namespace

void game_room::add_wall(Vec2 Position) {
    auto wall = std::make_unique<engine::StaticBody>("Wall", Vec2{120.0f, 120.0f});
    wall->set_position(Position + kLevelOrigin);
    wall->set_draw_layer(2);
    wall->make<engine::Sprite>("Sprite", "Wall.png", Vec2{600.0f, 600.0f}).set_scale({kLevelArtScale, kLevelArtScale});
    add_to_level(std::move(wall));
}

// Rotation is used as it comes; level_init has already converted the description's degrees.
void game_room::add_door(Vec2 Position, double Rotation) {
    auto door = std::make_unique<engine::StaticBody>("Door", Vec2{60.0f, 240.0f});
    door->set_position(Position + kLevelOrigin);
    door->set_rotation(static_cast<float>(Rotation));
    door->set_draw_layer(2);
    door->make<engine::Sprite>("Sprite", "Door.png", Vec2{300.0f, 1200.0f}).set_scale({kLevelArtScale, kLevelArtScale});
    add_to_level(std::move(door));
}

// The position in the four lists is the cell's only identity, so cells must arrive row by row,
// left to right, as level_generate reads them.
void game_room::add_block(bool Top, bool Buttom, bool Left, bool Right) {
    LevelHaveTop.push_back(Top);
    LevelHaveButtom.push_back(Buttom);
    LevelHaveLeft.push_back(Left);
    LevelHaveRight.push_back(Right);
}

// Stores world coordinates and radians, which level_init then copies to the agent as they are.
void game_room::set_player_spawn(Vec2 Position, double Rotation) {
    PlayerSpawnPosition = Position + kLevelOrigin;
    PlayerSpawnRotation = Rotation * kDegree;
}

// Needs the block counts and the side lists filled first, since it reads both and changes neither.
void game_room::level_generate() {
    const int w = LevelBlockWidth;
    const int h = LevelBlockHeight;
    // Both loops include the upper bound because w cells lie between w + 1 lines: a 3 by 2 maze
    // gets 4 × 3 = 12 corner walls.
    for (int i = 0; i <= w; ++i) {
        for (int j = 0; j <= h; ++j) add_wall(maze::point(maze::line(i), maze::line(j)));
    }
    const auto close = [this](int c, int r, maze::Side side) {
        for (Vec2 piece : maze::wall_pieces(c, r, side)) add_wall(piece);
    };
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            // Row-major index: with w = 5, the cell at column 3 of row 2 is 2 × 5 + 3 = 13. Sides
            // are taken cell by cell, so one shared by two cells is closed once for each cell that
            // flags it.
            const auto k = static_cast<std::size_t>(r * w + c);
            if (flag(LevelHaveTop, k)) close(c, r, maze::Side::top);
            if (flag(LevelHaveLeft, k)) close(c, r, maze::Side::left);
            if (flag(LevelHaveButtom, k)) close(c, r, maze::Side::bottom);
            if (flag(LevelHaveRight, k)) close(c, r, maze::Side::right);
        }
    }
}

// Expects level_initialize_with to have set description_ and made a fresh container. The builders
// append to the lists cleared here, so a skipped clear would carry the previous level's walls and
// light indices into this one.
void game_room::level_init() {
    LevelHaveTop.clear();
    LevelHaveButtom.clear();
    LevelHaveLeft.clear();
    LevelHaveRight.clear();
    DetectLightArray.clear();
    disable_and_hide_node(*PlayerNode);

    // A level number without a description (outside 1 to 30) builds nothing. The agent
    // stays hidden, the container stays empty and the room's next update returns to the
    // level map.
    if (!description_) {
        // Tells level_initialize_with to keep the level paused and update to request the room
        // swap.
        LevelBuilt = false;
        LevelBlockWidth = 0;
        LevelBlockHeight = 0;
        PlayerSpawnPosition = {};
        // Makes level_clamp's upper bound 600 − 600 = 0 and 270 − 270 = 0, which pins the view's
        // centre to (0, 0).
        g.PlayerRoomSize = {kView.x / 2.0f, kView.y / 2.0f};
        // Attached even when empty: the move leaves unattached_level_ null, which is how the next
        // build knows to free LevelNode.
        node().add(std::move(unattached_level_));
        return;
    }
    const LevelDescription& d = *description_;

    set_player_spawn(d.SpawnPosition, d.SpawnRotation);

    enable_and_show_node(*PlayerNode);
    PlayerNode->set_position(PlayerSpawnPosition);
    PlayerNode->set_rotation(static_cast<float>(PlayerSpawnRotation));
    g.PlayerMovingAngle = PlayerSpawnRotation;
    PlayerNode->apply_impulse({0.0000001f, 0.0000001f});

    LevelBlockWidth = d.LevelBlockWidth;
    LevelBlockHeight = d.LevelBlockHeight;
    for (const CellWalls& cell : d.Cells) add_block(cell.Top, cell.Buttom, cell.Left, cell.Right);

    // This is the maze's far corner in world coordinates rather than its extent. If maze::size
    // gives (2400, 1080), it becomes (1800, 810), and level_clamp keeps the view's centre within 0
    // to 1200 across and 0 to 540 down.
    g.PlayerRoomSize = maze::size(LevelBlockWidth, LevelBlockHeight) + kLevelOrigin;
    level_generate();

    for (const DoorPlacement& door : d.Doors) add_door(door.Position, door.RotationDegrees * kDegree);
    level_set_location(d.InfoPosition);
    level_set_goal(d.GoalPosition);
    // Hint spots teach the first play only: none once the level has been accomplished.
    if (g.GameLevelUnlock[GlobalVariableScope::level_index(d.Level)] < 2) {
        // record_outcome writes the 2 on completion. The entry checked is that of the
        // description's own Level.
        for (const HintPlacement& hint : d.Hints) level_set_hint(hint.Position, hint.HintContentIndex);
    }

    // The order of d.Lights fixes each light's index in DetectLightArray, and so also its sensor's
    // LightIndex and the value CatchingLight can report.
    for (const LightDescription& light : d.Lights) {
        std::visit(
            [this](const auto& l) {
                using L = std::decay_t<decltype(l)>;
                if constexpr (std::is_same_v<L, StaticLightDescription>) {
                    add_static_redlight(l.index, l.Position);
                } else if constexpr (std::is_same_v<L, MovingLightDescription>) {
                    add_moving_redlight(l.index, l.StartPosition, l.ProcessPosition, l.MovingTime, l.SuspendTime);
                } else if constexpr (std::is_same_v<L, InteractionLightDescription>) {
                    add_interaction_redlight(l.index, l.Position, l.AlertTimeStart, l.AlertTimeEnd, l.EndTime,
                                             l.TotalEndTime);
                } else if constexpr (std::is_same_v<L, RotatingLightDescription>) {
                    add_rotating_redlight(l.Position, l.Rotation, l.Duration, l.isClockWise);
                } else {
                    // Takes whatever type is left, so a new kind of light needs its own test ahead
                    // of this branch.
                    add_custom_rotating_redlight(l.Position, l.InitDirection, l.Direction, l.RotatingTime,
                                                 l.SuspendTime);
                }
            },
            light);
    }

    LevelBuilt = true;
    // LevelNode still points to the same node after the move; only its ownership passes to the
    // tree.
    node().add(std::move(unattached_level_));
}

}  // namespace blindspot
