#pragma once

#include <memory>
#include <vector>

#include "engine/geometry.h"

class b2World;
class b2Body;
class b2Fixture;
struct b2FixtureDef;
class b2CircleShape;
struct b2Transform;

namespace engine {

class Node;
class RigidBody;
class SensorArea;

// Box2D is tuned for metres; the game measures in world units.
inline constexpr float kUnitsPerMetre = 40.0f;

// Fixed-rate physics. Each step runs the rigid bodies' physics steps, finds which rigid
// bodies the sensors overlap, steps the world and then hands out the sensors' reports.
//
// The world holds the rigid bodies and the walls only. Sensors stay out of it: in it, the
// turning beams would be moved through its broadphase at every step and paired with
// every wall they sweep over, while only the rigid bodies can ever touch them. A sensor
// instead tests its shapes against each rigid body with Box2D's own overlap test, at the
// point of the step where the world would test its contacts, so it reports exactly what
// a sensor body in the world would.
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
    // A sensor that overlaps the body reports the leaving within this call.
    void remove_rigid_body(RigidBody& body);
    void add_sensor(SensorArea& sensor);
    // The sensor reports the leaving of every body it overlaps within this call.
    void remove_sensor(SensorArea& sensor);
    void destroy_body(b2Body* body);
    // The walls are fixtures of one static body at the origin: a body of its own each
    // would have the world walk hundreds of bodies at every step for nothing.
    b2Fixture* add_wall(const b2FixtureDef& fixture);
    void remove_wall(b2Fixture* fixture);
    // Suspending or resuming takes no part in reports: a suspended object reports
    // nothing, and its overlaps are found afresh when it runs again.
    void set_body_enabled(b2Body* body, bool enabled);
    void set_rigid_body_running(RigidBody& body, bool running);
    void set_sensor_running(SensorArea& sensor, bool running);

    // From now on no report reaches a behaviour: the tree is being torn down.
    void silence() { silent_forever_ = true; }

private:
    struct Report {
        SensorArea* sensor;
        Node* body;
        bool entered;
    };
    void sense();
    void forget_overlaps(RigidBody& body, bool report);
    void deliver(const Report& report);
    void deliver_queued();

    std::unique_ptr<b2World> world_;
    b2Body* walls_ = nullptr;
    std::vector<RigidBody*> rigid_bodies_;
    std::vector<RigidBody*> stepping_bodies_;
    struct SensedBody {
        RigidBody* body;
        const b2CircleShape* shape;
        const b2Transform* pose;
        Vec2 centre;  // metres
        float radius;
    };
    std::vector<SensedBody> sensed_bodies_;
    std::vector<SensorArea*> sensors_;
    std::vector<Report> queued_;
    std::vector<Report> delivering_;
    double accumulator_ = 0.0;
    bool silent_forever_ = false;
};

}  // namespace engine
