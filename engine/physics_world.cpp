/*
 * Runs the simulation in fixed steps and turns overlaps into entered and exited calls on the
 * sensors' behaviours. Each sensor's overlapping_ list remembers what it touched last; sense
 * compares that with the present and queues a report only for a change, and deliver_queued hands
 * the queue out once the world has moved. Removing a body or sensor reports at once instead, and
 * suspending one clears the memory without a report.
 */
#include "engine/physics_world.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/physics_bodies.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    // A body that stood still must still be seen by a light moved onto it.
    world_->SetAllowSleeping(false);
    // Nothing applies forces, so there are none to clear from every wall at every step.
    world_->SetAutoClearForces(false);
}

PhysicsWorld::~PhysicsWorld() = default;

// Leftover time waits for the next call: 0.04 s runs two steps and keeps about 0.0067. A delta of
// 1 s from empty runs 15 steps and the remaining 0.75 is cut to one step's worth, so the next
// frame has at least one step due.
int PhysicsWorld::advance(double delta) {
    accumulator_ += delta;
    int steps = 0;
    while (accumulator_ >= kStepSeconds && steps < kMaxStepsPerFrame) {
        accumulator_ -= kStepSeconds;
        step_once();
        ++steps;
    }
    // Time beyond the bound is dropped rather than carried into the next frames.
    if (steps == kMaxStepsPerFrame) accumulator_ = std::min(accumulator_, kStepSeconds);
    return steps;
}

void PhysicsWorld::step_once() {
    // Loops over a copy because a behaviour's physics step may add or remove rigid bodies, which
    // would invalidate iterators into rigid_bodies_.
    stepping_bodies_.assign(rigid_bodies_.begin(), rigid_bodies_.end());
    for (RigidBody* body : stepping_bodies_) {
        if (body->is_running() && body->behaviour()) body->behaviour()->physics_step(kStepSeconds);
    }
    // The world would test its sensor contacts first thing in the step, before it moves
    // anything: the same poses are tested here.
    sense();
    world_->Step(float(kStepSeconds), 8, 3);
    // Nodes take their new poses before the reports go out, so a handler sees where the bodies
    // stand after the step, although the overlaps were found before it.
    for (RigidBody* body : rigid_bodies_) body->take_pose_from_body();
    deliver_queued();
}

void PhysicsWorld::sense() {
    sensed_bodies_.clear();
    for (RigidBody* body : rigid_bodies_) {
        if (const b2CircleShape* shape = body->sensed_shape()) {
            const b2Transform& pose = body->body()->GetTransform();
            const b2Vec2 centre = b2Mul(pose, shape->m_p);
            // The pose is a pointer into the body, not a copy. The list is rebuilt at every call,
            // so these pointers are used only while nothing moves or destroys a body.
            sensed_bodies_.push_back({body, shape, &pose, {centre.x, centre.y}, shape->m_radius});
        }
    }
    for (SensorArea* sensor : sensors_) {
        // Comes before the running check, so a stopped sensor still follows its object.
        sensor->sync_pose();
        if (!sensor->is_running()) continue;
        for (const SensedBody& sensed : sensed_bodies_) {
            auto& overlapping = sensor->overlapping_;
            const auto it = std::find(overlapping.begin(), overlapping.end(), sensed.body);
            const bool touched = it != overlapping.end();
            const bool touching =
                sensor->may_reach(sensed.centre, sensed.radius) && sensor->overlaps(*sensed.shape, *sensed.pose);
            // Only a change counts: a body that stays inside gives one entered report, not one a
            // step.
            if (touching == touched) continue;
            if (touching) {
                overlapping.push_back(sensed.body);
            } else {
                overlapping.erase(it);
            }
            if (!silent_forever_) queued_.push_back({sensor, sensed.body, touching});
        }
    }
}

void PhysicsWorld::add_rigid_body(RigidBody& body) { rigid_bodies_.push_back(&body); }

void PhysicsWorld::remove_rigid_body(RigidBody& body) {
    forget_overlaps(body, true);
    std::erase(rigid_bodies_, &body);
    std::erase_if(queued_, [&](const Report& r) { return r.body == &body; });
}

void PhysicsWorld::forget_overlaps(RigidBody& body, bool report) {
    // The sensors are gathered first and told afterwards, because a handler may add or remove
    // sensors and so change the list being walked.
    std::vector<SensorArea*> left;
    for (SensorArea* sensor : sensors_) {
        if (std::erase(sensor->overlapping_, &body) != 0) left.push_back(sensor);
    }
    if (!report || silent_forever_) return;
    for (SensorArea* sensor : left) deliver({sensor, &body, false});
}

void PhysicsWorld::add_sensor(SensorArea& sensor) { sensors_.push_back(&sensor); }

void PhysicsWorld::remove_sensor(SensorArea& sensor) {
    std::vector<Node*> left;
    // The sensor's list is emptied before the first report, so code run by a handler already finds
    // the bodies gone from it.
    left.swap(sensor.overlapping_);
    if (!silent_forever_) {
        for (Node* body : left) deliver({&sensor, body, false});
    }
    std::erase(sensors_, &sensor);
    std::erase_if(queued_, [&](const Report& r) { return r.sensor == &sensor; });
}

void PhysicsWorld::destroy_body(b2Body* body) {
    if (body) world_->DestroyBody(body);
}

b2Fixture* PhysicsWorld::add_wall(const b2FixtureDef& fixture) {
    if (!walls_) {
        b2BodyDef def;
        def.type = b2_staticBody;
        walls_ = world_->CreateBody(&def);
    }
    return walls_->CreateFixture(&fixture);
}

void PhysicsWorld::remove_wall(b2Fixture* fixture) {
    // A fixture can only come from add_wall, so walls_ exists whenever there is one to destroy.
    if (fixture) walls_->DestroyFixture(fixture);
}

void PhysicsWorld::set_body_enabled(b2Body* body, bool enabled) {
    if (body && body->IsEnabled() != enabled) body->SetEnabled(enabled);
}

void PhysicsWorld::set_rigid_body_running(RigidBody& body, bool running) {
    set_body_enabled(body.body(), running);
    // Forgotten without a report, a body that is still inside when it resumes is reported as
    // entered again, with no exit between.
    if (!running) forget_overlaps(body, false);
}

void PhysicsWorld::set_sensor_running(SensorArea& sensor, bool running) {
    if (!running) sensor.overlapping_.clear();
}

void PhysicsWorld::deliver(const Report& report) {
    Behaviour* behaviour = report.sensor->behaviour();
    if (!behaviour) return;
    if (report.entered) {
        behaviour->on_body_entered(*report.body);
    } else {
        behaviour->on_body_exited(*report.body);
    }
}

void PhysicsWorld::deliver_queued() {
    // The swap leaves queued_ with the vector emptied last time, so both keep their storage from
    // step to step.
    delivering_.swap(queued_);
    for (const Report& r : delivering_) deliver(r);
    delivering_.clear();
}

}  // namespace engine
