#pragma once

#include <string>

#include "game/level_description.h"
#include "tools/levelgen/route.h"

namespace blindspot::levelgen {

// The fastest play of the route that the estimate finds: walking, dashing within the dash
// energy, waiting for moving and turning lights, dashing through interaction lights before
// they flash, 3 s at the info point and 3 s at the exit. No stealth is used.
struct RouteEstimate {
    bool feasible = false;
    double time = 0.0;
    std::string failure;          // why none was found
    int lit_stretches = 0;        // runs of interaction light along the route
    int route_lights = 0;         // interaction lights the route crosses
    double longest_stretch = 0.0; // units
    int dynamic_lights_near = 0;  // moving and turning lights that reach the route
    double furthest = 0.0;        // units along the route that the search reached
    int blocked_positions = 0;    // route positions a static light covers
};

RouteEstimate estimate_route(const LevelDescription& level, const Route& route, double time_limit);

// The longest run of interaction light that the rules of thumb allow on a route.
inline constexpr double kLongestLitStretch = 760.0;

}  // namespace blindspot::levelgen
