/*
 * Presses, slides and releases fingers on the joystick and the stealth button of level 1, then
 * checks the game state, the body's speed, the sounds and the pictures that follow. Tables cover
 * the joystick's reach, the sound of each pace and the states in which a stealth press counts.
 * Other tests use two fingers at once, since the joystick must keep to the finger that took hold
 * of it. Finger 0 is the default, and a second finger is numbered 1. Where a test needs a special
 * state, it writes it after the level has started.
 */
#include <cmath>
#include <numbers>
#include <string>

#include "engine/audio_player.h"
#include "engine/progress_bar.h"
#include "player/level_one_fixture.h"

namespace blindspot::testing {
namespace {

using G = GlobalVariableScope;
constexpr float kPi = std::numbers::pi_v<float>;

// One finger position and what must follow from it. The knob is also given as an offset from the
// joystick's centre.
struct StickCase {
    const char* name;
    engine::Vec2 finger;  // offset from the joystick's centre
    bool moving;
    bool dashing;
    float speed;
    engine::Vec2 knob;
};
void PrintTo(const StickCase& c, std::ostream* out) { *out << c.name; }

class JoystickReach : public LevelOne, public ::testing::WithParamInterface<StickCase> {};

// From the spawn the agent has room in every direction used here for the frames measured.
TEST_P(JoystickReach, DecidesWalkDashOrStand) {
    const StickCase& c = GetParam();
    start();
    // Put down at the centre and slid out: the press holds wherever the finger goes.
    hold_joystick({});
    // The press has to be seen at the centre for a frame before the finger slides, because a first
    // touch far outside would not be a hold carried outward.
    h.frames(1);
    move_joystick_finger(c.finger);
    h.frames(10);
    EXPECT_EQ(knob_frame(), 1);
    EXPECT_EQ(g().PlayerMoving, c.moving);
    EXPECT_EQ(g().PlayerDashing, c.dashing);
    EXPECT_NEAR(knob_offset().x, c.knob.x, 0.01f);
    EXPECT_NEAR(knob_offset().y, c.knob.y, 0.01f);
    EXPECT_NEAR(agent().velocity().length(), c.speed, 0.01f);
    // At the centre there is no direction to compare, so the heading is checked only for a moving
    // agent.
    if (c.moving) {
        const float heading = std::atan2(c.finger.y, c.finger.x);
        EXPECT_NEAR(g().PlayerMovingAngle, heading, 1e-5);
        // Angles a full turn apart mean the same heading. The remainder brings the difference into
        // the range from -pi to pi, so a rotation of -pi against a heading of pi gives 0 rather
        // than -2 pi.
        EXPECT_NEAR(std::remainder(agent().rotation() - heading, 2.0f * kPi), 0.0f, 1e-5);
    }

    h.release();
    h.frames(2);
    EXPECT_EQ(knob_frame(), 0);
    EXPECT_EQ(knob_offset(), (engine::Vec2{}));
    EXPECT_FALSE(g().PlayerMoving);
    EXPECT_EQ(agent().velocity(), (engine::Vec2{}));
}

// The dash ring starts at 80 units and includes that distance: 79.5 still walks, 80 dashes. The
// knob follows the finger up to 120 units, so a finger at 300 leaves it at 120 while the dash goes
// on.
INSTANTIATE_TEST_SUITE_P(
    Distances, JoystickReach,
    ::testing::Values(StickCase{"AtTheCentreStands", {0, 0}, false, false, 0.0f, {0, 0}},
                      StickCase{"InsideWalks", {0, 50}, true, false, 100.0f, {0, 50}},
                      StickCase{"JustShortOfTheRingWalks", {0, 79.5f}, true, false, 100.0f, {0, 79.5f}},
                      StickCase{"OnTheRingDashes", {-80, 0}, true, true, 400.0f, {-80, 0}},
                      StickCase{"FarBeyondTheRimDashesWithTheKnobOnTheRim", {300, 0}, true, true, 400.0f, {120, 0}}),
    [](const auto& stick) { return std::string(stick.param.name); });

struct SoundCase {
    const char* name;
    engine::Vec2 finger;
    double dash_energy;
    std::int64_t status;
    bool steps;
    bool dash;
};
void PrintTo(const SoundCase& c, std::ostream* out) { *out << c.name; }

class JoystickSounds : public LevelOne, public ::testing::WithParamInterface<SoundCase> {};

// The sound follows the pace the body takes.
TEST_P(JoystickSounds, MatchThePace) {
    const SoundCase& c = GetParam();
    start();
    hold_joystick(c.finger);
    h.frames(1);
    // The joystick is already held when energy and status are overwritten, so the next frame has
    // to choose the sound from the new values.
    g().PlayerDashEnergy = c.dash_energy;
    g().PlayerStatus = c.status;
    h.frames(1);
    EXPECT_EQ(static_cast<engine::AudioPlayer&>(hud("Joystick/MovingSound")).is_playing(), c.steps);
    EXPECT_EQ(static_cast<engine::AudioPlayer&>(hud("Joystick/DashSound")).is_playing(), c.dash);
}

// Status 0 is the normal state and 2 is full stealth. A finger at 100 units stands in the dash
// ring, yet without energy the steps are heard, and in stealth neither sound plays.
INSTANTIATE_TEST_SUITE_P(
    Paces, JoystickSounds,
    ::testing::Values(SoundCase{"Walking", {0, 50}, 3.0, 0, true, false},
                      SoundCase{"Dashing", {0, 100}, 3.0, 0, false, true},
                      SoundCase{"DashRingWithoutEnergyWalks", {0, 100}, 0.0, 0, true, false},
                      SoundCase{"StandingAtTheCentre", {0, 0}, 3.0, 0, false, false},
                      SoundCase{"InStealth", {0, 100}, 3.0, 2, false, false}),
    [](const auto& sound) { return std::string(sound.param.name); });

TEST_F(LevelOne, JoystickFollowsItsOwnFingerWhileAnotherPressesStealth) {
    start();
    hold_joystick({-60.0f, 0.0f}, 0);
    h.frames(3);
    // A finger straight to the left gives an angle of pi. If the joystick took up the second
    // finger, far to the right, the angle would turn toward 0.
    ASSERT_NEAR(g().PlayerMovingAngle, kPi, 1e-5);

    // The second finger is the latest on the screen, far to the right.
    h.press(h.target_centre("stealth_button"), 1);
    h.frames(3);
    EXPECT_EQ(g().PlayerStatus, G::PlayerStatusEnterStealth);
    EXPECT_NEAR(g().PlayerMovingAngle, kPi, 1e-5);
    EXPECT_EQ(knob_offset(), (engine::Vec2{-60.0f, 0.0f}));

    // Steering still follows the first finger in stealth, but the body stays.
    move_joystick_finger({0.0f, 60.0f}, 0);
    h.frames(3);
    EXPECT_NEAR(g().PlayerMovingAngle, kPi / 2.0f, 1e-5);
    EXPECT_EQ(knob_offset(), (engine::Vec2{0.0f, 60.0f}));
    EXPECT_TRUE(g().PlayerMoving);
    EXPECT_EQ(agent().velocity(), (engine::Vec2{}));

    // Lifting the second finger must not let go of the joystick, which the first one still holds.
    h.release(1);
    h.frames(1);
    EXPECT_NEAR(g().PlayerMovingAngle, kPi / 2.0f, 1e-5);
    EXPECT_EQ(knob_frame(), 1);
}

TEST_F(LevelOne, PauseLetsGoOfTheJoystickUntilItIsTouchedAgain) {
    start();
    hold_joystick({0.0f, 50.0f});
    h.frames(3);
    // The second finger taps the button while finger 0 stays down on the joystick, so what follows
    // shows the pause itself letting go of it.
    h.tap("pause_button", 1);
    EXPECT_EQ(knob_frame(), 0);
    EXPECT_EQ(knob_offset(), (engine::Vec2{}));
    EXPECT_FALSE(g().PlayerMoving);
    EXPECT_TRUE(static_cast<engine::AudioPlayer&>(hud("Joystick/MovingSound")).paused());

    h.tap("game_node_back_button", 1);
    ASSERT_FALSE(g().LevelPaused);
    h.frames(5);
    // The finger held through the pause steers nothing.
    EXPECT_FALSE(g().PlayerMoving);
    EXPECT_FALSE(static_cast<engine::AudioPlayer&>(hud("Joystick/MovingSound")).paused());
    // The old press has to end before a new one can take hold, and only that new press steers
    // again.
    h.release();
    hold_joystick({0.0f, 50.0f});
    h.frames(3);
    EXPECT_TRUE(g().PlayerMoving);
}

// The state before a press and the status expected a frame later. The statuses run from 0 for
// normal through 1 for entering and 2 for full stealth to 3 for leaving.
struct StealthPress {
    const char* name;
    std::int64_t status;
    double energy;
    bool paused;
    std::int64_t status_after;
};
void PrintTo(const StealthPress& c, std::ostream* out) { *out << c.name; }

class StealthButtonPress : public LevelOne, public ::testing::WithParamInterface<StealthPress> {};

TEST_P(StealthButtonPress, ChangesTheStateOnlyWhereItMay) {
    const StealthPress& c = GetParam();
    start();
    g().PlayerStatus = c.status;
    g().PlayerStealthEnergy = c.energy;
    g().LevelPaused = c.paused;
    h.press(h.target_centre("stealth_button"));
    h.frames(1);
    EXPECT_EQ(g().PlayerStatus, c.status_after);
    auto& enter = static_cast<engine::AudioPlayer&>(hud("StealthButton/EnterStealth"));
    auto& exit = static_cast<engine::AudioPlayer&>(hud("StealthButton/ExitStealth"));
    // Both sound players follow the pause flag, whether or not the press changed the state.
    EXPECT_EQ(enter.paused(), c.paused);
    EXPECT_EQ(exit.paused(), c.paused);
    // The base picture shows the finger, even when the press is refused for want of energy or
    // during an entry or exit. While paused it does not react.
    EXPECT_EQ(sprite("Game_room/GameInterface/StealthButton/BaseButton").frame(), c.paused ? 0 : 1);
    h.release();
    h.frames(1);
    EXPECT_EQ(sprite("Game_room/GameInterface/StealthButton/BaseButton").frame(), 0);
}

// Entering needs a full unit, which is what the half-second entry and the half-second exit use at
// one unit a second. An energy of 0.99 is therefore refused and 1.0 accepted.
INSTANTIATE_TEST_SUITE_P(
    States, StealthButtonPress,
    ::testing::Values(StealthPress{"NormalJustShortOfEnergyIsRefused", 0, 0.99, false, 0},
                      StealthPress{"NormalWithOneUnitEnters", 0, 1.0, false, 1},
                      StealthPress{"StealthWithHalfAUnitExits", 2, 0.5, false, 3},
                      StealthPress{"DuringAnEntryNothingChanges", 1, 6.0, false, 1},
                      StealthPress{"DuringAnExitNothingChanges", 3, 6.0, false, 3},
                      StealthPress{"WhilePausedNothingChangesAndTheSoundsHold", 0, 12.0, true, 0}),
    [](const auto& press) { return std::string(press.param.name); });

TEST_F(LevelOne, StealthIconShowsTheStateNotTheFinger) {
    start();
    auto& icon = sprite("Game_room/GameInterface/StealthButton/Button");
    // The icon changes when a state is completed, not when the change begins: entering still shows
    // frame 0, and leaving still shows frame 1.
    for (auto [status, frame] : {std::pair{0, 0}, {1, 0}, {2, 1}, {3, 1}}) {
        g().PlayerStatus = status;
        g().LevelPaused = true;  // holds the state machine still
        h.frames(1);
        EXPECT_EQ(icon.frame(), frame) << "status " << status;
    }
}

struct Energies {
    double dash;
    double stealth;
    float dash_bar;
    float stealth_bar;
};

TEST_F(LevelOne, BarsShowBothEnergiesOnTheirOwnScaleEvenWhilePaused) {
    start();
    g().LevelPaused = true;
    // Both bars run from 0 to 10, but full dash energy is 3 and full stealth energy is 12. In the
    // last row 1.5 / 3 x 10 gives 5 and 3 / 12 x 10 gives 2.5, so a scale shared by both would
    // fail.
    for (const Energies& e : {Energies{3.0, 12.0, 10.0f, 10.0f}, Energies{0.0, 0.0, 0.0f, 0.0f},
                              Energies{1.5, 3.0, 5.0f, 2.5f}}) {
        // The pause keeps the energies from draining or refilling, so the bars are compared with
        // exactly the values written here.
        g().PlayerDashEnergy = e.dash;
        g().PlayerStealthEnergy = e.stealth;
        h.frames(1);
        EXPECT_FLOAT_EQ(static_cast<engine::ProgressBar&>(hud("DashBar")).value(), e.dash_bar);
        EXPECT_FLOAT_EQ(static_cast<engine::ProgressBar&>(hud("StealthBar")).value(), e.stealth_bar);
    }
}

}  // namespace
}  // namespace blindspot::testing
