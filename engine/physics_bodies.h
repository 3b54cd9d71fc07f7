#pragma once

#include <vector>

#include "engine/node.h"

class b2Body;

namespace engine {

// A solid, immovable rectangle centred on the object, turned with it.
class StaticBody : public Node {
public:
    StaticBody(std::string name, Vec2 size);
    Vec2 size() const { return size_; }

protected:
    void on_enter_tree() override;
    void on_exit_tree() override;
    void on_running_changed(bool running) override;

private:
    Vec2 size_;
    b2Body* body_ = nullptr;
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
    // Shapes are added before the area enters the tree.
    SensorArea& add_shape(SensorShape shape);
    const std::vector<SensorShape>& shapes() const { return shapes_; }
    // Number of physics fixtures: convex polygons above eight vertices are split.
    int fixture_count() const;
    b2Body* body() const { return body_; }

protected:
    void on_enter_tree() override;
    void on_exit_tree() override;
    void on_running_changed(bool running) override;

private:
    friend class PhysicsWorld;
    std::vector<SensorShape> shapes_;
    b2Body* body_ = nullptr;
    Transform synced_{};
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
    float radius_;
    b2Body* body_ = nullptr;
    bool syncing_from_body_ = false;
};

}  // namespace engine
