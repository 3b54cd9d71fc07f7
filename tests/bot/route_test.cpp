#include <gtest/gtest.h>

#include "bot/route.h"

namespace blindspot::bot {
namespace {

// Into a dead end and back: the way there and the way back lie on each other, and the
// agent is on the pass nearer where it was last.
TEST(RouteProjection, OnARouteThatTurnsBackTakesThePassNearerWhereItWas) {
    const Route route({{0.0f, 0.0f}, {100.0f, 0.0f}, {0.0f, 0.0f}});
    struct Case {
        float near;
        float expected;
    };
    for (const Case c : {Case{50.0f, 40.0f}, Case{150.0f, 160.0f}}) {
        EXPECT_NEAR(route.project({40.0f, 3.0f}, c.near, 80.0f), c.expected, 0.01f) << "near " << c.near;
    }
    // Off the line, the nearer pass wins whatever the last position.
    const Route hairpin({{0.0f, 0.0f}, {100.0f, 0.0f}, {100.0f, 20.0f}, {0.0f, 20.0f}});
    EXPECT_NEAR(hairpin.project({40.0f, 2.0f}, 180.0f, 150.0f), 40.0f, 0.01f);
}

}  // namespace
}  // namespace blindspot::bot
