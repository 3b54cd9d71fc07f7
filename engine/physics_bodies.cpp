#include "engine/physics_bodies.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/engine.h"

namespace engine {
namespace {

b2Vec2 metres(Vec2 v) { return {v.x / kUnitsPerMetre, v.y / kUnitsPerMetre}; }

b2Body* make_body(PhysicsWorld& physics, b2BodyType type, const Node& node) {
    const Transform world = node.world_transform();
    b2BodyDef def;
    def.type = type;
    def.position = metres(world.t);
    def.angle = world.rotation();
    def.enabled = node.is_running();
    return physics.world().CreateBody(&def);
}

// Box2D holds at most eight vertices a polygon: a longer convex outline, such as a fan,
// becomes pieces that share its first point.
std::vector<std::vector<Vec2>> convex_pieces(const std::vector<Vec2>& points) {
    if (int(points.size()) <= b2_maxPolygonVertices) return {points};
    std::vector<std::vector<Vec2>> pieces;
    for (std::size_t start = 1; start + 1 < points.size(); start += b2_maxPolygonVertices - 2) {
        std::vector<Vec2> piece{points[0]};
        for (std::size_t i = start; i < points.size() && piece.size() < b2_maxPolygonVertices; ++i) {
            piece.push_back(points[i]);
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace

StaticBody::StaticBody(std::string name, Vec2 size) : Node(std::move(name)), size_(size) {}

void StaticBody::on_enter_tree() {
    body_ = make_body(engine()->physics(), b2_staticBody, *this);
    const Vec2 scale = world_transform().scale();
    b2PolygonShape box;
    box.SetAsBox(size_.x * scale.x / 2.0f / kUnitsPerMetre, size_.y * scale.y / 2.0f / kUnitsPerMetre);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = 0.0f;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Node*>(this));
    body_->CreateFixture(&fixture);
}

void StaticBody::on_exit_tree() {
    engine()->physics().destroy_body(body_);
    body_ = nullptr;
}

void StaticBody::on_running_changed(bool running) {
    if (body_) engine()->physics().set_body_enabled(body_, running);
}

SensorShape SensorShape::circle(float radius, Vec2 centre) {
    SensorShape s;
    s.kind = Kind::circle;
    s.radius = radius;
    s.centre = centre;
    return s;
}

SensorShape SensorShape::rect(Vec2 size, Vec2 centre) {
    SensorShape s;
    s.kind = Kind::rect;
    s.size = size;
    s.centre = centre;
    return s;
}

SensorShape SensorShape::polygon(std::vector<Vec2> points) {
    SensorShape s;
    s.kind = Kind::polygon;
    s.points = std::move(points);
    return s;
}

SensorArea::SensorArea(std::string name) : Node(std::move(name)) {}

SensorArea& SensorArea::add_shape(SensorShape shape) {
    shapes_.push_back(std::move(shape));
    return *this;
}

int SensorArea::fixture_count() const {
    int count = 0;
    for (const SensorShape& s : shapes_) {
        count += s.kind == SensorShape::Kind::polygon ? int(convex_pieces(s.points).size()) : 1;
    }
    return count;
}

void SensorArea::on_enter_tree() {
    PhysicsWorld& physics = engine()->physics();
    body_ = make_body(physics, b2_kinematicBody, *this);
    synced_ = world_transform();
    const Vec2 scale = synced_.scale();
    const auto scaled = [&](Vec2 p) { return metres({p.x * scale.x, p.y * scale.y}); };
    b2FixtureDef fixture;
    fixture.isSensor = true;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(this);
    for (const SensorShape& s : shapes_) {
        switch (s.kind) {
            case SensorShape::Kind::circle: {
                b2CircleShape circle;
                circle.m_p = scaled(s.centre);
                circle.m_radius = s.radius * scale.x / kUnitsPerMetre;
                fixture.shape = &circle;
                body_->CreateFixture(&fixture);
                break;
            }
            case SensorShape::Kind::rect: {
                b2PolygonShape box;
                box.SetAsBox(s.size.x * scale.x / 2.0f / kUnitsPerMetre, s.size.y * scale.y / 2.0f / kUnitsPerMetre,
                             scaled(s.centre), 0.0f);
                fixture.shape = &box;
                body_->CreateFixture(&fixture);
                break;
            }
            case SensorShape::Kind::polygon:
                for (const auto& piece : convex_pieces(s.points)) {
                    std::vector<b2Vec2> vertices;
                    for (Vec2 p : piece) vertices.push_back(scaled(p));
                    b2PolygonShape polygon;
                    polygon.Set(vertices.data(), int(vertices.size()));
                    fixture.shape = &polygon;
                    body_->CreateFixture(&fixture);
                }
                break;
        }
    }
    physics.add_sensor(*this);
}

void SensorArea::on_exit_tree() {
    PhysicsWorld& physics = engine()->physics();
    // Destroying first lets the leaving reports reach the behaviour, which still exists.
    physics.destroy_body(body_);
    body_ = nullptr;
    physics.remove_sensor(*this);
}

void SensorArea::on_running_changed(bool running) {
    if (body_) engine()->physics().set_body_enabled(body_, running);
}

RigidBody::RigidBody(std::string name, float radius) : Node(std::move(name)), radius_(radius) {}

void RigidBody::on_enter_tree() {
    PhysicsWorld& physics = engine()->physics();
    body_ = make_body(physics, b2_dynamicBody, *this);
    body_->SetSleepingAllowed(false);
    body_->SetBullet(true);
    b2CircleShape circle;
    circle.m_radius = radius_ / kUnitsPerMetre;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1.0f;
    fixture.friction = 0.0f;
    fixture.restitution = 0.0f;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Node*>(this));
    body_->CreateFixture(&fixture);
    physics.add_rigid_body(*this);
}

void RigidBody::on_exit_tree() {
    PhysicsWorld& physics = engine()->physics();
    physics.destroy_body(body_);
    body_ = nullptr;
    physics.remove_rigid_body(*this);
}

void RigidBody::on_running_changed(bool running) {
    if (body_) engine()->physics().set_body_enabled(body_, running);
}

void RigidBody::on_transform_changed() {
    if (!body_ || syncing_from_body_) return;
    const Transform world = world_transform();
    body_->SetTransform(metres(world.t), world.rotation());
}

Vec2 RigidBody::velocity() const {
    if (!body_) return {};
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x * kUnitsPerMetre, v.y * kUnitsPerMetre};
}

void RigidBody::set_velocity(Vec2 v) {
    if (body_) body_->SetLinearVelocity(metres(v));
}

void RigidBody::set_angular_velocity(float w) {
    if (body_) body_->SetAngularVelocity(w);
}

void RigidBody::apply_impulse(Vec2 impulse) {
    if (body_) body_->ApplyLinearImpulseToCenter(metres(impulse), true);
}

void RigidBody::take_pose_from_body() {
    if (!body_ || !body_->IsEnabled()) return;
    const b2Vec2 p = body_->GetPosition();
    const Vec2 world{p.x * kUnitsPerMetre, p.y * kUnitsPerMetre};
    const Transform frame = parent() ? parent()->world_transform() : Transform{};
    syncing_from_body_ = true;
    set_position(frame.inverse().apply(world));
    set_rotation(body_->GetAngle() - frame.rotation());
    syncing_from_body_ = false;
}

}  // namespace engine
