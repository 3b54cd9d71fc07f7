/*
 * Builds levels from descriptions and checks what then stands in the room: walls, doors, lights,
 * hint spots, the room's size and the spawn. Level 1 serves for the full counts, while small grids
 * built over it test the flags of single cells. Numbers without a description must leave the level
 * empty and lead back to the level map.
 */
#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include "engine/sprite.h"
#include "game/game_hint_touchable.h"
#include "game_room_fixture.h"

namespace blindspot::testing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

using MazeTest = GameRoomTest;

// A set drops equal positions, so its size is the number of different places; a size below the
// list's own tells of pieces on top of each other.
std::set<std::pair<float, float>> positions(const std::vector<engine::StaticBody*>& bodies) {
    std::set<std::pair<float, float>> out;
    for (const engine::StaticBody* b : bodies) out.insert({b->position().x, b->position().y});
    return out;
}

// Takes 4 × 2 = 8 cells, row by row, so cells[1] is the right neighbour of cells[0]. The info
// point and the goal are put on cells inside this smaller grid.
LevelDescription grid_4x2(std::vector<CellWalls> cells) {
    LevelDescription d = maze_with({});
    d.LevelBlockWidth = 4;
    d.LevelBlockHeight = 2;
    d.Cells = std::move(cells);
    d.InfoPosition = cell(3, 1);
    d.GoalPosition = cell(2, 1);
    return d;
}

// Level 1 is 6 × 2 cells, which makes 7 × 3 = 21 pillars at the corners. The other 38 pieces are
// two for each of 19 walled sides.
TEST_F(MazeTest, LevelOneHasFiftyNineWallPiecesAndTwoDoors) {
    start_plain_level_1();
    const auto walls = level_objects<engine::StaticBody>("Wall");
    const auto doors = level_objects<engine::StaticBody>("Door");
    ASSERT_EQ(walls.size(), 59u);
    EXPECT_EQ(positions(walls).size(), 59u) << "two wall pieces at the same place";
    ASSERT_EQ(doors.size(), 2u);

    for (engine::StaticBody* wall : walls) {
        EXPECT_EQ(wall->size(), (Vec2{120.0f, 120.0f}));
        EXPECT_EQ(wall->draw_layer(), 2);
        const auto& sprite = wall->get<engine::Sprite>("Sprite");
        EXPECT_EQ(sprite.texture(), "Wall.png");
        EXPECT_EQ(sprite.size().x * sprite.scale().x, 120.0f);
    }
    // Lying flat in the top wall of the spawn cell, upright in the right wall of the exit's.
    EXPECT_EQ(doors[0]->position(), (Vec2{-360.0f, -210.0f}));
    EXPECT_FLOAT_EQ(doors[0]->rotation(), kPi / 2.0f);
    EXPECT_EQ(doors[1]->position(), (Vec2{1620.0f, 330.0f}));
    EXPECT_FLOAT_EQ(doors[1]->rotation(), 0.0f);
    for (engine::StaticBody* door : doors) {
        // As long as the two 120 wide wall pieces of one side, so a door fills the gap between two
        // pillars.
        EXPECT_EQ(door->size(), (Vec2{60.0f, 240.0f}));
        EXPECT_EQ(door->draw_layer(), 2);
        EXPECT_EQ(door->get<engine::Sprite>("Sprite").texture(), "Door.png");
    }

    // This is the far corner in room coordinates. Cells are 360 apart, so from the spawn cell's
    // centre it is -360 + 5 × 360 + 180 + 60 = 1680 across and -30 + 360 + 180 + 60 = 570 down,
    // where 60 is half a wall piece.
    EXPECT_EQ(g().PlayerRoomSize, (Vec2{1680.0f, 570.0f}));
    EXPECT_EQ(room().PlayerSpawnPosition, (Vec2{-360.0f, -30.0f}));
    EXPECT_FLOAT_EQ(static_cast<float>(room().PlayerSpawnRotation), kPi / 2.0f);
    EXPECT_EQ(agent().position(), (Vec2{-360.0f, -30.0f}));
    EXPECT_EQ(room().PlayerInfoPosition, world(cell(3, 1)));
    EXPECT_EQ(room().PlayerGoalPosition, world(cell(5, 1)));
}

TEST_F(MazeTest, AGridWithoutFlagsHasOnlyItsPillars) {
    start_plain_level_1();
    build(grid_4x2(std::vector<CellWalls>(8)));
    // One pillar for each of the (4 + 1) × (2 + 1) corners, even where no side meets it.
    EXPECT_EQ(level_objects("Wall").size(), 15u);
    EXPECT_EQ(g().PlayerRoomSize, (Vec2{960.0f, 570.0f}));
}

