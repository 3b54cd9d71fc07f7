#include "engine/physics_world.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/physics_bodies.h"

namespace engine {

class PhysicsWorld::Listener final : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld& world) : world_(world) {}
    void BeginContact(b2Contact* contact) override {
        world_.fixture_contact(contact->GetFixtureA(), contact->GetFixtureB(), true);
    }
    void EndContact(b2Contact* contact) override {
        world_.fixture_contact(contact->GetFixtureA(), contact->GetFixtureB(), false);
    }

private:
    PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld()
    : listener_(std::make_unique<Listener>(*this)), world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    // A body that stood still must still be seen by a light moved onto it.
    world_->SetAllowSleeping(false);
    world_->SetContactListener(listener_.get());
}

PhysicsWorld::~PhysicsWorld() {
    world_->SetContactListener(nullptr);
}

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
    std::vector<RigidBody*> bodies = rigid_bodies_;
    for (RigidBody* body : bodies) {
        if (body->is_running() && body->behaviour()) body->behaviour()->physics_step(kStepSeconds);
    }
    for (SensorArea* sensor : sensors_) {
        if (!sensor->body_) continue;
        const Transform world = sensor->world_transform();
        if (world.t == sensor->synced_.t && world.a == sensor->synced_.a && world.c == sensor->synced_.c) continue;
        sensor->synced_ = world;
        sensor->body_->SetTransform(b2Vec2(world.t.x / kUnitsPerMetre, world.t.y / kUnitsPerMetre), world.rotation());
    }
    stepping_ = true;
    world_->Step(float(kStepSeconds), 8, 3);
    stepping_ = false;
    for (RigidBody* body : rigid_bodies_) body->take_pose_from_body();
    deliver_queued();
}

void PhysicsWorld::add_rigid_body(RigidBody& body) { rigid_bodies_.push_back(&body); }

void PhysicsWorld::remove_rigid_body(RigidBody& body) {
    std::erase(rigid_bodies_, &body);
    std::erase_if(overlaps_, [&](const auto& entry) { return entry.first.second == &body; });
    std::erase_if(queued_, [&](const Report& r) { return r.body == &body; });
}

void PhysicsWorld::add_sensor(SensorArea& sensor) { sensors_.push_back(&sensor); }

void PhysicsWorld::remove_sensor(SensorArea& sensor) {
    std::erase(sensors_, &sensor);
    std::erase_if(overlaps_, [&](const auto& entry) { return entry.first.first == &sensor; });
    std::erase_if(queued_, [&](const Report& r) { return r.sensor == &sensor; });
}

void PhysicsWorld::destroy_body(b2Body* body) {
    if (body) world_->DestroyBody(body);
}

void PhysicsWorld::set_body_enabled(b2Body* body, bool enabled) {
    if (!body || body->IsEnabled() == enabled) return;
    silent_ = true;
    body->SetEnabled(enabled);
    silent_ = false;
}

void PhysicsWorld::fixture_contact(b2Fixture* a, b2Fixture* b, bool begin) {
    if (b->IsSensor() && !a->IsSensor()) std::swap(a, b);
    if (!a->IsSensor() || b->IsSensor()) return;
    auto* sensor = reinterpret_cast<SensorArea*>(a->GetUserData().pointer);
    auto* other = reinterpret_cast<Node*>(b->GetUserData().pointer);
    if (!sensor || !other) return;
    int& count = overlaps_[{sensor, other}];
    if (begin) {
        if (++count != 1) return;
    } else {
        if (count == 0) return;
        if (--count != 0) return;
        overlaps_.erase({sensor, other});
    }
    if (silent_ || silent_forever_) return;
    const Report report{sensor, other, begin};
    if (stepping_) {
        queued_.push_back(report);
    } else {
        deliver(report);
    }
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
    std::vector<Report> reports;
    reports.swap(queued_);
    for (const Report& r : reports) deliver(r);
}

}  // namespace engine
