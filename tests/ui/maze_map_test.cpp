#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/engine.h"
#include "engine/physics_bodies.h"
#include "engine/touch_button.h"
#include "game/game_room.h"
#include "game/maze_geometry.h"
#include "ui/maze_map.h"

namespace blindspot::testing {
namespace {

using engine::DrawList;
using engine::Vec2;

constexpr const char* kMap = "Game_room/GameInterface/MapInterface/Maze";
constexpr float kNear = 0.05f;

// A level in play, its map opened from the pause panel as a player opens it.
class MazeMapTest : public ::testing::Test {
protected:
    void start(int level) {
        // Played before, so that no hint page halts it.
        h.g().GameLevelUnlock[std::size_t(level - 1)] = 2;
        h.start_level(level);
        ASSERT_TRUE(h.node("Game_room").is_running());
    }
    void open_map() {
        h.tap("pause_button");
        h.tap("game_node_map_button");
        ASSERT_TRUE(map().is_shown());
    }
    void close_map_and_resume() {
        h.tap("game_map_close_button");
        h.tap("game_node_back_button");
        ASSERT_FALSE(h.g().LevelPaused);
    }
    game_room& room() { return *h.node("Game_room").behaviour_as<game_room>(); }
    MazeMap& map() { return static_cast<MazeMap&>(h.node(kMap)); }

    // The scale and centre worked out from the maze's grid alone.
    float expected_scale() {
        const Vec2 maze = maze_size();
        return std::min(map().box().x / maze.x, map().box().y / maze.y);
    }
    Vec2 maze_size() { return maze::size(room().LevelBlockWidth, room().LevelBlockHeight); }
    Vec2 on_map(Vec2 world) {
        const Vec2 maze_centre = game_room::kLevelOrigin + maze_size() * 0.5f;
        return map().world_position() + (world - maze_centre) * expected_scale();
    }

    // The level's own pictures, and which of them belong to the info point or the exit.
    DrawList level_items(std::vector<bool>* objective = nullptr) {
        DrawList items;
        const engine::Node& level = *room().LevelNode;
        const engine::Transform level_world = h.node("Game_room").world_transform() * level.local_transform();
        for (const auto& object : level.children()) {
            object->collect_draw(items, level_world, 1.0f, 0);
            if (objective) objective->resize(items.size(), MazeMap::is_objective(*object));
        }
        return items;
    }
    DrawList map_items() {
        DrawList items;
        map().collect_draw(items, map().parent()->world_transform(), 1.0f, 0);
        return items;
    }
    // Every picture of the level (walls, doors, objectives, lights) is drawn on the map at
    // its place of this moment, shrunk by the map's scale; the two floor rectangles come
    // first. The level's own items are returned.
    DrawList expect_level_on_map() {
        std::vector<bool> objective;
        const DrawList level = level_items(&objective);
        const DrawList drawn = map_items();
        EXPECT_GE(drawn.size(), level.size() + 2);
        const float s = expected_scale();
        // The info point and the exit keep 44 map units across on the biggest mazes.
        const float objective_scale = std::max(s, MazeMap::kObjectiveOnMap / 240.0f);
        for (std::size_t i = 0; i < level.size() && i + 2 < drawn.size(); ++i) {
            const engine::DrawItem& shown = drawn[i + 2];
            const Vec2 want = on_map(level[i].world.t);
            EXPECT_EQ(shown.texture, level[i].texture) << i;
            EXPECT_NEAR(shown.world.t.x, want.x, kNear) << level[i].texture;
            EXPECT_NEAR(shown.world.t.y, want.y, kNear) << level[i].texture;
            EXPECT_NEAR(shown.world.scale().x, level[i].world.scale().x * (objective[i] ? objective_scale : s), 1e-4f)
                << level[i].texture;
            EXPECT_NEAR(shown.world.rotation(), level[i].world.rotation(), 1e-4f) << level[i].texture;
        }
        return level;
    }
    // The agent's halo on the map: where it stands, and its size in map units.
    std::pair<Vec2, float> agent_halo() {
        for (const engine::DrawItem& item : map_items()) {
            if (item.texture == "PlayerHalo.png") return {item.world.t, item.size.x * item.world.scale().x};
        }
        ADD_FAILURE() << "no agent on the map";
        return {};
    }
    bool map_shows(const std::string& texture) {
        const DrawList items = map_items();
        return std::any_of(items.begin(), items.end(), [&](const engine::DrawItem& i) { return i.texture == texture; });
    }

