/*
 * Checks the plain calculations behind the controls' looks by calling them directly with values,
 * with no level running and no state carried between cases. They cover whether two footprints
 * overlap, how a control's opacity moves toward its target, which frame a progress ring shows, and
 * when the stealth look blinks. The tables place values on both sides of each limit, so a changed
 * comparison or rounding shows up as a failing case.
 */
#include <gtest/gtest.h>

#include "game/progress_ring.h"
#include "player/control_fade.h"
#include "player/game_player.h"
#include "state/global_variable_scope.h"

namespace blindspot::testing {
namespace {

using G = GlobalVariableScope;

struct Overlap {
    const char* name;
    Footprint thing;
    bool overlaps;
};
void PrintTo(const Overlap& c, std::ostream* out) { *out << c.name; }

class FootprintOverlap : public ::testing::TestWithParam<Overlap> {};

// The joystick's picture: 240 units across at (-430, 140) from the view's centre.
constexpr Footprint kJoystick{{-430.0f, 140.0f}, {120.0f, 120.0f}};

TEST_P(FootprintOverlap, TellsWhatLiesBeneathAControl) {
    // The test is made in both orders because the answer must not depend on which footprint comes
    // first.
    EXPECT_EQ(footprints_overlap(kJoystick, GetParam().thing), GetParam().overlaps);
    EXPECT_EQ(footprints_overlap(GetParam().thing, kJoystick), GetParam().overlaps);
}

// A footprint is a centre and half sizes, and two overlap while their centres are closer than the
// half sizes added up. For the agent that sum is 120 + 40 = 160: at the rim the centres are 140
// apart, and just clear they are exactly 160 apart, so touching edges do not count. For the light
// it is 240, with distances of 230 and 250.
INSTANTIATE_TEST_SUITE_P(
    Things, FootprintOverlap,
    ::testing::Values(Overlap{"AgentInTheMiddle", {{-430.0f, 140.0f}, {40.0f, 40.0f}}, true},
                      Overlap{"AgentAtTheRim", {{-290.0f, 140.0f}, {40.0f, 40.0f}}, true},
                      Overlap{"AgentJustClear", {{-270.0f, 140.0f}, {40.0f, 40.0f}}, false},
                      Overlap{"LightAboveReachingIn", {{-430.0f, -90.0f}, {120.0f, 120.0f}}, true},
                      Overlap{"LightAboveClear", {{-430.0f, -110.0f}, {120.0f, 120.0f}}, false},
                      Overlap{"ViewCentre", {{0.0f, 0.0f}, {40.0f, 40.0f}}, false}),
    [](const auto& run) { return std::string(run.param.name); });

// The first argument says that the control is covered, the second that it is held. Being held wins
// over being covered.
TEST(ControlFadeRule, FaintOnlyWhileCoveredAndNotHeld) {
    EXPECT_EQ(control_fade_rule::target(true, false), control_fade_rule::kFaint);
    EXPECT_EQ(control_fade_rule::target(true, true), 1.0f);
    EXPECT_EQ(control_fade_rule::target(false, false), 1.0f);
    EXPECT_EQ(control_fade_rule::target(false, true), 1.0f);
}

TEST(ControlFadeRule, TakesTheFadeTimeEitherWayAndStopsAtTheTarget) {
    const double step = 1.0 / 60.0;
    // Adding 0.5 before the cast rounds to the nearest whole frame, as the cast alone would cut
    // off a quotient that falls just short.
    const int frames = static_cast<int>(control_fade_rule::kFadeTime / step + 0.5);
    float opacity = 1.0f;
    // One step fewer than the fade takes must still leave the opacity above the faint value. The
    // two steps after it include one to spare, which absorbs rounding and shows that the fade does
    // not run past its target.
    for (int i = 0; i < frames - 1; ++i) opacity = control_fade_rule::step(opacity, true, false, step);
    EXPECT_GT(opacity, control_fade_rule::kFaint);
    opacity = control_fade_rule::step(opacity, true, false, step);
    opacity = control_fade_rule::step(opacity, true, false, step);
    EXPECT_FLOAT_EQ(opacity, control_fade_rule::kFaint);
    // A finger on the control brings it back at once, in the same time.
    for (int i = 0; i < frames + 1; ++i) opacity = control_fade_rule::step(opacity, true, true, step);
    EXPECT_FLOAT_EQ(opacity, 1.0f);
}

struct RingCase {
    double time;
    int frame;
};
void PrintTo(const RingCase& c, std::ostream* out) { *out << c.time << " s, frame " << c.frame; }

class ProgressRingFrame : public ::testing::TestWithParam<RingCase> {};

TEST_P(ProgressRingFrame, FillsOverTheCount) {
    EXPECT_EQ(progress_ring_frame(GetParam().time, 3.0), GetParam().frame);
}

// A count at or below zero shows the empty frame 0, while a sixtieth of a second already shows
// frame 1. From the full count onward the index stays on the last frame, so a time of 4 out of 3
// seconds cannot run past the picture's frames.
INSTANTIATE_TEST_SUITE_P(Counts, ProgressRingFrame,
                         ::testing::Values(RingCase{0.0, 0}, RingCase{-0.5, 0}, RingCase{1.0 / 60.0, 1},
                                           RingCase{1.5, kProgressRingFrames / 2},
                                           RingCase{3.0, kProgressRingFrames - 1},
                                           RingCase{4.0, kProgressRingFrames - 1}));

struct Blink {
    const char* name;
    std::int64_t status;
    double energy;
    bool soon;
    bool dark;
};
void PrintTo(const Blink& c, std::ostream* out) { *out << c.name; }

class StealthWarning : public ::testing::TestWithParam<Blink> {};

TEST_P(StealthWarning, BlinksInTheLastHalfSecondOfStealth) {
    // With 0.5 units kept for the exit, an energy of 1.0 leaves half a second of stealth and
    // starts the warning, while 1.01 does not. At 0.8 the look is dark in full stealth, yet the
    // same energy gives no warning in other states.
    EXPECT_EQ(game_player::stealth_runs_out_soon(GetParam().status, GetParam().energy), GetParam().soon);
    EXPECT_EQ(game_player::stealth_blink_dark(GetParam().status, GetParam().energy), GetParam().dark);
}

// The exit starts by itself at 0.5 units of energy, which falls one unit a second.
INSTANTIATE_TEST_SUITE_P(
    States, StealthWarning,
    ::testing::Values(Blink{"PlentyLeft", G::PlayerStatusStealth, 6.0, false, false},
                      Blink{"JustBeforeTheWarning", G::PlayerStatusStealth, 1.01, false, false},
                      Blink{"WarningStartsDark", G::PlayerStatusStealth, 1.0, true, true},
                      Blink{"LightPhase", G::PlayerStatusStealth, 0.9, true, false},
                      Blink{"DarkPhaseAgain", G::PlayerStatusStealth, 0.8, true, true},
                      Blink{"NotInFullStealth", G::PlayerStatusEnterStealth, 0.8, false, false},
                      Blink{"Visible", G::PlayerStatusNormal, 0.8, false, false}),
    [](const auto& run) { return std::string(run.param.name); });

}  // namespace
}  // namespace blindspot::testing
