#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "bot/autoplay.h"
#include "bot/light_forecast.h"
#include "bot/plan_player.h"
#include "drive/harness.h"
#include "engine/physics_bodies.h"
#include "game/game_room.h"
#include "game/level_catalogue.h"
#include "game/maze_geometry.h"

namespace blindspot {
namespace {

using bot::PlayerKind;
using bot::PlayerOptions;

constexpr Vec2 cell(int c, int r) { return maze::cell_centre(c, r); }

const PlayerOptions kExpert{};
PlayerOptions careful(std::uint64_t seed = 1) { return {PlayerKind::careful, seed, true}; }

// Level 1's maze without its hints and lights: the way runs down from the spawn in (0,0),
// right along row 1 to (2,1), up, right to (3,0) and down to the info point in (3,1).
LevelDescription bare_level_one() {
    LevelDescription level = *level_description(1);
    level.Level = 30;
    level.Hints.clear();
    level.Lights.clear();
    return level;
}

AutoplayResult play(const LevelDescription& level, const PlayerOptions& options) {
    Harness h;
    h.node("Game_room").behaviour_as<game_room>()->DesignedLevel = &level;
    return autoplay_level(h, 30, options);
}

TEST(CarefulPlayer, WinsLevelOneOnEverySeedWithAndWithoutItsHints) {
    for (const bool hints : {true, false}) {
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            Harness h;
            if (!hints) h.g().GameLevelUnlock[0] = 2;
            const AutoplayResult result = autoplay_level(h, 1, careful(seed));
            EXPECT_TRUE(result.accomplished) << "seed " << seed << (hints ? " with" : " without") << " hints, at "
                                             << result.clock << " s";
        }
    }
}

// Its aim is its own seed's: the same seed steers the same way to the frame, another
// seed otherwise, and the expert steers otherwise again.
TEST(CarefulPlayer, SteersWithTheNoiseOfItsSeed) {
    const LevelDescription level = bare_level_one();
    const AutoplayResult first = play(level, careful(1));
    const AutoplayResult again = play(level, careful(1));
    const AutoplayResult other = play(level, careful(2));
    const AutoplayResult expert = play(level, kExpert);
    ASSERT_TRUE(first.accomplished && other.accomplished && expert.accomplished);
    EXPECT_EQ(first.figures.path, again.figures.path);
    EXPECT_NE(first.figures.path, other.figures.path);
    EXPECT_NE(first.figures.path, expert.figures.path);
}

// How near the visible agent's body came to a light's detecting shape over a play, by
// stepping the distance at which the shape still covers it. A light may pass over it in full stealth.
float closest_approach(const LevelDescription& level, const PlayerOptions& options, bool& won) {
    Harness h;
    auto* room = h.node("Game_room").behaviour_as<game_room>();
    room->DesignedLevel = &level;
    h.start_level(30);
    float closest = 1000.0f;
    bot::PlanPlayer player(h, *room, h.frame_delta(), options, [&] {
        if (h.g().PlayerStatus == GlobalVariableScope::PlayerStatusStealth) return;
        const Vec2 agent = room->PlayerNode->position();
        for (const DetectLight& light : room->DetectLightArray) {
            const engine::SensorArea* area = light.light_object();
            for (float gap = 0.0f; gap < closest; gap += 1.0f) {
                if (bot::light_covers(light, {area->position(), area->rotation()}, agent, room->PlayerNode->radius() + gap)) {
                    closest = gap;
                    break;
                }
            }
        }
    });
    won = player.play();
    return closest;
}

// A square light sweeps along row 1 and back while the way runs along it: the expert slips
// past its edge, the careful player keeps well clear.
TEST(CarefulPlayer, KeepsClearOfEveryLight) {
    LevelDescription level = bare_level_one();
    level.Lights = {MovingLightDescription{1, cell(3, 1), {cell(0, 1), cell(3, 1)}, {2.0, 8.0}, {5.0, 11.0}},
                    StaticLightDescription{2, {1740, 300}}};
    bool expert_won = false;
    bool careful_won = false;
    const float expert_gap = closest_approach(level, kExpert, expert_won);
    const float careful_gap = closest_approach(level, careful(), careful_won);
    ASSERT_TRUE(expert_won && careful_won);
    // Its aim wanders by a few units between corrections.
    EXPECT_GE(careful_gap, 24.0f);
    EXPECT_LT(expert_gap, careful_gap);
}

// A light the plan did not foresee: once the agent walks or dashes right along row 1 from
// (0,1) towards (2,1), a circle
// that stood in the dead end (1,0) jumps onto the way so that the agent would reach it
// 0.1 s later, and leaves 0.4 s later. The expert stops in the frame; the careful
// player answers a quarter second late and walks into it.
AutoplayResult play_with_surprise(const PlayerOptions& options) {
    LevelDescription level = bare_level_one();
    const Vec2 parked = cell(1, 0);
    level.Lights = {MovingLightDescription{0, parked, {parked, parked}, {100.0, 110.0}, {101.0, 111.0}}};
    Harness h;
    auto* room = h.node("Game_room").behaviour_as<game_room>();
    room->DesignedLevel = &level;
    h.start_level(30);
    bool sprung = false;
    const double frame = h.frame_delta();
    bot::PlanPlayer player(h, *room, frame, options, [&] {
        const GlobalVariableScope& g = h.g();
        const Vec2 v = room->PlayerNode->velocity();
        const Vec2 at = room->PlayerNode->position() - game_room::kLevelOrigin;
        // Sprung in the frame before a plan step starts, so that the expert sees it at once.
        const double steps = (g.PlayerConsumedTime + frame) / bot::kStepSeconds;
        const bool step_starts = std::abs(steps - std::round(steps)) * bot::kStepSeconds < frame / 2.0;
        if (sprung || !step_starts || at.y < 500.0f || at.x < 400.0f || at.x > 700.0f || v.x < 50.0f) return;
        sprung = true;
        const float ahead = room->PlayerNode->radius() + 120.0f + v.x * 0.1f;
        const Vec2 onto = Vec2{at.x + ahead, at.y} + game_room::kLevelOrigin;
        const double now = g.PlayerConsumedTime;
        // A run that the next frame finds under way puts it there; it rests, runs off
        // across the way, and rests out of the maze for the rest of the level.
        const Vec2 home = onto + Vec2{0.0f, -2000.0f};
        MovingRedLight& light = room->DetectLightArray[0].RedLight2;
        light.StartPosition = onto;
        light.Position = {onto, home, home};
        light.MovingTime = {now - 0.5, now + 0.4, now + 0.6};
        light.SuspendTime = {now + 0.02, now + 0.5, now + 500.0};
    });
    AutoplayResult result;
    result.accomplished = player.play();
    result.clock = h.g().PlayerConsumedTime;
    EXPECT_TRUE(sprung);
    if (h.g().PlayerGameStatus == GlobalVariableScope::PlayerGameStatusFailed) result.caught_by = CaughtBy{0, "moving"};
    return result;
}

TEST(CarefulPlayer, ReactsLateToALightItDidNotForesee) {
    const AutoplayResult expert = play_with_surprise(kExpert);
    EXPECT_FALSE(expert.caught_by.has_value()) << "expert caught at " << expert.clock << " s";
    EXPECT_TRUE(expert.accomplished);
    const AutoplayResult late = play_with_surprise(careful());
    EXPECT_TRUE(late.caught_by.has_value()) << "careful player " << (late.accomplished ? "won" : "gave up") << " at " << late.clock;
}

// Level 1's maze with the wall between (0,0) and (1,0) taken out: the short way to the info
// point runs along row 0 through (1,0), the long one round by row 1. Lights in (1,0) flash
// a twentieth of a second after they are touched, so the short way cannot be crossed.
TEST(BothPlayers, ChooseTheDarkLoopWhenTheLitOneCannotBeCrossed) {
    LevelDescription level = bare_level_one();
    level.Cells[0].Right = false;
    level.Lights = {InteractionLightDescription{1, cell(1, 0), 0.0, 0.05, 5.0, 5.1}};
    const std::vector<std::pair<int, int>> dark{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}, {3, 0}, {3, 1}};
    for (const PlayerOptions& options : {kExpert, careful()}) {
        const AutoplayResult result = play(level, options);
        EXPECT_TRUE(result.accomplished) << bot::player_kind_name(options.kind) << " at " << result.clock << " s";
        ASSERT_GE(result.way.size(), dark.size());
        EXPECT_TRUE(std::equal(dark.begin(), dark.end(), result.way.begin())) << bot::player_kind_name(options.kind);
    }
    // Without the lights the short way is the quicker.
    level.Lights.clear();
    const AutoplayResult open = play(level, kExpert);
    ASSERT_GE(open.way.size(), 2u);
    EXPECT_EQ(open.way[1], (std::pair<int, int>{1, 0}));
}

TEST(ExpertPlayer, ForbiddenStealthNeverPressesIt) {
    Harness h;
    const AutoplayResult result = autoplay_level(h, 1, {PlayerKind::expert, 1, false});
    EXPECT_TRUE(result.accomplished);
    EXPECT_EQ(result.figures.stealth_seconds, 0.0);
}

}  // namespace
}  // namespace blindspot
