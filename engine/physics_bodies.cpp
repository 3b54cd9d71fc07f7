/*
 * Gives nodes their place in the physics world, converting between world units and Box2D's metres
 * on the way. A wall becomes a fixture with its pose baked in, an area keeps Box2D shapes of its
 * own that the physics step tests directly, and a circle owns a real body. All are built from the
 * node's transform on entering the tree and given up on leaving it, so a null pointer marks a node
 * with nothing there. A circle's pose goes from node to body when the node is moved, and back
 * after a step.
 */
#include "engine/physics_bodies.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/engine.h"

namespace engine {
namespace {

// Serves for velocities and impulses too, which scale by the same 40: 80 units a second become 2
// metres a second.
b2Vec2 metres(Vec2 v) { return {v.x / kUnitsPerMetre, v.y / kUnitsPerMetre}; }

b2Body* make_body(PhysicsWorld& physics, b2BodyType type, const Node& node) {
    const Transform world = node.world_transform();
    b2BodyDef def;
    def.type = type;
    def.position = metres(world.t);
    def.angle = world.rotation();
    // A node that enters the tree stopped gets a disabled body, which the step leaves alone until
    // the node runs.
    def.enabled = node.is_running();
    return physics.world().CreateBody(&def);
}

// Box2D holds at most eight vertices a polygon: a longer convex outline, such as a fan,
// becomes pieces that share its first point.
std::vector<std::vector<Vec2>> convex_pieces(const std::vector<Vec2>& points) {
    if (int(points.size()) <= b2_maxPolygonVertices) return {points};
    std::vector<std::vector<Vec2>> pieces;
    // Each piece begins at the last point of the one before, so neighbours share an edge and leave
    // no gap. Ten points give 0 to 7, then 0, 7, 8 and 9; the next start, 13, is past the end.
    // Asking for start + 1 within the outline keeps a piece from having fewer than three points.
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
    // A wall that enters stopped has no fixture until on_running_changed adds it.
    if (is_running()) add_fixture();
}

void StaticBody::on_exit_tree() { remove_fixture(); }

// Stopped, the wall leaves the world as a disabled body would, its contacts with it.
void StaticBody::on_running_changed(bool running) {
    if (running) {
        add_fixture();
    } else {
        remove_fixture();
    }
}

void StaticBody::add_fixture() {
    // A second request while the fixture exists must not overwrite the pointer, or the first
    // fixture would stay in the world with nothing left to remove it by.
    if (fixture_) return;
    const Transform world = world_transform();
    const Vec2 scale = world.scale();
    b2PolygonShape box;
    // SetAsBox takes half extents: an 80 by 40 wall at scale 1 gives 1 and 0.5. Position and angle
    // go into the vertices because the body that carries the walls stands at the origin. They are
    // read only here, so a wall moved later keeps its old place until its fixture is removed and
    // added again.
    box.SetAsBox(size_.x * scale.x / 2.0f / kUnitsPerMetre, size_.y * scale.y / 2.0f / kUnitsPerMetre, metres(world.t),
                 world.rotation());
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = 0.0f;
    // The number is made from a Node*, so it must be read back as a Node* and not as the derived
    // type.
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Node*>(this));
    fixture_ = engine()->physics().add_wall(fixture);
}

void StaticBody::remove_fixture() {
    if (!fixture_) return;
    engine()->physics().remove_wall(fixture_);
    fixture_ = nullptr;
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

// The area's shapes as Box2D shapes in metres, each with a circle around it that no
// overlap reaches past, and the area's pose as a sensor body would hold it.
struct SensorArea::Pieces {
    struct Piece {
        b2CircleShape circle;
        b2PolygonShape polygon;
        bool is_circle = false;
        b2Vec2 centre{0.0f, 0.0f};
        float reach = 0.0f;
        const b2Shape& shape() const {
            if (is_circle) return circle;
            return polygon;
        }
        // The circle is centred on the bounding box, so it need not be the smallest one, only
        // enclose every vertex. m_radius is the thin skin that Box2D's overlap test adds around a
        // polygon. The polygon must be set first, since vertex 0 is read at once.
        void bound_polygon() {
            b2Vec2 low = polygon.m_vertices[0];
            b2Vec2 high = polygon.m_vertices[0];
            for (int i = 1; i < polygon.m_count; ++i) {
                low = b2Min(low, polygon.m_vertices[i]);
                high = b2Max(high, polygon.m_vertices[i]);
            }
            centre = 0.5f * (low + high);
            reach = 0.0f;
            for (int i = 0; i < polygon.m_count; ++i) reach = std::max(reach, b2Distance(centre, polygon.m_vertices[i]));
            reach += polygon.m_radius;
        }
    };
    std::vector<Piece> pieces;
    b2Transform pose;
};

namespace {

// Far more than any rounding in the bounds below, far less than a world unit.
constexpr float kReachMargin = 0.01f;

}  // namespace

b2Transform box2d_pose(const Transform& world) {
    // Not b2Rot(angle): that takes sinf and cosf from the C library, whose last bits differ
    // between the native and the web build.
    const float angle = world.rotation();
    b2Rot rotation;
    rotation.s = trig::sin(angle);
    rotation.c = trig::cos(angle);
    return {metres(world.t), rotation};
}

SensorArea::SensorArea(std::string name) : Node(std::move(name)) {}

SensorArea::~SensorArea() = default;

SensorArea& SensorArea::add_shape(SensorShape shape) {
    shapes_.push_back(std::move(shape));
    return *this;
}

// Splits the outlines just as on_enter_tree does, so the count matches the pieces built there and
// is also available outside the tree.
int SensorArea::fixture_count() const {
    int count = 0;
    for (const SensorShape& s : shapes_) {
        count += s.kind == SensorShape::Kind::polygon ? int(convex_pieces(s.points).size()) : 1;
    }
    return count;
}

void SensorArea::on_enter_tree() {
    synced_ = world_transform();
    synced_version_ = world_transform_version();
    pieces_ = std::make_unique<Pieces>();
    pieces_->pose = box2d_pose(synced_);
    // A Box2D pose has no scale, so the scale goes into the shapes themselves, and only position
    // and rotation are left to the pose.
    const Vec2 scale = synced_.scale();
    const auto scaled = [&](Vec2 p) { return metres({p.x * scale.x, p.y * scale.y}); };
    std::vector<Pieces::Piece>& pieces = pieces_->pieces;
    for (const SensorShape& s : shapes_) {
        switch (s.kind) {
            case SensorShape::Kind::circle: {
                Pieces::Piece& piece = pieces.emplace_back();
                piece.is_circle = true;
                piece.circle.m_p = scaled(s.centre);
                // A Box2D circle cannot become an ellipse, so its radius follows scale.x alone.
                piece.circle.m_radius = s.radius * scale.x / kUnitsPerMetre;
                piece.centre = piece.circle.m_p;
                piece.reach = piece.circle.m_radius;
                break;
            }
            case SensorShape::Kind::rect: {
                Pieces::Piece& piece = pieces.emplace_back();
                piece.polygon.SetAsBox(s.size.x * scale.x / 2.0f / kUnitsPerMetre,
                                       s.size.y * scale.y / 2.0f / kUnitsPerMetre, scaled(s.centre), 0.0f);
                piece.bound_polygon();
                break;
            }
            case SensorShape::Kind::polygon:
                for (const auto& outline : convex_pieces(s.points)) {
                    std::vector<b2Vec2> vertices;
                    for (Vec2 p : outline) vertices.push_back(scaled(p));
                    Pieces::Piece& piece = pieces.emplace_back();
                    piece.polygon.Set(vertices.data(), int(vertices.size()));
                    piece.bound_polygon();
                }
                break;
        }
    }
    reach_ = 0.0f;
    // Turning the area does not change distances from its origin, so this one radius serves every
    // later pose. A circle of radius 40 centred at 120, 0 with scale 1 lies 3 metres out and
    // reaches 1 further, giving 4.01 with the margin.
    for (const Pieces::Piece& piece : pieces) reach_ = std::max(reach_, piece.centre.Length() + piece.reach);
    reach_ += kReachMargin;
    origin_ = {pieces_->pose.p.x, pieces_->pose.p.y};
    engine()->physics().add_sensor(*this);
}

void SensorArea::on_exit_tree() {
    // Leaving first lets the reports reach the behaviour, which still exists.
    engine()->physics().remove_sensor(*this);
    pieces_.reset();
}

void SensorArea::on_running_changed(bool running) {
    // Without pieces the area is outside the tree and the physics world does not list it.
    if (pieces_) engine()->physics().set_sensor_running(*this, running);
}

// An unchanged version ends the work at once; a new version with the same values still spares the
// sine and cosine. Only the pose is renewed: the shapes keep the scale they had on entering the
// tree.
void SensorArea::sync_pose() {
    const Transform& world = world_transform();
    if (world_transform_version() == synced_version_) return;
    synced_version_ = world_transform_version();
    if (world.t == synced_.t && world.a == synced_.a && world.c == synced_.c) return;
    synced_ = world;
    pieces_->pose = box2d_pose(world);
    origin_ = {pieces_->pose.p.x, pieces_->pose.p.y};
}

bool SensorArea::overlaps(const b2CircleShape& circle, const b2Transform& circle_pose) const {
    const b2Vec2 circle_centre = b2Mul(circle_pose, circle.m_p);
    const b2Transform& pose = pieces_->pose;
    for (const Pieces::Piece& piece : pieces_->pieces) {
        // The margin can only send more pieces on to the exact test, so rounding here cannot drop
        // a true overlap. Comparing squares avoids a square root.
        const float reach = piece.reach + circle.m_radius + kReachMargin;
        if (b2DistanceSquared(b2Mul(pose, piece.centre), circle_centre) > reach * reach) continue;
        // The sensor's shape comes first, as in Box2D's contact of a polygon with a circle.
        if (b2TestOverlap(&piece.shape(), 0, &circle, 0, pose, circle_pose)) return true;
    }
    return false;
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
    // Density gives the circle its mass: a radius of 20 units is 0.5 metres, so about 0.785
    // kilograms.
    fixture.density = 1.0f;
    fixture.friction = 0.0f;
    fixture.restitution = 0.0f;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Node*>(this));
    body_->CreateFixture(&fixture);
    physics.add_rigid_body(*this);
}

void RigidBody::on_exit_tree() {
    PhysicsWorld& physics = engine()->physics();
    // Sensors report the leaving inside this call, so the body is destroyed only after it.
    physics.remove_rigid_body(*this);
    physics.destroy_body(body_);
    body_ = nullptr;
}

void RigidBody::on_running_changed(bool running) {
    if (body_) engine()->physics().set_rigid_body_running(*this, running);
}

const b2CircleShape* RigidBody::sensed_shape() const {
    if (!body_ || !body_->IsEnabled()) return nullptr;
    // The circle from on_enter_tree is the body's one fixture, which is why the first in the list
    // will do and the cast holds.
    return static_cast<const b2CircleShape*>(body_->GetFixtureList()->GetShape());
}

void RigidBody::on_transform_changed() {
    // While take_pose_from_body writes the node, its half-updated pose must not go back to the
    // body: after set_position the body would get the node's old angle, and the step's turn would
    // be lost.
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
    // Outside the tree the velocity is dropped, not kept for later, so it has to be set after
    // entering.
    if (body_) body_->SetLinearVelocity(metres(v));
}

void RigidBody::set_angular_velocity(float w) {
    if (body_) body_->SetAngularVelocity(w);
}

void RigidBody::apply_impulse(Vec2 impulse) {
    // The speed gained is impulse over mass: at 0.785 kilograms, 40 adds about 1.27 metres, or 51
    // units, a second.
    if (body_) body_->ApplyLinearImpulseToCenter(metres(impulse), true);
}

void RigidBody::take_pose_from_body() {
    if (!body_ || !body_->IsEnabled()) return;
    const b2Vec2 p = body_->GetPosition();
    const Vec2 world{p.x * kUnitsPerMetre, p.y * kUnitsPerMetre};
    // The body knows only world poses, while the node stores its own relative to its parent. A
    // body at 2, 1 metres is at 80, 40 units; under an unturned, unscaled parent at 50, 0 the node
    // gets 30, 40.
    const Transform frame = parent() ? parent()->world_transform() : Transform{};
    syncing_from_body_ = true;
    set_position(frame.inverse().apply(world));
    set_rotation(body_->GetAngle() - frame.rotation());
    syncing_from_body_ = false;
}

}  // namespace engine
