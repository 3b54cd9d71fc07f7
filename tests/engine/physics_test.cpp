#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/physics_bodies.h"
#include "engine_fixture.h"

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
    Vec2 velocity{};
    int steps = 0;
    void physics_step(double) override {
        ++steps;
        static_cast<RigidBody&>(node()).set_velocity(velocity);
    }
};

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
    void go() {
        start();
        log.clear();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.run_frame(1.0 / 60);
    }
};

}  // namespace

TEST(Physics, TheRigidBodyStepsAtEveryPhysicsStepAlsoAtRest) {
    PhysicsFixture f;
    f.go();
    f.steps(10);
    EXPECT_EQ(f.driver.steps, 10);
    f.driver.velocity = {100, 0};
    f.steps(60);
    EXPECT_NEAR(f.agent.position().x, 100.0f, 2.0f);
}

TEST(Physics, ASensorOfSeveralShapesReportsOneEnterAndOneLeavePerBody) {
    PhysicsFixture f;
    auto& beams = f.sensor("Beams", {0, 0});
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
    room.set_suspended(false);
    f.steps(2);
    EXPECT_EQ(f.log, (Log{"enter Exit Player", "enter Exit Player"}));
}

TEST(Physics, LongFansAreSplitIntoPiecesBox2DAccepts) {
    SensorArea rotating("Rotating");
    for (int beam = 0; beam < 4; ++beam) rotating.add_shape(SensorShape::polygon(fan(30, 15.0f - 90.0f * beam, 300)));
    SensorArea custom("Custom");
    custom.add_shape(SensorShape::polygon(fan(60, 30, 300)));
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
    EXPECT_LT(f.agent.position().x, 200.0f - 60.0f - 35.0f);
}
