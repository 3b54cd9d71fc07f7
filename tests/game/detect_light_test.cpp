/*
 * Checks how the lights move, turn, flash and detect the agent, from the shared timetable up to
 * whole levels. Most tests build a maze from light descriptions, run the game's clock to a chosen
 * time and compare the light's node with a value worked out from the timetable. Frames seldom land
 * on the chosen time, so expected values use the clock actually reached or allow one frame of
 * travel. The interaction light runs on its own timer, which one fixture steps by hand to reach
 * exact times without a level. Being on a light and being caught by it are checked separately,
 * since stealth and the phase of a flash decide between them.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/sprite.h"
#include "game/detect_light.h"
#include "game_room_fixture.h"

namespace blindspot::testing {
namespace {

using G = GlobalVariableScope;
constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;
// A light's one frame of travel at its fastest in these tests.
constexpr float kFrameTravel = 8.01f;

class DetectLightTest : public GameRoomTest {
protected:
    // The base set-up has to come first, as starting the level needs the harness it prepares. Each
    // test then replaces the level's lights through build().
    void SetUp() override {
        GameRoomTest::SetUp();
        start_plain_level_1();
    }
    // The scene node of light i, which carries its position, rotation, opacity and detection
    // shapes. Indices follow the order of the descriptions given to build().
    engine::SensorArea& area(std::size_t i) { return *light(i).light_object(); }
};

// The timetable that the game, the bot and the generator all read: runs from 3 to 6 s and
// from 9 to 12 s of every 12 s cycle.
TEST(TimetablePlace, TellsTheRunUnderWayOrTheLastOneEnded) {
    const std::vector<double> begins{3.0, 9.0};
    const std::vector<double> ends{6.0, 12.0};
    // The columns are the clock, the run under way or -1, the share of that run completed, and the
    // last run ended in this cycle or -1.
    const struct {
        double clock;
        int run;
        double ratio;
        int last_ended;
    } cases[] = {
        {0.0, -1, 0.0, -1},   // before the first run
        {4.5, 0, 0.5, -1},    // half way through the first
        {6.0, -1, 0.0, 0},    // the first has just ended
        {11.25, 1, 0.75, 0},  // three quarters through the second
        {13.0, -1, 0.0, -1},  // a new cycle, before its first run
        {-1.5, 1, 0.5, 0},    // a clock before 0 counts back from the end of a cycle
    };
    for (const auto& c : cases) {
        // The cycle is as long as the last end, 12 s. A clock of 11.25 is in run 1 at (11.25 - 9)
        // / 3 = 0.75, and -1.5 counts as 10.5, giving (10.5 - 9) / 3 = 0.5. A run's end is outside
        // it: at 6.0 run 0 is already over.
        const TimetablePlace place = timetable_place(begins, ends, c.clock);
        EXPECT_EQ(place.run, c.run) << "at " << c.clock << " s";
        EXPECT_DOUBLE_EQ(place.ratio, c.ratio) << "at " << c.clock << " s";
        EXPECT_EQ(place.last_ended, c.last_ended) << "at " << c.clock << " s";
    }
    // An empty timetable has no cycle length to divide by, and must still give a plain "no run"
    // answer.
    const TimetablePlace none = timetable_place({}, {}, 5.0);
    EXPECT_EQ(none.run, -1);
    EXPECT_EQ(none.last_ended, -1);
}

// Level 1's light: waits 3 s in cell (1, 0), runs to cell (5, 0) until 6 s, waits until
// 9 s and runs back until 12 s.
TEST_F(DetectLightTest, AMovingLightFollowsItsTimetable) {
    build(maze_with({MovingLightDescription{0, cell(1, 0), {cell(5, 0), cell(1, 0)}, {3.0, 9.0}, {6.0, 12.0}}}));
    const Vec2 start = world(cell(1, 0));
    const Vec2 end = world(cell(5, 0));
    // The point a share r of the way from a to b, as a light moving at constant speed reaches it.
    const auto at = [&](Vec2 a, Vec2 b, double r) { return a + (b - a) * static_cast<float>(r); };
    const auto expect_near = [](Vec2 actual, Vec2 expected, float tolerance) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
    };

    run_clock_to(1.5);
    // No run has begun yet, so the position must match exactly, with no tolerance.
    expect_near(area(0).position(), start, 0.0f);
    EXPECT_NEAR(area(0).opacity(), 0.5, 0.02) << "the middle of the first rest";
    run_clock_to(2.25);
    // During a rest the opacity falls to 0.5 at the middle and rises again: 0.5 + |t - middle| /
    // half the rest. For the rest from 0 to 3 s, t = 2.25 gives 0.5 + 0.75 / 1.5 = 1.0.
    EXPECT_NEAR(area(0).opacity(), 0.5 + std::abs(g().PlayerConsumedTime - 1.5) / 1.5, 1e-5);

    run_clock_to(4.5);
    expect_near(area(0).position(), at(start, end, (g().PlayerConsumedTime - 3.0) / 3.0), 0.01f);
    // The formula for the rest comes close to 1.5 just before 3 s. The run does not write the
    // opacity, so that last value stays, which is why this is not a test for exactly 1.
    EXPECT_GE(area(0).opacity(), 1.0f) << "a run leaves the opacity alone";

    run_clock_to(7.5);
    // The light stays where its last running frame put it, which can be up to one frame of travel
    // short of the waypoint.
    expect_near(area(0).position(), end, kFrameTravel);
    EXPECT_NEAR(area(0).opacity(), 0.5, 0.02);

    run_clock_to(10.5);
    expect_near(area(0).position(), at(end, start, (g().PlayerConsumedTime - 9.0) / 3.0), 0.01f);

    run_clock_to(13.0);
    expect_near(area(0).position(), start, kFrameTravel);
    // At 13 s the timetable is 1 s into its second cycle, so the opacity is about 0.5 + |1 - 1.5|
    // / 1.5 = 0.83.
    EXPECT_NEAR(area(0).opacity(), 0.5 + std::abs(g().PlayerConsumedTime - 12.0 - 1.5) / 1.5, 1e-5);
}

TEST_F(DetectLightTest, AMovingLightCopiesOneTimeEntryPerWaypoint) {
    // One waypoint comes with three entries in each list of times. Only the first pair, 1.0 and
    // 4.0, may reach the record; the surplus is dropped.
    room().add_moving_redlight(0, cell(1, 0), {cell(5, 0)}, {1.0, 2.0, 3.0}, {4.0, 5.0, 6.0});
    const MovingRedLight& r = room().DetectLightArray.back().RedLight2;
    EXPECT_EQ(r.Position, std::vector<Vec2>{world(cell(5, 0))});
    EXPECT_EQ(r.MovingTime, std::vector<double>{1.0});
    EXPECT_EQ(r.SuspendTime, std::vector<double>{4.0});
    EXPECT_EQ(r.StartPosition, world(cell(1, 0)));
}

// One heading to check: the light starts at rotation_degrees, turns once every duration seconds
// and is looked at when the game's clock reads about clock.
struct TurnCase {
    double rotation_degrees;
    double duration;
    bool clockwise;
    double clock;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TurnCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << (c.clockwise ? "clockwise" : "anticlockwise") << " from " << c.rotation_degrees << " degrees, a turn in "
         << c.duration << " s, at " << c.clock << " s";
}

class RotatingLightTest : public DetectLightTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RotatingLightTest, TurnsOnceEveryDuration) {
    const TurnCase c = GetParam();
    build(maze_with({RotatingLightDescription{{1140.0f, 420.0f}, c.rotation_degrees, c.duration, c.clockwise}}));
    run_clock_to(c.clock);
    // Only the time within the present turn counts, so the rotation does not grow from turn to
    // turn. For a duration of 18 s, a clock of 20 s leaves 2 s, or 40 degrees, which added to the
    // initial 45 makes 85.
    const double t = std::fmod(g().PlayerConsumedTime, c.duration);
    const double turned = t / c.duration * 2.0 * kPi;
    const double expected = c.rotation_degrees * kDegree + (c.clockwise ? turned : -turned);
    EXPECT_NEAR(area(0).rotation(), expected, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Timetables, RotatingLightTest,
                         ::testing::Values(TurnCase{0.0, 9.0, false, 4.5},  // half a turn back: −π
                                           TurnCase{0.0, 9.0, true, 2.25}, TurnCase{45.0, 18.0, true, 20.0},
                                           TurnCase{0.0, 9.0, false, 13.5}));

TEST_F(DetectLightTest, AnAnticlockwiseLightHasTurnedByMinusPiAfterHalfItsDuration) {
    build(maze_with({RotatingLightDescription{{1140.0f, 420.0f}, 0.0, 9.0, false}}));
    run_clock_to(4.5);
    // Compares with a fixed angle and not with one derived from the clock, so the tolerance is one
    // frame's turn: a full turn in 9 s at 60 frames a second.
    EXPECT_NEAR(area(0).rotation(), -kPi, 2.0 * kPi / 9.0 / 60.0);
}

// Holds, turns half a turn from 1.5 s to 4.5 s, holds, turns the second half until 9 s.
TEST_F(DetectLightTest, ACustomRotatingLightTurnsThroughItsHeadings) {
    build(maze_with({CustomRotatingLightDescription{{1140.0f, 420.0f}, 0.0, {180.0, 360.0}, {1.5, 6.0}, {4.5, 9.0}}}));
    // Half a turn in 3 s is pi / 3 radians a second, divided by 60 frames; the small extra absorbs
    // float rounding.
    const double one_frame_of_turn = kPi / 3.0 / 60.0 + 1e-5;
    run_clock_to(1.0);
    EXPECT_FLOAT_EQ(area(0).rotation(), 0.0f);
    run_clock_to(3.0);
    // At 3.0 s half of the first run has passed: (3.0 - 1.5) / 3.0 * pi = pi / 2. The next line
    // checks that fixed angle as well, so an error common to the clock and the formula would still
    // show.
    EXPECT_NEAR(area(0).rotation(), (g().PlayerConsumedTime - 1.5) / 3.0 * kPi, 1e-5);
    EXPECT_NEAR(area(0).rotation(), kPi / 2.0, one_frame_of_turn);
    run_clock_to(5.0);
    EXPECT_NEAR(area(0).rotation(), kPi, one_frame_of_turn);
    // Both readings fall in the hold between 4.5 s and 6 s, so the rotation must be the very same
    // float, not merely a near one.
    const float held = area(0).rotation();
    run_clock_to(5.9);
    EXPECT_EQ(area(0).rotation(), held);
    run_clock_to(7.5);
    EXPECT_NEAR(area(0).rotation(), kPi + (g().PlayerConsumedTime - 6.0) / 3.0 * kPi, 1e-5);
    run_clock_to(9.5);
    // A heading of 360 degrees looks the same as 0, but the rotation must run on from pi to 2 pi.
    // Reducing the angles first would turn the light backwards or leave it still.
    EXPECT_NEAR(area(0).rotation(), 2.0 * kPi, one_frame_of_turn) << "the turn is not taken the short way";
}

// The shapes are given in the light's own coordinates, so the expected beam angles do not include
// its rotation.
TEST_F(DetectLightTest, BeamsAreFansFromTheLightsCentre) {
    build(maze_with({RotatingLightDescription{{1140.0f, 420.0f}, 0.0, 9.0, true},
                     CustomRotatingLightDescription{{420.0f, 420.0f}, 90.0, {270.0}, {1.0}, {2.0}}}));
    const auto angle_of = [](Vec2 p) { return std::atan2(p.y, p.x) / kDegree; };
    const auto& four = area(0).shapes();
    ASSERT_EQ(four.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const auto& points = four[static_cast<std::size_t>(i)].points;
        // The centre and 30 points on the arc, which run from 15 down to -14 degrees in each beam.
        // The four beams are 90 degrees apart.
        ASSERT_EQ(points.size(), 31u);
        EXPECT_EQ(points.front(), (Vec2{0.0f, 0.0f}));
        // atan2 answers within half a turn either way while the expected angle runs lower: for i =
        // 3 it is 15 - 270 = -255, which atan2 reports as 105. The remainder folds such
        // differences of a whole turn to 0.
        EXPECT_NEAR(std::remainder(angle_of(points[1]) - (15.0 - 90.0 * i), 360.0), 0.0, 1e-3);
        EXPECT_NEAR(std::remainder(angle_of(points[30]) - (-14.0 - 90.0 * i), 360.0), 0.0, 1e-3);
        EXPECT_NEAR(points[15].length(), 300.0f, 1e-3f);
    }
    EXPECT_EQ(area(0).get<engine::Sprite>("LightSprite").texture(), "Redlight6.png");

    const auto& one = area(1).shapes();
    ASSERT_EQ(one.size(), 1u);
    // The single beam is twice as wide: the centre and 60 points, from 30 down to -29 degrees.
    ASSERT_EQ(one[0].points.size(), 61u);
    EXPECT_NEAR(angle_of(one[0].points[1]), 30.0, 1e-3);
    EXPECT_NEAR(angle_of(one[0].points[60]), -29.0, 1e-3);
    EXPECT_NEAR(area(1).rotation(), kPi / 2.0, 1e-6) << "turned to its initial direction";
    EXPECT_EQ(area(1).get<engine::Sprite>("LightSprite").texture(), "Redlight7.png");
}

// What one shape index must produce. radius counts only for circles and size only for rectangles;
// world_size is the picture's drawn size before it is rotated.
struct ShapeCase {
    int index;
    engine::SensorShape::Kind kind;
    float radius;
    Vec2 size;
    const char* texture;
    Vec2 world_size;
    float sprite_rotation;
};
// Names the case in test output by its index and picture; like the other PrintTo, it must share a
// namespace with its type.
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << "shape " << c.index << ", " << c.texture; }

class ShapeIndexTest : public DetectLightTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeIndexTest, PicksTheShapeAndPicture) {
    const ShapeCase c = GetParam();
    build(maze_with({StaticLightDescription{c.index, cell(1, 1)}}));
    ASSERT_EQ(area(0).shapes().size(), 1u);
    const engine::SensorShape& shape = area(0).shapes()[0];
    EXPECT_EQ(shape.kind, c.kind);
    if (c.kind == engine::SensorShape::Kind::circle) {
        EXPECT_EQ(shape.radius, c.radius);
    } else {
        EXPECT_EQ(shape.size, c.size);
    }
    const auto& sprite = area(0).get<engine::Sprite>("LightSprite");
    EXPECT_EQ(sprite.texture(), c.texture);
    // Both sides are multiplied by the x scale alone, so the check expects a picture scaled
    // equally in both directions.
    EXPECT_EQ(sprite.size() * sprite.scale().x, c.world_size);
    EXPECT_FLOAT_EQ(sprite.rotation(), c.sprite_rotation);
    EXPECT_EQ(area(0).draw_layer(), 1);
    EXPECT_EQ(area(0).position(), world(cell(1, 1)));
}

using K = engine::SensorShape::Kind;
// Indices 4 and 5 share one picture. For 5 the picture keeps its size of 120 by 240 and is turned
// by a quarter, so that it covers the detection rectangle of 240 by 120.
INSTANTIATE_TEST_SUITE_P(
    AllSix, ShapeIndexTest,
    ::testing::Values(
        ShapeCase{0, K::circle, 120.0f, {}, "Redlight1.png", {240.0f, 240.0f}, 0.0f},
        ShapeCase{1, K::rect, 0.0f, {240.0f, 240.0f}, "Redlight2.png", {240.0f, 240.0f}, 0.0f},
        ShapeCase{2, K::circle, 60.0f, {}, "Redlight3.png", {120.0f, 120.0f}, 0.0f},
        ShapeCase{3, K::rect, 0.0f, {120.0f, 120.0f}, "Redlight4.png", {120.0f, 120.0f}, 0.0f},
        ShapeCase{4, K::rect, 0.0f, {120.0f, 240.0f}, "RedLight5.png", {120.0f, 240.0f}, 0.0f},
        ShapeCase{
            5, K::rect, 0.0f, {240.0f, 120.0f}, "RedLight5.png", {120.0f, 240.0f}, std::numbers::pi_v<float> / 2.0f}));

// Left to the implementer: an unknown shape index builds a light that never detects,
// and the lights after it keep their indices.
TEST_F(DetectLightTest, AnUnknownShapeIndexBuildsAHarmlessLight) {
    // The known indices run from 0 to 5, so 6 is the first unknown one. The second light lies in
    // the same cell to show that the agent really was within reach when the first reported
    // nothing.
    build(maze_with({StaticLightDescription{6, cell(1, 1)}, StaticLightDescription{3, cell(1, 1)}}));
    ASSERT_EQ(room().DetectLightArray.size(), 2u);
    EXPECT_TRUE(area(0).shapes().empty());
    EXPECT_EQ(area(0).find("LightSprite"), nullptr);
    put_agent(cell(1, 1));
    h.frames(1);
    EXPECT_FALSE(light(0).on_light());
    EXPECT_TRUE(light(1).on_light());
}

TEST_F(DetectLightTest, AStaticLightSparesOnlyFullStealth) {
    for (const auto& [status, caught] :
         std::vector<std::pair<std::int64_t, bool>>{{G::PlayerStatusStealth, false},
                                                    {G::PlayerStatusNormal, true},
                                                    {G::PlayerStatusEnterStealth, true},
                                                    {G::PlayerStatusExitStealth, true}}) {
        build(maze_with({StaticLightDescription{3, cell(1, 1)}}));
        put_agent(cell(1, 1));
        g().PlayerStatus = status;
        h.frames(1);
        // The flag tells only that the agent is in the light, so it is set in all four states; the
        // state of stealth decides the catch alone.
        EXPECT_TRUE(light(0).on_light());
        EXPECT_EQ(g().PlayerGameStatus == G::PlayerGameStatusFailed, caught) << "stealth state " << status;
    }
}

TEST_F(DetectLightTest, LeavingTheLightClearsItsFlag) {
    build(maze_with({StaticLightDescription{1, cell(1, 1)}}));
    put_agent(cell(1, 1));
    // Full stealth lets the agent stand in the light without ending the level, so the flag can be
    // seen both to rise and to fall.
    g().PlayerStatus = G::PlayerStatusStealth;
    h.frames(1);
    EXPECT_TRUE(light(0).on_light());
    put_agent(cell(3, 1));
    h.frames(1);
    EXPECT_FALSE(light(0).on_light());
    EXPECT_EQ(g().PlayerGameStatus, G::PlayerGameStatusProceeding);
}

// The common interaction times: alert from 0.5 s, flash from 1.0 s to 1.5 s, dark until 2.0 s.
constexpr InteractionLightDescription kInteraction{1, {600.0f, 600.0f}, 0.5, 1.0, 1.5, 2.0};

TEST_F(DetectLightTest, AnInteractionLightRunsItsCycleOnceTriggered) {
    build(maze_with({kInteraction}));
    const InteractionRedLight& r = light(0).RedLight3;
    h.frames(30);
    // Compared exactly: the timer rests at 0.0 until triggered, and that value also marks the end
    // of a cycle in the loop below.
    EXPECT_EQ(r.InteractionTime, 0.0) << "idle until the agent steps in";

    // In and straight out again: the cycle runs anyway and catches nobody.
    put_agent(cell(1, 1));
    h.frames(1);
    put_agent(cell(0, 1));
    float brightest = 0.0f;
    bool alert_seen = false;
    // Goes on until the timer is back at 0, but not before the alert has been seen, so that a zero
    // at the outset cannot end the loop with nothing checked.
    while (r.InteractionTime > 0.0 || !alert_seen) {
        h.frames(1);
        const double t = r.InteractionTime;
        const bool alert = r.AlertSprite->opacity() == 1.0f;
        // The alert is fully on from 0.5 s to 1.0 s, both ends included, and at no other time.
        // Comparing the two truth values checks both directions at once.
        EXPECT_EQ(alert, 0.5 <= t && t <= 1.0) << "at " << t;
        if (t < 1.0 || t > 1.5) {
            EXPECT_LE(r.LightSprite->opacity(), 0.0f) << "at " << t;
        }
        brightest = std::max(brightest, r.LightSprite->opacity());
        alert_seen = alert_seen || alert;
        // The timer may pass 2.0 by one frame before it returns to 0; a value of 2.1 means that
        // the cycle failed to end.
        ASSERT_LT(t, 2.1);
    }
    // Full brightness falls at the single instant of 1.25 s, and the frames may land on either
    // side of it, so the highest value seen can fall a little short of 1.
    EXPECT_NEAR(brightest, 1.0f, 0.04f);
    EXPECT_EQ(g().PlayerGameStatus, G::PlayerGameStatusProceeding);
}

TEST_F(DetectLightTest, AnInteractionLightCatchesAVisibleAgentInTheFlash) {
    build(maze_with({kInteraction, kInteraction}));
    put_agent(cell(1, 1));
    h.frames(1);
    const InteractionRedLight& a = light(0).RedLight3;
    const InteractionRedLight& b = light(1).RedLight3;
    // Runs until the timer first exceeds 1.0, which is the first frame of the flash. Up to and
    // including 1.0 the agent must still be free.
    while (a.InteractionTime <= 1.0) {
        ASSERT_EQ(g().PlayerGameStatus, G::PlayerGameStatusProceeding) << "at " << a.InteractionTime;
        // Both timers start in the same frame and add the same steps, so even as doubles they must
        // be equal.
        EXPECT_EQ(a.InteractionTime, b.InteractionTime) << "two lights at one point run together";
        EXPECT_EQ(a.AlertSprite->opacity(), b.AlertSprite->opacity());
        h.frames(1);
    }
    EXPECT_EQ(g().PlayerGameStatus, G::PlayerGameStatusFailed) << "in the first frame of the flash";
    EXPECT_TRUE(detect_light_catches(light(0), G::PlayerStatusNormal));
    // The catch by the first light must not keep the second from advancing in that frame: both are
    // in their flash and both catch.
    EXPECT_TRUE(detect_light_catches(light(1), G::PlayerStatusNormal));
}

TEST_F(DetectLightTest, FullStealthNeverTriggersAnInteractionLight) {
    build(maze_with({kInteraction}));
    g().PlayerStatus = G::PlayerStatusStealth;
    put_agent(cell(1, 1));
    h.frames(60);
    EXPECT_EQ(light(0).RedLight3.InteractionTime, 0.0);
    // The agent has not moved. Leaving full stealth is enough to start the cycle, in the next
    // frame, for someone already standing in the light.
    g().PlayerStatus = G::PlayerStatusExitStealth;
    h.frames(1);
    EXPECT_GT(light(0).RedLight3.InteractionTime, 0.0);
}

// The step and the catch condition on one record, at exact times.
class InteractionRecordTest : public ::testing::Test {
protected:
    // Fills in by hand what a level would supply. The record holds plain pointers to the two
    // sprites, which are members of this fixture and live as long as it does. OnLight stands at
    // true because no sweep runs here to set it.
    void SetUp() override {
        record.LightClass = DetectLight::InteractionLight;
        InteractionRedLight& r = record.RedLight3;
        r.LightSprite = &picture;
        r.AlertSprite = &alert;
        r.AlertTimeStart = 0.5;
        r.AlertTimeEnd = 1.0;
        r.InteractionEndTime = 1.5;
        r.InteractionBufferTime = 2.0;
        r.OnLight = true;
    }
    // Advances the record by delta seconds. The clock is passed as 0.0 throughout, because an
    // interaction light counts its own time from the deltas.
    void step(double delta, std::int64_t status = G::PlayerStatusNormal) {
        animate_detect_light(record, 0.0, delta, status);
    }
    double time() const { return record.RedLight3.InteractionTime; }

    engine::Sprite picture{"LightSprite", "Redlight2.png", {1200.0f, 1200.0f}};
    engine::Sprite alert{"AlertSprite", "LightAlert.png", {600.0f, 600.0f}};
    DetectLight record;
};

TEST_F(InteractionRecordTest, AtAlertTimeEndTheAlertShowsAndNobodyIsCaught) {
    // Quarters of a second are exact in binary, so the sums carry no rounding and the limits at
    // 0.5, 1.0, 1.5 and 2.0 are met exactly.
    step(0.25);
    EXPECT_EQ(time(), 0.25);
    EXPECT_EQ(alert.opacity(), 0.0f);
    step(0.25);
    EXPECT_EQ(time(), 0.5);
    EXPECT_EQ(alert.opacity(), 1.0f);
    EXPECT_FALSE(detect_light_catches(record, G::PlayerStatusNormal));
    step(0.5);
    // 1.0 still belongs to the alert: the alert shows, the picture is dark and nobody is caught.
    // The flash begins only beyond it.
    EXPECT_EQ(time(), 1.0);
    EXPECT_EQ(alert.opacity(), 1.0f);
    EXPECT_EQ(picture.opacity(), 0.0f);
    EXPECT_FALSE(detect_light_catches(record, G::PlayerStatusNormal));
    step(0.25);
    EXPECT_EQ(time(), 1.25);
    EXPECT_EQ(alert.opacity(), 0.0f);
    // The middle of the flash from 1.0 to 1.5 s, where the picture is at its brightest.
    EXPECT_EQ(picture.opacity(), 1.0f);
    EXPECT_TRUE(detect_light_catches(record, G::PlayerStatusNormal));
    EXPECT_TRUE(detect_light_catches(record, G::PlayerStatusExitStealth));
    EXPECT_FALSE(detect_light_catches(record, G::PlayerStatusStealth));
    step(0.25);
    EXPECT_EQ(time(), 1.5);
    EXPECT_TRUE(detect_light_catches(record, G::PlayerStatusNormal)) << "the flash ends at 1.5 inclusive";
    step(0.25);
    EXPECT_EQ(time(), 1.75);
    EXPECT_FALSE(detect_light_catches(record, G::PlayerStatusNormal));
    step(0.25);
    EXPECT_EQ(time(), 2.0);
    // A step that begins at exactly 2.0 still counts on, to 2.25. Only one that begins beyond 2.0
    // ends the cycle.
    step(0.25);
    EXPECT_EQ(time(), 2.25);
    // Past the cool-down the cycle ends without testing for a trigger, then starts again.
    step(0.25);
    // The agent is still on the light, yet this step only returns the timer to 0; the next one
    // triggers a new cycle.
    EXPECT_EQ(time(), 0.0);
    step(0.25);
    EXPECT_EQ(time(), 0.25);
}

TEST_F(InteractionRecordTest, LeavingDoesNotStopARunningCycle) {
    step(0.25);
    record.RedLight3.OnLight = false;
    step(1.0);
    EXPECT_EQ(time(), 1.25);
    // 1.25 s is in the middle of the flash, so nothing but the cleared flag prevents the catch.
    EXPECT_FALSE(detect_light_catches(record, G::PlayerStatusNormal));
}

TEST_F(DetectLightTest, APauseFreezesTheLightsButNotTheSweep) {
    build(maze_with(
        {MovingLightDescription{0, cell(1, 0), {cell(5, 0), cell(1, 0)}, {3.0, 9.0}, {6.0, 12.0}}, kInteraction}));
    run_clock_to(4.0);
    // Stepping in at about 4.0 s leaves the interaction light half a second into its cycle at 4.5
    // s, well before its flash, so the level has not failed when the pause begins. The moving
    // light is then in the midst of its run from 3 to 6 s.
    put_agent(cell(1, 1));
    run_clock_to(4.5);
    const Vec2 held = area(0).position();
    const double interaction = light(1).RedLight3.InteractionTime;
    const double clock = g().PlayerConsumedTime;
    // Makes sure that the cycle is running; a timer at rest would pass the comparison after the
    // pause without showing anything.
    ASSERT_GT(interaction, 0.0);
    g().LevelPaused = true;
    h.frames(60);
    EXPECT_EQ(area(0).position(), held);
    EXPECT_EQ(light(1).RedLight3.InteractionTime, interaction);
    EXPECT_EQ(g().PlayerConsumedTime, clock);

    // Still paused: the agent in the moving light is caught all the same.
    agent().set_position(held);
    h.frames(1);
    EXPECT_EQ(g().PlayerGameStatus, G::PlayerGameStatusFailed);
    EXPECT_FALSE(room().LevelFailedInterface->is_shown()) << "handled once the halt ends";
}

}  // namespace
}  // namespace blindspot::testing
