#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"

class b2Body;
class b2Fixture;
class b2CircleShape;
struct b2Transform;

namespace engine {

// A solid, immovable rectangle centred on the object, turned with it.
// A world transform as Box2D's pose in metres, its rotation's sine and cosine from
// engine::trig, so that every build turns a sensor alike to the last bit.
b2Transform box2d_pose(const Transform& world);

class StaticBody : public Node {
public:
    StaticBody(std::string name, Vec2 size);
    Vec2 size() const { return size_; }

protected:
    void on_enter_tree() override;
    void on_exit_tree() override;
    void on_running_changed(bool running) override;

private:
    void add_fixture();
    void remove_fixture();

    Vec2 size_;
    b2Fixture* fixture_ = nullptr;
};

struct SensorShape {
    enum class Kind { circle, rect, polygon };
    Kind kind = Kind::circle;
    Vec2 centre{};
    float radius = 0.0f;
    Vec2 size{};
    std::vector<Vec2> points;  // polygon, convex, in the object's own frame

    static SensorShape circle(float radius, Vec2 centre = {});
    static SensorShape rect(Vec2 size, Vec2 centre = {});
    static SensorShape polygon(std::vector<Vec2> points);
};

// An area of one or more shapes that reports, per body, when the body begins to overlap
// any of its shapes and when it overlaps none. Reports also follow moving or turning the
// area (at the next physics step) and freeing it (at once, within the free).
class SensorArea : public Node {
public:
    explicit SensorArea(std::string name);
    ~SensorArea() override;
    // Shapes are added before the area enters the tree.
    SensorArea& add_shape(SensorShape shape);
    const std::vector<SensorShape>& shapes() const { return shapes_; }
    // Number of Box2D shapes: convex polygons above eight vertices are split.
    int fixture_count() const;

protected:
    void on_enter_tree() override;
    void on_exit_tree() override;
    void on_running_changed(bool running) override;

private:
    friend class PhysicsWorld;
    struct Pieces;
    // Follows the object to where it stands now, as a physics step does.
    void sync_pose();
    // False when a circle of this radius (metres) about this centre lies beyond every
    // shape: the cheap test before the exact one.
    bool may_reach(Vec2 centre, float radius) const {
        const Vec2 d = centre - origin_;
        const float reach = reach_ + radius;
        return d.x * d.x + d.y * d.y <= reach * reach;
    }
    // Whether any shape overlaps the circle at its pose, as Box2D's contact of a sensor
    // with a circle body finds it.
    bool overlaps(const b2CircleShape& circle, const b2Transform& pose) const;
    std::vector<SensorShape> shapes_;
    std::unique_ptr<Pieces> pieces_;
    Transform synced_{};
    std::uint64_t synced_version_ = 0;
    // Where the shapes' frame stands, in metres, and how far beyond it they reach.
    Vec2 origin_{};
    float reach_ = 0.0f;
    std::vector<Node*> overlapping_;
};

// The one moving body: a circle whose behaviour sets its velocity, turn and position in
// its physics step. It never sleeps.
class RigidBody : public Node {
public:
    RigidBody(std::string name, float radius);

    float radius() const { return radius_; }
    Vec2 velocity() const;
    void set_velocity(Vec2 v);
    void set_angular_velocity(float w);
    void apply_impulse(Vec2 impulse);
    b2Body* body() const { return body_; }

protected:
    void on_enter_tree() override;
    void on_exit_tree() override;
    void on_running_changed(bool running) override;
    void on_transform_changed() override;

private:
    friend class PhysicsWorld;
    void take_pose_from_body();
    // The circle sensors test when the body is in the world and running, else none.
    const b2CircleShape* sensed_shape() const;
    float radius_;
    b2Body* body_ = nullptr;
    bool syncing_from_body_ = false;
};

}  // namespace engine