    Harness h;
};

// Level 16's moving lights start on their runs at 2 s: the map opened at the start and
// again after four seconds of walking shows the lights and the agent where they stand
// each time.
TEST_F(MazeMapTest, ShowsTheLightsAndTheAgentWhereTheyStandAtThatMoment) {
    start(16);
    open_map();
    const DrawList before = expect_level_on_map();
    const auto [agent_before, halo] = agent_halo();
    EXPECT_NEAR(agent_before.x, on_map(room().PlayerNode->world_position()).x, kNear);
    EXPECT_NEAR(agent_before.y, on_map(room().PlayerNode->world_position()).y, kNear);
    close_map_and_resume();

    // Walk right along the top corridor, then look again.
    h.press(h.target_centre("moving_button") + Vec2{100.0f, 0.0f});
    h.frames(240);
    h.release();
    open_map();
    const DrawList after = expect_level_on_map();
    const auto [agent_after, halo_after] = agent_halo();
    EXPECT_NEAR(agent_after.x, on_map(room().PlayerNode->world_position()).x, kNear);
    EXPECT_NEAR(agent_after.y, on_map(room().PlayerNode->world_position()).y, kNear);
    EXPECT_GT(std::abs(agent_after.x - agent_before.x), 5.0f) << "the agent walked, and the map shows it";

    ASSERT_EQ(before.size(), after.size());
    int moved = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const Vec2 d = after[i].world.t - before[i].world.t;
        moved += d.length() > 1.0f;
    }
    EXPECT_GT(moved, 0) << "the moving lights have moved, and the map with them";
}

// The exit shows on the map as in play: once the information is taken, not before.
TEST_F(MazeMapTest, ShowsTheExitOnceTheInformationIsTaken) {
    start(1);
    open_map();
    EXPECT_TRUE(map_shows("PlayerInfoPlace1.png"));
    EXPECT_FALSE(map_shows("PlayerExitPlace1.png"));
    h.g().PlayerHaveInfo = true;
    h.frames(1);
    EXPECT_TRUE(map_shows("PlayerExitPlace1.png"));
    expect_level_on_map();
}

// The agent and the info point would be specks on the biggest maze: there the halo keeps
// 48 map units across and the info point 44; where the map is large both keep its scale.
TEST_F(MazeMapTest, TheAgentAndTheInfoPointStayInSightOnTheBiggestMaze) {
    for (int level : {1, 30}) {
        SCOPED_TRACE(level);
        h.g().GameLevelUnlock[std::size_t(level - 1)] = 2;
        h.start_level(level);
        open_map();
        const float halo = agent_halo().second;
        EXPECT_NEAR(halo, std::max(120.0f * expected_scale(), MazeMap::kAgentHaloOnMap), 1e-3f);
        for (const engine::DrawItem& item : map_items()) {
            if (item.texture != "PlayerInfoPlace1.png") continue;
            EXPECT_NEAR(item.size.x * item.world.scale().x,
                        std::max(240.0f * expected_scale(), MazeMap::kObjectiveOnMap), 1e-3f);
        }
        expect_level_on_map();
        close_map_and_resume();
    }
}

struct Grid {
    int width;
    int height;
};
void PrintTo(const Grid& c, std::ostream* out) { *out << c.width << " x " << c.height << " cells"; }

class MapFit : public MazeMapTest, public ::testing::WithParamInterface<Grid> {};

// From the smallest grid to the biggest, the whole maze lies inside the view, clear of
// the close button, and a cell stays at least 45 of the view's 540 units high: on a phone
// held in landscape that is a corridor wider than a fingertip.
TEST_P(MapFit, TheWholeMazeFitsTheViewAndACellStaysReadable) {
    room().LevelBlockWidth = GetParam().width;
    room().LevelBlockHeight = GetParam().height;
    const float s = map().scale();
    EXPECT_FLOAT_EQ(s, expected_scale());
    const Vec2 half = maze_size() * (s * 0.5f);
    const Vec2 centre = map().position();
    EXPECT_GE(centre.x - half.x, -engine::kViewSize.x / 2.0f);
    EXPECT_GE(centre.y - half.y, -engine::kViewSize.y / 2.0f);
    EXPECT_LE(centre.y + half.y, engine::kViewSize.y / 2.0f);
    const auto& close = static_cast<engine::TouchButton&>(h.node("Game_room/GameInterface/MapInterface/CloseButton"));
    EXPECT_LE(centre.x + half.x, close.position().x - close.size().x / 2.0f) << "clear of the close button";
    EXPECT_GE(360.0f * s, 45.0f);
}

INSTANTIATE_TEST_SUITE_P(Grids, MapFit,
                         ::testing::Values(Grid{4, 2}, Grid{6, 2}, Grid{4, 6}, Grid{10, 7}, Grid{10, 10}),
                         [](const auto& grid) {
                             return std::to_string(grid.param.width) + "x" + std::to_string(grid.param.height);
                         });

}  // namespace
}  // namespace blindspot::testing
