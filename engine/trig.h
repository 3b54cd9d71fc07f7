#pragma once

namespace engine {

// Sine, cosine and arc tangent for whatever feeds the game state. The state hash compares
// runs of the native and the web build, whose maths libraries round a few results of
// sinf, cosf and atan2f one unit in the last place apart; these work in double with
// nothing but the basic operations and a square root, which every IEEE machine rounds
// alike, so both builds get the very same bits.
namespace trig {

double sin(double x);
double cos(double x);
double atan2(double y, double x);

inline float sin(float x) { return static_cast<float>(sin(static_cast<double>(x))); }
inline float cos(float x) { return static_cast<float>(cos(static_cast<double>(x))); }
inline float atan2(float y, float x) {
    return static_cast<float>(atan2(static_cast<double>(y), static_cast<double>(x)));
}

}  // namespace trig
}  // namespace engine