TEST_F(MazeTest, ASideDeclaredByBothCellsIsBuiltTwice) {
    start_plain_level_1();
    std::vector<CellWalls> cells(8);
    cells[0].Right = true;
    cells[1].Left = true;
    build(grid_4x2(cells));
    const auto walls = level_objects<engine::StaticBody>("Wall");
    // 15 pillars and 2 × 2 pieces: both declarations build the two pieces of the shared side, and
    // equal ones are not merged.
    ASSERT_EQ(walls.size(), 19u);
    int upper = 0;
    int lower = 0;
    for (const engine::StaticBody* wall : walls) {
        if (wall->position() == world({420.0f, 180.0f})) ++upper;
        if (wall->position() == world({420.0f, 300.0f})) ++lower;
    }
    EXPECT_EQ(upper, 2);
    EXPECT_EQ(lower, 2);
}

TEST_F(MazeTest, SpawnHeadingsAreDegreesTurnedIntoRadians) {
    start_plain_level_1();
    room().set_player_spawn(cell(0, 0), -90.0);
    EXPECT_DOUBLE_EQ(room().PlayerSpawnRotation, -std::numbers::pi / 2.0);
    EXPECT_EQ(room().PlayerSpawnPosition, (Vec2{-360.0f, -30.0f}));
    room().set_player_spawn(cell(0, 0), 270.0);
    // Compared by its sine, so that 3π/2 and -π/2, which are the same heading, both pass.
    EXPECT_NEAR(std::sin(room().PlayerSpawnRotation), -1.0, 1e-12);
}

TEST_F(MazeTest, ABuildReplacesThePreviousLevelWhole) {
    start_plain_level_1();
    const auto describe = [this] {
        std::vector<std::pair<std::string, std::pair<float, float>>> out;
        for (const auto& child : room().LevelNode->children()) {
            out.push_back({child->name(), {child->position().x, child->position().y}});
        }
        return out;
    };
    const auto first = describe();
    // After the build the old pointers are only compared, not followed, as their nodes belong to
    // the replaced level.
    engine::Node* old_container = room().LevelNode;
    const engine::Node* old_light = light(0).light_object();

    build(*level_description(1));
    EXPECT_EQ(describe(), first);
    EXPECT_NE(room().LevelNode, old_container);
    EXPECT_EQ(h.node("Game_room").find("LevelNode"), room().LevelNode);
    ASSERT_EQ(room().DetectLightArray.size(), 1u);
    EXPECT_NE(light(0).light_object(), old_light);
    EXPECT_EQ(light(0).light_object()->parent(), room().LevelNode);
}

TEST_F(MazeTest, LevelOneHasSixHintSpotsUntilItIsFirstAccomplished) {
    h.start_level(1);
    // The first one is already gone: it stood on the spawn and opened its page.
    auto hints = level_objects("HelpHint");
    ASSERT_EQ(hints.size(), 5u);
    const std::vector<Vec2> expected{cell(0, 1), cell(2, 1), cell(2, 0), cell(3, 0), cell(4, 1)};
    for (std::size_t i = 0; i < hints.size(); ++i) {
        EXPECT_EQ(hints[i]->position(), world(expected[i]));
        // Indexes count from 1 and the first spot is gone, so the spot in cell (0, 1) leads the
        // list with index 2.
        EXPECT_EQ(hints[i]->behaviour_as<game_hint_touchable>()->HintIndex, static_cast<int>(i) + 2);
    }

    g().GameLevelUnlock[0] = 2;
    build(*level_description(1));
    EXPECT_TRUE(level_objects("HelpHint").empty());
    build(*level_description(1));
    EXPECT_TRUE(level_objects("HelpHint").empty());
}

// Left to the implementer: a level number without a description builds nothing and the
// room goes back to the level map.
class MissingLevelTest : public GameRoomTest, public ::testing::WithParamInterface<int> {};

TEST_P(MissingLevelTest, BuildsNothingAndReturnsToTheLevelMap) {
    // The return starts in the frame in which the transition into the room ends, so the
    // harness runs it to its end as well.
    h.start_level(GetParam());
    EXPECT_FALSE(room().LevelBuilt);
    EXPECT_TRUE(room().LevelNode->children().empty());
    EXPECT_TRUE(room().DetectLightArray.empty());
    EXPECT_FALSE(g().RoomIsSwap);
    // A transition that left from the game room shows that the way back has run, and not only the
    // way in.
    EXPECT_EQ(g().RoomSwapSource, g().rooms().Game_room);
    EXPECT_TRUE(g().rooms().LevelSelection_room->self_visible());
    EXPECT_FALSE(g().rooms().Game_room->self_visible());
    EXPECT_FALSE(room().MissionPointer->self_visible());

    // The next level that exists is built and played as usual.
    h.start_level(1);
    EXPECT_TRUE(room().LevelBuilt);
    EXPECT_EQ(level_objects("Wall").size(), 59u);
}

// One below the first level, one above the last, and a negative number.
INSTANTIATE_TEST_SUITE_P(NumbersWithoutDescription, MissingLevelTest, ::testing::Values(0, 31, -4));

}  // namespace
}  // namespace blindspot::testing
