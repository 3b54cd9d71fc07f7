/*
 * Checks one composed transform and its inverse against a point worked out by hand.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/geometry.h"

using engine::Transform;
using engine::Vec2;

TEST(Transform, ComposesAndInvertsTurnsAndScales) {
    const Transform parent = Transform::make({100, 50}, float(std::numbers::pi / 2), {2, 2});
    const Transform child = Transform::make({10, 0}, 0.0f, {1, 1});
    const Vec2 world = (parent * child).apply({0, 0});
    // Clockwise on screen: +x of the parent points down the screen.
    EXPECT_NEAR(world.x, 100.0f, 1e-4);
    // The child's offset (10, 0) is scaled to (20, 0), turned to (0, 20) and moved by (100, 50).
    EXPECT_NEAR(world.y, 70.0f, 1e-4);
    const Vec2 back = (parent * child).inverse().apply(world);
    EXPECT_NEAR(back.x, 0.0f, 1e-4);
    EXPECT_NEAR(back.y, 0.0f, 1e-4);
}
