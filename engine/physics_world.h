#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/geometry.h"

class b2World;
class b2Body;
class b2Fixture;

namespace engine {

class Node;
class RigidBody;
class SensorArea;

// Box2D is tuned for metres; the game measures in world units.
inline constexpr float kUnitsPerMetre = 40.0f;

// Fixed-rate physics. Each step runs the rigid bodies' physics steps, moves the sensors
// to where their objects stand, steps the world and then hands out the sensors' reports.
class PhysicsWorld {
public:
    static constexpr double kStepSeconds = 1.0 / 60.0;
    // Enough steps for the longest frame the engine counts (0.25 s): the agent keeps pace
    // with the level clock down to 4 frames a second.
    static constexpr int kMaxStepsPerFrame = 15;

    PhysicsWorld();
    ~PhysicsWorld();

    b2World& world() { return *world_; }
    // Runs the steps that are due after `delta` seconds; returns how many ran.
    int advance(double delta);
    void step_once();

    void add_rigid_body(RigidBody& body);
    void remove_rigid_body(RigidBody& body);
    void add_sensor(SensorArea& sensor);
    void remove_sensor(SensorArea& sensor);
    // Destroys a body; an overlapping sensor reports the leaving within this call.
    void destroy_body(b2Body* body);
    // Enabling or disabling takes no part in reports: a suspended object reports nothing,
    // and its overlaps are found afresh when it runs again.
    void set_body_enabled(b2Body* body, bool enabled);

    // From now on no report reaches a behaviour: the tree is being torn down.
    void silence() { silent_forever_ = true; }

    // Called by the contact listener.
    void fixture_contact(b2Fixture* a, b2Fixture* b, bool begin);

private:
    struct Report {
        SensorArea* sensor;
        Node* body;
        bool entered;
    };
    void deliver(const Report& report);
    void deliver_queued();

    class Listener;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<b2World> world_;
    std::vector<RigidBody*> rigid_bodies_;
    std::vector<SensorArea*> sensors_;
    std::map<std::pair<SensorArea*, Node*>, int> overlaps_;
    std::vector<Report> queued_;
    double accumulator_ = 0.0;
    bool stepping_ = false;
    bool silent_ = false;
    bool silent_forever_ = false;
};

}  // namespace engine
