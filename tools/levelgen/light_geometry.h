#pragma once

#include "game/level_description.h"

namespace blindspot::levelgen {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

Point to_point(Vec2 v);
double distance(Point a, Point b);
double distance_to_segment(Point p, Point a, Point b);

// The half extents of a shape index's detecting shape; circles report their radius twice.
struct ShapeExtent {
    bool circle;
    double half_width;
    double half_height;
};
ShapeExtent shape_extent(int index);

// Whether a body of `radius` at `body` overlaps the shape `index` centred at `centre`.
bool body_touches_shape(int index, Point centre, Point body, double radius);

// Where the lights are at level clock `t`, by the game's own timetables.
Point moving_position(const MovingLightDescription& light, double t);
double rotating_heading(const RotatingLightDescription& light, double t);
double custom_heading(const CustomRotatingLightDescription& light, double t);

// Whether a body overlaps one of the beams of a light at `apex` turned to `heading` degrees:
// four beams for a rotating light, one for a custom rotating light.
bool body_touches_beams(Point apex, double heading, int beams, Point body, double radius);

inline constexpr double kBeamLength = 300.0;

}  // namespace blindspot::levelgen
