/*
 * Compares the engine's own sine, cosine and arc tangent with the standard library's, for double
 * and float. Ordinary angles are held to an absolute tolerance, while very large ones and those
 * near quarter turns are measured in steps between neighbouring doubles, because an absolute bound
 * says little about a tiny result. Special values are checked for sign and NaN as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/trig.h"

namespace trig = engine::trig;
constexpr double kPi = std::numbers::pi;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// How many doubles lie between a result and the library's.
double ulps_apart(double got, double want) {
    // Equal values leave early, which also covers two equal infinities, whose difference would be
    // NaN.
    if (got == want) return 0.0;
    // The unit is the gap just above the wanted value. If only one side is infinite the quotient
    // is infinite or NaN, and neither passes an EXPECT_LE.
    return std::fabs(got - want) / (std::nextafter(std::fabs(want), kInf) - std::fabs(want));
}

TEST(Trig, SineAndCosineFollowTheLibraryAllRoundTheCircle) {
    for (int i = -4000; i <= 4000; ++i) {
        // Covers four turns each way, from -8 pi to 8 pi. The offset of 1e-3 keeps the samples off
        // the exact multiples of pi / 2.
        const double x = i * (8.0 * kPi / 4000.0) + 1e-3;
        EXPECT_NEAR(trig::sin(x), std::sin(x), 4e-16) << "sin " << x;
        EXPECT_NEAR(trig::cos(x), std::cos(x), 4e-16) << "cos " << x;
        const float f = static_cast<float>(x);
        EXPECT_NEAR(trig::sin(f), std::sin(f), 1.2e-7f) << "sinf " << f;
        EXPECT_NEAR(trig::cos(f), std::cos(f), 1.2e-7f) << "cosf " << f;
    }
}

// Far from zero the angle is reduced by enough bits of 2 / pi to stay exact, up to the
// largest double, and an angle just off a multiple of pi / 2 keeps its tiny sine or cosine.
TEST(Trig, SineAndCosineStayExactForLargeAnglesAndNearQuarterTurns) {
    double far = 1.0;
    for (int step = 0; step < 2000; ++step) {
        // The factor is the square root of 2, so two steps double the angle and 2000 steps reach
        // about 2^1000. The largest double is listed separately below to cover the top of the
        // range.
        far *= 1.4142135623730951;
        if (!std::isfinite(far)) break;
        for (const double x : {far, -far, far * 0.7390851332151607, std::numeric_limits<double>::max()}) {
            EXPECT_LE(ulps_apart(trig::sin(x), std::sin(x)), 4.0) << "sin " << x;
            EXPECT_LE(ulps_apart(trig::cos(x), std::cos(x)), 4.0) << "cos " << x;
        }
    }
    for (int k = 1; k <= 4000; ++k) {
        const double near = k * (kPi / 2);
        // The rounded multiple of pi / 2 and its two neighbours give results close to zero, where
        // an error in the reduction shows most.
        for (const double x : {near, std::nextafter(near, 0.0), std::nextafter(near, kInf), -near, k * 1e6 * kPi}) {
            EXPECT_LE(ulps_apart(trig::sin(x), std::sin(x)), 4.0) << "sin " << x;
            EXPECT_LE(ulps_apart(trig::cos(x), std::cos(x)), 4.0) << "cos " << x;
        }
    }
    // ulps_apart counts in doubles, and neighbouring floats lie hundreds of millions of double
    // steps apart. A limit of 1 therefore leaves no room for even one float step.
    for (const float f : {1e10f, -3e20f, 3.4e38f, 1.5707964f, 3.1415927f, -4.712389f, 1000000.0f}) {
        EXPECT_LE(ulps_apart(trig::sin(f), std::sin(f)), 1.0) << "sinf " << f;
        EXPECT_LE(ulps_apart(trig::cos(f), std::cos(f)), 1.0) << "cosf " << f;
    }
}

TEST(Trig, ArcTangentFollowsTheLibraryInEveryQuadrant) {
    for (int i = -60; i <= 60; ++i) {
        for (int j = -60; j <= 60; ++j) {
            // The small terms break up the regular grid, yet i = 0 and j = 0 still give exact
            // zeros, so the axes and the origin are among the points.
            const double y = i * 0.37 + (i % 7) * 1e-4;
            const double x = j * 0.41 - (j % 5) * 1e-4;
            EXPECT_NEAR(trig::atan2(y, x), std::atan2(y, x), 1e-15) << y << ", " << x;
            const float fy = static_cast<float>(y);
            const float fx = static_cast<float>(x);
            EXPECT_NEAR(trig::atan2(fy, fx), std::atan2(fy, fx), 2.5e-7f) << fy << ", " << fx;
        }
    }
}

// The axes, the signed zeros and the infinities give the library's exact angles, signs
// included; a NaN anywhere gives a NaN.
TEST(Trig, AxesZerosInfinitiesAndNaNsAreAsTheLibrarys) {
    const double special[] = {0.0, -0.0, 1.0, -1.0, 2.5, -1e-300, kInf, -kInf};
    for (const double y : special) {
        for (const double x : special) {
            const double got = trig::atan2(y, x);
            const double want = std::atan2(y, x);
            EXPECT_LE(ulps_apart(got, want), 4.0) << y << ", " << x;
            // Needed beside the distance check, because 0.0 == -0.0 and ulps_apart calls them
            // equal.
            EXPECT_EQ(std::signbit(got), std::signbit(want)) << y << ", " << x;
        }
        EXPECT_TRUE(std::isnan(trig::atan2(y, kNaN))) << y;
        EXPECT_TRUE(std::isnan(trig::atan2(kNaN, y))) << y;
    }
    EXPECT_DOUBLE_EQ(trig::atan2(2.0, 2.0), kPi / 4);
    EXPECT_DOUBLE_EQ(trig::atan2(-kInf, -kInf), -3 * kPi / 4);
    EXPECT_EQ(trig::sin(0.0), 0.0);
    EXPECT_TRUE(std::signbit(trig::sin(-0.0)));
    EXPECT_TRUE(std::signbit(trig::sin(-0.0f)));
    EXPECT_EQ(trig::cos(0.0), 1.0);
    EXPECT_EQ(trig::cos(-0.0f), 1.0f);
    // For the smallest positive double the sine rounds to the angle itself and must not be flushed
    // to zero.
    EXPECT_EQ(trig::sin(5e-324), 5e-324);
    for (const double x : {kInf, -kInf, kNaN}) {
        EXPECT_TRUE(std::isnan(trig::sin(x))) << x;
        EXPECT_TRUE(std::isnan(trig::cos(x))) << x;
        EXPECT_TRUE(std::isnan(trig::sin(static_cast<float>(x)))) << x;
    }
}
