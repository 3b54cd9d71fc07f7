/*
 * Runs the game's sensors, walls and rigid body frame by frame and checks where the body ends up
 * and which enter and exit reports arrive. Each test builds its objects on the shared fixture,
 * calls go() to start the engine and empty the log, then moves things and steps. The agent is
 * driven by a behaviour that sets its velocity anew at each physics step. The sensors' overlap is
 * also held against a separate Box2D world that uses the same shapes as real sensor fixtures, down
 * to neighbouring float positions.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>

#include "engine/physics_bodies.h"
#include "engine/trig.h"
#include "engine_fixture.h"

using namespace blindspot::testing;

using engine::Node;
using engine::RigidBody;
using engine::SensorArea;
using engine::SensorShape;
using engine::Vec2;
using Log = std::vector<std::string>;

namespace {

// Counts its physics steps and keeps the velocity it is given.
class Driver : public engine::Behaviour {
public:
    std::string_view name() const override { return "Driver"; }
    Vec2 velocity{};
    int steps = 0;
    // Setting the velocity at each step means a test changes it by writing the field, and it holds
    // from the next step on, whatever a collision did to it before. The cast needs the node to be
    // a RigidBody, so attach this to nothing else.
    void physics_step(double) override {
        ++steps;
        static_cast<RigidBody&>(node()).set_velocity(velocity);
    }
};

// The tip at the origin, then rim points one degree apart with falling angle: fan(30, 15, 300) has
// 31 points and spans 15 down to -14 degrees, about the x axis.
std::vector<Vec2> fan(int points, float from_degrees, float radius) {
    std::vector<Vec2> out{{0, 0}};
    for (int j = 0; j < points; ++j) {
        const float a = (from_degrees - float(j)) * float(std::numbers::pi) / 180.0f;
        out.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return out;
}

struct PhysicsFixture : EngineFixture {
    Log log;
    RigidBody& agent = tree.make<RigidBody>("Player", 36.0f);
    Driver& driver = agent.attach_behaviour<Driver>();
    SensorArea& sensor(const std::string& name, Vec2 at) {
        auto& s = tree.make<SensorArea>(name);
        s.set_position(at);
        s.attach_behaviour<Recorder>(log);
        return s;
    }
    // Whatever was logged while starting is dropped, so the tests compare only what the steps
    // after it report. Sensors and walls are set up before this call.
    void go() {
        start();
        log.clear();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.run_frame(1.0 / 60);
    }
};

// Whether the body it sits on holds a rigid body, by the reports.
class Presence : public engine::Behaviour {
public:
    std::string_view name() const override { return "Presence"; }
    // The last report wins, which is enough for the one rigid body here; with two, one leaving
    // would clear the flag while the other was still inside.
    bool inside = false;
    void on_body_entered(Node&) override { inside = true; }
    void on_body_exited(Node&) override { inside = false; }
};

b2Vec2 metres(Vec2 v) { return {v.x / engine::kUnitsPerMetre, v.y / engine::kUnitsPerMetre}; }

// The same shapes on a sensor body in a Box2D world of its own, with a circle body to
// find: what a sensor reported when it was a body of the game's world.
class Box2DSensor {
public:
    Box2DSensor(const std::vector<SensorShape>& shapes, float body_radius) {
        // Both bodies lie still between checks, and sleeping ones would not have their contacts
        // brought up to date.
        world_.SetAllowSleeping(false);
        b2BodyDef sensor_def;
        // Box2D makes no contact unless one of the two bodies is dynamic; here that is the circle,
        // so the sensor can be kinematic and stay where it is put.
        sensor_def.type = b2_kinematicBody;
        sensor_ = world_.CreateBody(&sensor_def);
        b2FixtureDef fixture;
        fixture.isSensor = true;
        for (const SensorShape& s : shapes) {
            if (s.kind == SensorShape::Kind::circle) {
                b2CircleShape circle;
                circle.m_p = metres(s.centre);
                circle.m_radius = s.radius / engine::kUnitsPerMetre;
                fixture.shape = &circle;
                // CreateFixture copies the shape, so the local one may go out of scope straight
                // after.
                sensor_->CreateFixture(&fixture);
            } else if (s.kind == SensorShape::Kind::rect) {
                b2PolygonShape box;
                // SetAsBox takes half the width and height: a 120 x 240 box passes 60 and 120,
                // before the change to metres.
                box.SetAsBox(s.size.x / 2.0f / engine::kUnitsPerMetre, s.size.y / 2.0f / engine::kUnitsPerMetre,
                             metres(s.centre), 0.0f);
                fixture.shape = &box;
                sensor_->CreateFixture(&fixture);
            } else {
                // Pieces of at most eight vertices that share the first point.
                for (std::size_t start = 1; start + 1 < s.points.size(); start += 6) {
                    std::vector<b2Vec2> piece{metres(s.points[0])};
                    // Each piece takes the tip and up to seven rim points, while the start moves
                    // on by six, so neighbours share a rim point and leave no gap. With 31 points
                    // the starts are 1, 7, 13, 19 and 25: five pieces.
                    for (std::size_t i = start; i < s.points.size() && piece.size() < 8; ++i) {
                        piece.push_back(metres(s.points[i]));
                    }
                    b2PolygonShape polygon;
                    polygon.Set(piece.data(), int(piece.size()));
                    fixture.shape = &polygon;
                    sensor_->CreateFixture(&fixture);
                }
            }
        }
        b2BodyDef body_def;
        body_def.type = b2_dynamicBody;
        body_ = world_.CreateBody(&body_def);
        b2CircleShape circle;
        circle.m_radius = body_radius / engine::kUnitsPerMetre;
        body_->CreateFixture(&circle, 1.0f);
    }

    // Puts both bodies where the game has them, steps this world once and looks for a touching
    // contact. The position and angle come from the game's own Box2D body, so they are in metres
    // already.
    bool touching(const engine::Transform& area, const b2Body& body) {
        sensor_->SetTransform(metres(area.t), area.rotation());
        // With the game's own sine and cosine, as its sensors turn (SetTransform takes the C
        // library's); contacts are found from this transform at the start of the step.
        const_cast<b2Transform&>(sensor_->GetTransform()).q = engine::box2d_pose(area).q;
        body_->SetTransform(body.GetPosition(), body.GetAngle());
        world_.Step(1.0f / 60.0f, 8, 3);
        // The world holds just these two bodies, so a touching contact can only be between them. A
        // sensor of several shapes has a contact for each one near the circle, and one touching is
        // enough.
        for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) {
            if (c->IsTouching()) return true;
        }
        return false;
    }

private:
    // No gravity, or the circle would drift during the step. The world owns the two bodies below
    // and destroys them with itself.
    b2World world_{b2Vec2(0.0f, 0.0f)};
    b2Body* sensor_ = nullptr;
    b2Body* body_ = nullptr;
};

struct SensorCase {
    const char* name;
    std::vector<SensorShape> shapes;
    // At least the distance from the sensor's origin to the farthest point of its shapes. The 120
    // x 240 box has its corners about 134.2 away, hence 135.
    float reach;
};
// googletest finds this by the argument's type, so it must stay in the same namespace as the
// struct.
void PrintTo(const SensorCase& c, std::ostream* out) { *out << c.name; }

std::vector<SensorCase> sensor_cases() {
    SensorCase four{"four_beams", {}, 300};
    // A quarter turn between beams: they start at 15, -75, -165 and -255 degrees.
    for (int beam = 0; beam < 4; ++beam) four.shapes.push_back(SensorShape::polygon(fan(30, 15.0f - 90.0f * beam, 300)));
    return {four,
            {"one_beam", {SensorShape::polygon(fan(60, 30, 300))}, 300},
            {"circle", {SensorShape::circle(120)}, 120},
            {"box", {SensorShape::rect({120, 240})}, 135},
            {"off_centre", {SensorShape::circle(60, {30, -20}), SensorShape::rect({240, 120}, {-40, 10})}, 180}};
}

class SensorOverlap : public ::testing::TestWithParam<SensorCase> {};

}  // namespace

// The edge of a sensor as Box2D draws it, found to the nearest float along random rays
// from the sensor at random turns: the last point in and the first point out must give
// the same reports as a Box2D sensor body, and so must random points all around.
TEST_P(SensorOverlap, FindsTheBodyExactlyWhereABox2DSensorBodyWould) {
    const SensorCase& c = GetParam();
    PhysicsFixture f;
    auto& area = f.sensor("Light", {-130.0f, 75.0f});
    for (const SensorShape& s : c.shapes) area.add_shape(s);
    auto& presence = area.attach_behaviour<Presence>();
    f.go();
    Box2DSensor box2d(c.shapes, f.agent.radius());

    // A fixed seed, so a failing point comes up again on the next run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float turn = 2.0f * float(std::numbers::pi);
    const auto place = [&](float rotation, float heading, float distance) {
        area.set_rotation(rotation);
        f.agent.set_position(area.position() + Vec2{std::cos(heading), std::sin(heading)} * distance);
    };
    const auto check = [&](const char* what) {
        // The reference is asked before the frame runs, while both worlds are at the same
        // positions. The driver's velocity is zero, so the agent stays there during the step.
        const bool expected = box2d.touching(area.world_transform(), *f.agent.body());
        f.steps(1);
        // A failed assertion here leaves only the lambda; the test goes on to the next point.
        ASSERT_EQ(presence.inside, expected) << what << " at " << f.agent.position().x << ", " << f.agent.position().y
                                             << " turned " << area.rotation();
    };
    // Far enough out that the body cannot touch: the reach, the body's radius and 20 units to
    // spare.
    const float far = c.reach + f.agent.radius() + 20.0f;
    for (int ray = 0; ray < 150; ++ray) {
        const float rotation = unit(random) * turn;
        const float heading = unit(random) * turn;
        place(rotation, heading, 0.0f);
        // The search below needs a touching start. Where the body misses the sensor even at its
        // origin, the ray is skipped.
        if (!box2d.touching(area.world_transform(), *f.agent.body())) continue;
        float in = 0.0f;
        float out = far;
        for (;;) {
            const float mid = in + (out - in) / 2.0f;
            // Halving keeps `in` touching and `out` clear. Once the middle rounds to one of the
            // two, no float lies between them, and the edge is found as finely as it can be.
            if (mid <= in || mid >= out) break;
            place(rotation, heading, mid);
            (box2d.touching(area.world_transform(), *f.agent.body()) ? in : out) = mid;
        }
        place(rotation, heading, in);
        check("the last point in");
        place(rotation, heading, out);
        check("the first point out");
    }
    for (int shot = 0; shot < 1000; ++shot) {
        place(unit(random) * turn, unit(random) * turn, unit(random) * far);
        check("a random point");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SensorOverlap, ::testing::ValuesIn(sensor_cases()),
                         [](const ::testing::TestParamInfo<SensorCase>& param) { return param.param.name; });

TEST(Physics, TheRigidBodyStepsAtEveryPhysicsStepAlsoAtRest) {
    PhysicsFixture f;
    f.go();
    f.steps(10);
    // The velocity is still zero here: a body allowed to fall asleep would miss steps.
    EXPECT_EQ(f.driver.steps, 10);
    f.driver.velocity = {100, 0};
    f.steps(60);
    EXPECT_NEAR(f.agent.position().x, 100.0f, 2.0f);
}

TEST(Physics, ASensorOfSeveralShapesReportsOneEnterAndOneLeavePerBody) {
    PhysicsFixture f;
    auto& beams = f.sensor("Beams", {0, 0});
    // The two shapes overlap and the agent starts in both, yet one enter is expected. Moving
    // right, it leaves the circle first and is still in the rectangle, which reaches to x = 180,
    // so no exit may come then.
    beams.add_shape(SensorShape::circle(60)).add_shape(SensorShape::rect({200, 60}, {80, 0}));
    f.go();
    f.steps(2);
    EXPECT_EQ(f.log, (Log{"enter Beams Player"}));
    f.driver.velocity = {400, 0};
    f.steps(90);
    EXPECT_EQ(f.log, (Log{"enter Beams Player", "exit Beams Player"}));
}

TEST(Physics, MovingOrTurningAnAreaReportsAtTheNextStep) {
    PhysicsFixture f;
    auto& beam = f.sensor("Beam", {0, 0});
    beam.add_shape(SensorShape::polygon(fan(30, 15, 300)));
    // Straight below the sensor, well outside a fan that still points along the x axis.
    f.agent.set_position({0, 200});
    f.go();
    f.steps(2);
    EXPECT_TRUE(f.log.empty());
    beam.set_rotation(float(std::numbers::pi / 2));  // the fan now points down, at the agent
    f.steps(1);
    EXPECT_EQ(f.log, (Log{"enter Beam Player"}));
    beam.set_position({1000, 0});
    f.steps(1);
    EXPECT_EQ(f.log, (Log{"enter Beam Player", "exit Beam Player"}));
}

TEST(Physics, FreeingAnOverlappingAreaReportsTheLeavingWithinTheCall) {
    PhysicsFixture f;
    auto& level = f.tree.make<Node>("LevelNode");
    auto& light = level.make<SensorArea>("Light");
    light.add_shape(SensorShape::circle(120));
    light.attach_behaviour<Recorder>(f.log);
    f.go();
    f.steps(2);
    // No step runs between this and the check, so the exit must be reported before free() returns.
    level.free();
    EXPECT_EQ(f.log, (Log{"enter Light Player", "exit Light Player"}));
}

TEST(Physics, ASuspendedAreaReportsNothingAndFindsTheBodyAgainWhenItRuns) {
    PhysicsFixture f;
    auto& room = f.tree.make<Node>("Room");
    auto& exit_area = room.make<SensorArea>("Exit");
    exit_area.add_shape(SensorShape::circle(120));
    exit_area.attach_behaviour<Recorder>(f.log);
    f.go();
    f.steps(2);
    room.set_suspended(true);
    f.steps(2);
    EXPECT_EQ(f.log, (Log{"enter Exit Player"}));
    // The suspension logged no exit, so this brings a second enter in a row: a behaviour that
    // counts enters and exits must allow for that.
    room.set_suspended(false);
    f.steps(2);
    EXPECT_EQ(f.log, (Log{"enter Exit Player", "enter Exit Player"}));
}

TEST(Physics, LongFansAreSplitIntoPiecesBox2DAccepts) {
    SensorArea rotating("Rotating");
    for (int beam = 0; beam < 4; ++beam) rotating.add_shape(SensorShape::polygon(fan(30, 15.0f - 90.0f * beam, 300)));
    SensorArea custom("Custom");
    custom.add_shape(SensorShape::polygon(fan(60, 30, 300)));
    // Thirty rim points have 29 gaps, and a piece covers at most six of them, so five pieces a
    // beam; sixty points have 59 gaps, so ten.
    EXPECT_EQ(rotating.fixture_count(), 4 * 5);
    EXPECT_EQ(custom.fixture_count(), 10);

    PhysicsFixture f;
    auto& area = f.sensor("Custom", {0, 0});
    area.add_shape(SensorShape::polygon(fan(60, 30, 300)));
    f.agent.set_position({250, 120});  // about 25.6 degrees: inside the last but one piece
    f.go();
    f.steps(2);
    EXPECT_EQ(f.log, (Log{"enter Custom Player"}));
}

TEST(Physics, WallsStopTheBody) {
    PhysicsFixture f;
    f.tree.make<engine::StaticBody>("Wall", Vec2{120, 120}).set_position({200, 0});
    f.go();
    f.driver.velocity = {400, 0};
    f.steps(120);
    // The wall's near face is at 200 - 60 = 140, and the agent's centre must stay short of it by
    // about its radius: under 105. Unstopped it would reach about 800.
    EXPECT_LT(f.agent.position().x, 200.0f - 60.0f - 35.0f);
}

// Walls share one body in the world: each stands where its own object is, turned with it,
// and leaves the world while stopped or once freed.
struct WallCase {
    const char* name;
    // `before` runs ahead of the start and `after` just behind it, before the agent moves; an
    // empty one is skipped.
    std::function<void(PhysicsFixture&, engine::Node& holder, engine::StaticBody& wall)> before, after;
    float stops_before;  // the agent's x no further than this, or no wall in the way when 0
};
void PrintTo(const WallCase& c, std::ostream* out) { *out << c.name; }

class WallsInTheWay : public ::testing::TestWithParam<WallCase> {};

TEST_P(WallsInTheWay, StopTheBodyWhereTheyStand) {
    const WallCase& c = GetParam();
    PhysicsFixture f;
    auto& holder = f.tree.make<Node>("Holder");
    auto& wall = holder.make<engine::StaticBody>("Door", Vec2{60, 240});
    wall.set_position({250, 0});
    if (c.before) c.before(f, holder, wall);
    f.go();
    if (c.after) c.after(f, holder, wall);
    f.driver.velocity = {400, 0};
    f.steps(120);
    if (c.stops_before > 0.0f) {
        EXPECT_LT(f.agent.position().x, c.stops_before) << c.name;
        // The lower bound shows that the agent did reach the wall: one standing at 250 with a half
        // width of 30 must stop it between 175 and 185.
        EXPECT_GT(f.agent.position().x, c.stops_before - 10.0f) << c.name;
    } else {
        EXPECT_GT(f.agent.position().x, 400.0f) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WallsInTheWay,
    ::testing::Values(
        WallCase{"standing", {}, {}, 250.0f - 30.0f - 35.0f},
        WallCase{"turned", [](PhysicsFixture&, Node&, engine::StaticBody& w) { w.set_rotation(1.5707964f); }, {},
                 250.0f - 120.0f - 35.0f},
        WallCase{"under a moved parent",
                 [](PhysicsFixture&, Node& holder, engine::StaticBody&) { holder.set_position({-100, 0}); }, {},
                 150.0f - 30.0f - 35.0f},
        WallCase{"stopped", {}, [](PhysicsFixture&, Node& holder, engine::StaticBody&) { holder.set_suspended(true); },
                 0.0f},
        WallCase{"stopped and going again", {},
                 [](PhysicsFixture& f, Node& holder, engine::StaticBody&) {
                     holder.set_suspended(true);
                     // Steps between the two calls, so the world runs for a while without the wall
                     // before it comes back.
                     f.steps(2);
                     holder.set_suspended(false);
                 },
                 250.0f - 30.0f - 35.0f},
        WallCase{"freed", {},
                 [](PhysicsFixture& f, Node&, engine::StaticBody& w) {
                     w.free();
                     f.steps(1);
                 },
                 0.0f}),
    [](const ::testing::TestParamInfo<WallCase>& param) {
        std::string name = param.param.name;
        // Test names may hold only letters, digits and underscores: "under a moved parent" becomes
        // "under_a_moved_parent".
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(Physics, ASensorOverWallsReportsOnlyTheRigidBody) {
    PhysicsFixture f;
    f.tree.make<engine::StaticBody>("Wall", Vec2{120, 120}).set_position({0, 0});
    f.tree.make<engine::StaticBody>("Door", Vec2{60, 240}).set_position({150, 0});
    auto& beam = f.sensor("Beam", {0, 0});
    // Lies across both walls from the start, so a report about either would show in the log while
    // the agent is still out of the fan.
    beam.add_shape(SensorShape::polygon(fan(30, 15, 300)));
    f.agent.set_position({0, -250});
    f.go();
    f.steps(2);
    EXPECT_TRUE(f.log.empty());
    beam.set_rotation(-float(std::numbers::pi) / 2);  // up, at the agent
    f.steps(1);
    EXPECT_EQ(f.log, (Log{"enter Beam Player"}));
}

struct BodyLeaving {
    const char* name;
    // A plain function pointer, so the cases can only pass lambdas without captures.
    void (*leave)(PhysicsFixture&);
    Log reports;  // within the call that takes the body away
    Log after_return;
};
void PrintTo(const BodyLeaving& c, std::ostream* out) { *out << c.name; }

class RigidBodyLeaving : public ::testing::TestWithParam<BodyLeaving> {};

// The level build suspends the agent around choosing the spawn point; only freeing it
// reports the leaving.
TEST_P(RigidBodyLeaving, ReportsAsTheSensorWouldHaveDone) {
    const BodyLeaving& c = GetParam();
    PhysicsFixture f;
    f.sensor("Exit", {0, 0}).add_shape(SensorShape::circle(120));
    f.go();
    f.steps(2);
    EXPECT_EQ(f.log, (Log{"enter Exit Player"}));
    f.log.clear();
    c.leave(f);
    EXPECT_EQ(f.log, c.reports);
    // Two more steps must add nothing: a report that came late would show here.
    f.steps(2);
    EXPECT_EQ(f.log, c.reports);
    f.log.clear();
    // Once freed, the agent is gone from the tree and the fixture's reference to it must not be
    // used, so the lookup comes first.
    if (f.engine.find("Root/Player")) f.agent.set_suspended(false);
    f.steps(2);
    EXPECT_EQ(f.log, c.after_return);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RigidBodyLeaving,
    ::testing::Values(BodyLeaving{"suspended", [](PhysicsFixture& f) { f.agent.set_suspended(true); }, {},
                                  {"enter Exit Player"}},
                      BodyLeaving{"freed", [](PhysicsFixture& f) { f.agent.free(); }, {"exit Exit Player"}, {}}),
    [](const ::testing::TestParamInfo<BodyLeaving>& param) { return std::string(param.param.name); });

// A turned sensor's pose: its sine and cosine are the game's own, not the C library's, so
// a browser and a desktop turn a light alike to the last bit.
TEST(Physics, ASensorsTurnedPoseTakesItsSineAndCosineFromTheGamesTrig) {
    int differing = 0;
    for (int i = 0; i <= 20000; ++i) {
        const float angle = -3.14159f + 6.28318f * static_cast<float>(i) / 20000.0f;
        const engine::Transform world = engine::Transform::make({120.0f, -40.0f}, angle, {1.0f, 1.0f});
        const b2Transform pose = engine::box2d_pose(world);
        // Read back from the transform, as the pose is made from that alone; it may differ from
        // `angle` in the last bits, and the comparison below is exact.
        const float rotation = world.rotation();
        if (pose.q.s != engine::trig::sin(rotation) || pose.q.c != engine::trig::cos(rotation)) ++differing;
    }
    EXPECT_EQ(differing, 0);
}
