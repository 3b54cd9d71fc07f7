/*
 * Vectors and 2D affine maps, used to carry points from a local space into the world and back. A
 * map is built from position, rotation and scale, chained with others by multiplication, and
 * undone by its inverse.
 */
#pragma once

#include <cmath>

#include "engine/trig.h"

namespace engine {

// World units: x grows rightward, y downward; angles in radians, clockwise on screen.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
    float length() const { return std::sqrt(x * x + y * y); }
};

// Affine map: world = M * local + t, with M built from rotation and scale.
struct Transform {
    float a = 1.0f, b = 0.0f;  // first row
    float c = 0.0f, d = 1.0f;  // second row
    Vec2 t{};

    static Transform make(Vec2 position, float rotation, Vec2 scale) {
        const float cs = trig::cos(rotation);
        const float sn = trig::sin(rotation);
        // Scale acts before rotation: with scale (2, 1) and a quarter turn, (1, 0) becomes (0, 2),
        // then the position is added.
        return {cs * scale.x, -sn * scale.y, sn * scale.x, cs * scale.y, position};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + t.x, c * p.x + d * p.y + t.y}; }
    Vec2 apply_vector(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    Transform operator*(const Transform& o) const {
        // The right-hand map applies first, so a parent's map goes on the left of its child's.
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d, apply(o.t)};
    }
    Transform inverse() const {
        const float det = a * d - b * c;
        // A scale of 0 on an axis makes the determinant 0; the result then sends every point to
        // the origin instead of dividing by zero.
        const float inv = det != 0.0f ? 1.0f / det : 0.0f;
        Transform r{d * inv, -b * inv, -c * inv, a * inv, {}};
        r.t = r.apply_vector(Vec2{-t.x, -t.y});
        return r;
    }
    float rotation() const { return trig::atan2(c, a); }
    // Column lengths carry no sign: a scale of -2 reads back as 2.
    Vec2 scale() const { return {std::sqrt(a * a + c * c), std::sqrt(b * b + d * d)}; }
};

}  // namespace engine
