/*
 * Drives the agent of level 1 and checks its speed, its dash trail, its energies, its stealth
 * states and the info mark against times and amounts. Most tests start the level, hold the
 * joystick at a walking or dashing offset, run a number of frames and then read the shared game
 * state along with the nodes that show it. Some write energies or flags straight into that state
 * to reach a situation quickly, and do so after the start, since building the level resets the
 * agent. The last suite rebuilds the level in two ways and expects nothing of the earlier run to
 * remain.
 */
#include <cmath>
#include <string>

#include "engine/label.h"
#include "engine/progress_bar.h"
#include "player/game_player.h"
#include "player/level_one_fixture.h"

namespace blindspot::testing {
namespace {

using G = GlobalVariableScope;

// Offsets of the finger from the joystick's centre, with positive y pointing down. The dash ring
// begins 80 units out, so 100 dashes and 50 walks.
constexpr engine::Vec2 kDashDown{0.0f, 100.0f};
constexpr engine::Vec2 kWalkDown{0.0f, 50.0f};

TEST_F(LevelOne, DashRunsAtFourTimesTheWalkAndLeavesACountedTrail) {
    start();
    hold_joystick(kWalkDown);
    h.frames(10);
    EXPECT_NEAR(agent().velocity().y, 100.0f, 0.01f);
    EXPECT_EQ(trail_sprites(), 0);

    move_joystick_finger(kDashDown);
    h.frames(2);
    const float y_before = agent().position().y;
    for (int frame = 0; frame < 30; ++frame) {
        h.frames(1);
        // Every live trail sprite counts itself, however many come and go.
        ASSERT_EQ(trail_sprites(), g().PlayerNeedFreeShadowCount);
    }
    // Thirty frames are half a second, so a dash at 400 units a second covers 200 units.
    EXPECT_NEAR(agent().velocity().y, 400.0f, 0.01f);
    EXPECT_NEAR(agent().position().y - y_before, 400.0f * 30 * kFrame, 1.0f);
    // One sprite per physics step, none expired yet.
    EXPECT_NEAR(trail_sprites(), 31, 2);

    h.release();
    // A trail sprite lives for 1.5 seconds, so 1.6 seconds after the release the last one is gone
    // and the counter must be back at zero.
    h.frames(int(1.6 / kFrame));
    EXPECT_EQ(trail_sprites(), 0);
    EXPECT_EQ(g().PlayerNeedFreeShadowCount, 0);
}

TEST_F(LevelOne, TrailSpriteFadesFromItsFirstLook) {
    start();
    hold_joystick(kDashDown);
    h.frames(2);
    h.release();
    h.frames(1);
    engine::Node* trail = h.node("Game_room").child("PlayerShadow");
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->draw_layer(), -1);
    // A fresh sprite has 1.5 seconds left, which gives 0.8 x 1.5 / 2 = 0.6. The lower bound of
    // 0.55 allows it to have aged by up to an eighth of a second. The pointer stays usable for the
    // 30 frames below because they are shorter than the sprite's life.
    const float first = trail->opacity();
    EXPECT_LE(first, 0.6f);
    EXPECT_GT(first, 0.55f);
    h.frames(30);
    // 0.8 x remaining life / 2: half a second takes 0.2 off.
    EXPECT_NEAR(first - trail->opacity(), 0.2f, 0.02f);
}

TEST_F(LevelOne, DashWithTheTrailSwitchedOffLeavesNoTrail) {
    g().GameElement = false;
    start();
    hold_joystick(kDashDown);
    h.frames(20);
    EXPECT_NEAR(agent().velocity().y, 400.0f, 0.01f);
    EXPECT_EQ(trail_sprites(), 0);
    EXPECT_EQ(g().PlayerNeedFreeShadowCount, 0);
}

TEST_F(LevelOne, DashRingWithoutEnergyWalksAndRefillsOnlyOutsideTheRing) {
    start();
    hold_joystick(kDashDown);
    h.frames(1);
    // Emptied once the joystick stands in the ring, before the body ever dashed.
    g().PlayerDashEnergy = 0.0;
    h.frames(60);
    // The flag tells that the joystick stands in the dash ring, not that the body dashes: without
    // energy the speed is that of a walk. The energy must be exactly zero after a full second,
    // since it does not refill while the finger stays in the ring.
    EXPECT_TRUE(g().PlayerDashing);
    EXPECT_NEAR(agent().velocity().y, 100.0f, 0.01f);
    EXPECT_EQ(g().PlayerDashEnergy, 0.0);
    EXPECT_EQ(trail_sprites(), 0);

    move_joystick_finger(kWalkDown);
    // This frame lets the new finger position take effect, so the 120 frames after it are two full
    // seconds of refilling: 2 x 0.25 = 0.5.
    h.frames(1);
    h.frames(120);
    // Walking refills a quarter unit a second.
    EXPECT_NEAR(g().PlayerDashEnergy, 0.5, 0.01);
}

TEST_F(LevelOne, StealthEntryWithLittleEnergyEndsByItselfAtZero) {
    start();
    hold_joystick(kWalkDown);
    h.frames(5);
    // Energy falls one unit a second in stealth. Half a second of entry leaves 0.7, full stealth
    // lasts 0.2 seconds until 0.5 is left, and the exit of half a second uses up the rest.
    g().PlayerStealthEnergy = 1.2;
    h.press(h.target_centre("stealth_button"), 1);
    h.frames(1);
    ASSERT_EQ(g().PlayerStatus, G::PlayerStatusEnterStealth);
    h.release(1);

    // Counts the frames until the status changes. The limit of 600 makes a state that does not end
    // fail the test instead of hanging it.
    const auto frames_in = [&](std::int64_t status) {
        int frames = 0;
        while (g().PlayerStatus == status && frames < 600) {
            h.frames(1);
            ++frames;
            EXPECT_GE(g().PlayerStealthEnergy, 0.0);
            // Frozen in every stealth state, although the joystick is held.
            if (g().PlayerStatus != G::PlayerStatusNormal) {
                EXPECT_EQ(agent().velocity(), (engine::Vec2{}));
            }
        }
        return frames;
    };
    // The frame that took the press already belonged to the entry, so it is added to the count.
    const int entry = 1 + frames_in(G::PlayerStatusEnterStealth);
    EXPECT_NEAR(entry * kFrame, 0.5, 1.5 * kFrame);
    ASSERT_EQ(g().PlayerStatus, G::PlayerStatusStealth);
    EXPECT_NEAR(g().PlayerStealthEnergy, 0.7, 1.5 * kFrame);

    const int stealth = frames_in(G::PlayerStatusStealth);
    EXPECT_NEAR(stealth * kFrame, 0.2, 1.5 * kFrame);
    ASSERT_EQ(g().PlayerStatus, G::PlayerStatusExitStealth);

    const int exit = frames_in(G::PlayerStatusExitStealth);
    EXPECT_NEAR(exit * kFrame, 0.5, 1.5 * kFrame);
    ASSERT_EQ(g().PlayerStatus, G::PlayerStatusNormal);
    EXPECT_NEAR(g().PlayerStealthEnergy, 0.0, 1.5 * kFrame);
    // The exit's last frame may carry the look past full, which draws as full.
    EXPECT_GE(h.node("Game_room/Player/PlayerImage").opacity(), 1.0f);

    // The joystick was held all along, so the agent walks again without a new press.
    h.frames(2);
    EXPECT_NEAR(agent().velocity().y, 100.0f, 0.01f);
}

TEST_F(LevelOne, StealthLooksAndHaloFollowTheStates) {
    start();
    h.tap("stealth_button");
    auto& image = h.node("Game_room/Player/PlayerImage");
    auto& halo = sprite("Game_room/Player/PlayerHalo");
    // About half of the 30-frame entry has passed, and the look is halfway from 1.0 to 0.5, hence
    // 0.75.
    h.frames(14);
    EXPECT_NEAR(image.opacity(), 0.75f, 0.02f);
    EXPECT_EQ(halo.frame(), 0);
    h.frames(30);
    ASSERT_EQ(g().PlayerStatus, G::PlayerStatusStealth);
    EXPECT_FLOAT_EQ(image.opacity(), 0.5f);
    EXPECT_EQ(halo.frame(), 1);
    // The stealth sprite shows what energy is left.
    EXPECT_NEAR(h.node("Game_room/Player/PlayerImage/PlayerStealth").opacity(), g().PlayerStealthEnergy / 12.0, 0.01);

    h.tap("stealth_button");
    ASSERT_EQ(g().PlayerStatus, G::PlayerStatusExitStealth);
    EXPECT_EQ(halo.frame(), 0);
    h.frames(40);
    EXPECT_EQ(g().PlayerStatus, G::PlayerStatusNormal);
    EXPECT_GE(image.opacity(), 1.0f);
}

TEST_F(LevelOne, PauseFreezesTheAgentButNotTheBarsTheSweepOrTheInfoPoint) {
    start();
    hold_joystick(kDashDown);
    h.frames(10);
    // Finger 0 still holds the joystick, so a second finger taps the pause button.
    h.tap("pause_button", 1);
    ASSERT_TRUE(g().LevelPaused);
    // One frame passes in the pause before the values are noted, so that the comparison is between
    // two paused moments.
    h.frames(1);

    const engine::Vec2 position = agent().position();
    const double dash = g().PlayerDashEnergy;
    const double stealth = g().PlayerStealthEnergy;
    const double clock = g().PlayerConsumedTime;
    const int trail = trail_sprites();
    const float trail_look = h.node("Game_room").child("PlayerShadow")->opacity();
    const std::string time_text = static_cast<engine::Label&>(hud("TimeLabel")).text();
    // Ninety frames are as long as a trail sprite's whole life, so an unchanged count shows that
    // the sprites stop ageing too.
    h.frames(90);
    EXPECT_EQ(agent().position(), position);
    EXPECT_EQ(agent().velocity(), (engine::Vec2{}));
    EXPECT_EQ(g().PlayerDashEnergy, dash);
    EXPECT_EQ(g().PlayerStealthEnergy, stealth);
    EXPECT_EQ(g().PlayerConsumedTime, clock);
    EXPECT_EQ(trail_sprites(), trail);
    EXPECT_EQ(h.node("Game_room").child("PlayerShadow")->opacity(), trail_look);
    EXPECT_EQ(static_cast<engine::Label&>(hud("TimeLabel")).text(), time_text);
    EXPECT_FALSE(g().PlayerMoving);

    // The full dash energy of 3 fills the bar to 10, so 1.5 must read 5 although the level is
    // paused.
    g().PlayerDashEnergy = 1.5;
    h.frames(1);
    EXPECT_FLOAT_EQ(static_cast<engine::ProgressBar&>(hud("DashBar")).value(), 5.0f);

    // The info point still counts, but the info mark waits for play to resume.
    g().PlayerRestartPosition = {720.0f, 330.0f};
    g().PlayerRestartSwitch = true;
    h.frames(int(3.2 / kFrame));
    EXPECT_TRUE(g().PlayerHaveInfo);
    EXPECT_EQ(h.node("Game_room/Player/PlayerImage/PlayerComplete").opacity(), 0.0f);

    // And a light still catches the agent: the light of level 1 waits at its start.
    g().PlayerRestartPosition = {0.0f, -30.0f};
    g().PlayerRestartSwitch = true;
    h.frames(3);
    EXPECT_EQ(g().PlayerGameStatus, G::PlayerGameStatusFailed);
}

TEST_F(LevelOne, InfoMarkFadesInOverThreeSecondsAndHidesAtOnce) {
    start();
    auto& mark = h.node("Game_room/Player/PlayerImage/PlayerComplete");
    EXPECT_EQ(mark.opacity(), 0.0f);
    g().PlayerHaveInfo = true;
    h.frames(90);
    EXPECT_NEAR(mark.opacity(), 0.5f, 0.01f);
    // With the 90 frames before, this makes 190, ten more than the fade needs, so the mark must
    // stop at exactly 1.
    h.frames(100);
    EXPECT_FLOAT_EQ(mark.opacity(), 1.0f);
    g().PlayerHaveInfo = false;
    h.frames(1);
    EXPECT_EQ(mark.opacity(), 0.0f);
}

struct Rebuild {
    const char* name;
    bool through_level_map;
};
// GoogleTest finds this overload through the namespace of the type, so it has to stay beside the
// struct. Failures then show the name rather than raw bytes.
void PrintTo(const Rebuild& c, std::ostream* out) { *out << c.name; }

class TrailAfterRebuild : public LevelOne, public ::testing::WithParamInterface<Rebuild> {};

TEST_P(TrailAfterRebuild, GoesAndTheAgentStartsAfresh) {
    start();
    hold_joystick(kDashDown);
    h.frames(15);
    h.release();
    // Together with the trail, the info flag and the stealth entry give the rebuild something to
    // reset in each check below.
    g().PlayerHaveInfo = true;
    h.tap("stealth_button");
    h.frames(1);
    ASSERT_GT(trail_sprites(), 0);
    h.tap("pause_button");

    if (GetParam().through_level_map) {
        h.tap("game_node_exit_button");
        h.finish_room_transition();
        ASSERT_TRUE(h.node("LevelSelection_room").self_visible());
        // Left behind in the suspended room until the level is entered again.
        EXPECT_GT(trail_sprites(), 0);
        h.start_level(1);
    } else {
        h.tap("game_restart_button");
        h.finish_room_transition();
    }
    EXPECT_EQ(trail_sprites(), 0);
    EXPECT_EQ(g().PlayerNeedFreeShadowCount, 0);
    EXPECT_FALSE(g().PlayerNeedFreeShadow);
    EXPECT_EQ(agent().position(), kSpawn);
    EXPECT_EQ(g().PlayerStatus, G::PlayerStatusNormal);
    EXPECT_FLOAT_EQ(h.node("Game_room/Player/PlayerImage").opacity(), 1.0f);
    EXPECT_EQ(h.node("Game_room/Player/PlayerImage/PlayerComplete").opacity(), 0.0f);

    // A walk at the normal pace shows that the stealth entry begun before the rebuild does not
    // freeze the new agent.
    hold_joystick(kWalkDown);
    h.frames(5);
    EXPECT_NEAR(agent().velocity().y, 100.0f, 0.01f);
}

// GoogleTest builds test names from these strings, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Rebuilds, TrailAfterRebuild,
                         ::testing::Values(Rebuild{"Restart", false}, Rebuild{"LevelMapAndBack", true}),
                         [](const auto& rebuild) { return std::string(rebuild.param.name); });

}  // namespace
}  // namespace blindspot::testing
