/*
 * Works out where a light stands or points at a time t, and whether a round body touches its shape
 * or beams. Moving and custom rotating lights ask timetable_place for the run under way and blend
 * between its two ends, or rest at the last end reached. The touch tests work on plain points and
 * keep no state; angles are in degrees and become radians only for the trigonometric calls.
 */
#include "tools/levelgen/light_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/detect_light.h"

namespace blindspot::levelgen {

namespace {

Point along(Point from, double degrees, double length) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return {from.x + std::cos(radians) * length, from.y + std::sin(radians) * length};
}

// Whether `degrees` lies within [low, high] (low < high, at most 360 apart) modulo 360.
bool angle_within(double degrees, double low, double high) {
    // fmod keeps the sign of its first argument, so 360 is added and the remainder taken again.
    // For -170 in [170, 200] the difference -340 becomes 20, which is within 30.
    const double offset = std::fmod(std::fmod(degrees - low, 360.0) + 360.0, 360.0);
    return offset <= high - low;
}

bool body_touches_fan(Point apex, double low, double high, Point body, double radius) {
    const double d = distance(apex, body);
    // A body over the apex touches at any heading, and its bearing need not be defined.
    if (d <= radius) return true;
    if (d > kBeamLength + radius) return false;
    const double bearing = std::atan2(body.y - apex.y, body.x - apex.x) * 180.0 / std::numbers::pi;
    if (angle_within(bearing, low, high) && d <= kBeamLength + radius) return true;
    // A body whose centre lies outside the angles can still reach over one of the two edges of the
    // fan.
    return distance_to_segment(body, apex, along(apex, low, kBeamLength)) <= radius ||
           distance_to_segment(body, apex, along(apex, high, kBeamLength)) <= radius;
}

}  // namespace

Point to_point(Vec2 v) { return {v.x, v.y}; }

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

double distance_to_segment(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    // A segment of no length gives 0 here instead of a division by zero, so the distance is that
    // to `a`. For a = (0,0), b = (100,0) and p = (130,40) the ratio 1.3 is clamped to 1 and the
    // distance is 50.
    double r = squared > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / squared : 0.0;
    r = std::clamp(r, 0.0, 1.0);
    return distance(p, {a.x + r * dx, a.y + r * dy});
}

// The extents are halves, so index 4 is 120 wide and 240 high. Index 5 and any unlisted index get
// the lying bar.
ShapeExtent shape_extent(int index) {
    switch (index) {
        case 0: return {true, 120.0, 120.0};
        case 1: return {false, 120.0, 120.0};
        case 2: return {true, 60.0, 60.0};
        case 3: return {false, 60.0, 60.0};
        case 4: return {false, 60.0, 120.0};
        default: return {false, 120.0, 60.0};
    }
}

bool body_touches_shape(int index, Point centre, Point body, double radius) {
    const ShapeExtent extent = shape_extent(index);
    if (extent.circle) return distance(centre, body) <= extent.half_width + radius;
    // How far the body lies outside the rectangle on each axis, 0 when level with it. For index 4
    // and a body 90 across and 160 down from the centre this gives 30 and 40, so it touches from
    // radius 50 up.
    const double dx = std::max(std::abs(body.x - centre.x) - extent.half_width, 0.0);
    const double dy = std::max(std::abs(body.y - centre.y) - extent.half_height, 0.0);
    return std::hypot(dx, dy) <= radius;
}

// The committed levels were generated with this reading of the timetables, so it stays:
// level coordinates and degrees, in double, and a light at its start before the first run
// of every cycle.
Point moving_position(const MovingLightDescription& light, double t) {
    const TimetablePlace place = timetable_place(light.MovingTime, light.SuspendTime, t);
    if (place.run < 0) {
        // With last_ended at -1 this wraps to a huge index; the next line uses it only when a run
        // has ended.
        const std::size_t ended = static_cast<std::size_t>(place.last_ended);
        return to_point(place.last_ended < 0 ? light.StartPosition : light.ProcessPosition[ended]);
    }
    const std::size_t j = static_cast<std::size_t>(place.run);
    const Point from = j == 0 ? to_point(light.StartPosition) : to_point(light.ProcessPosition[j - 1]);
    const Point to = to_point(light.ProcessPosition[j]);
    const double r = place.ratio;
    return {from.x * (1 - r) + to.x * r, from.y * (1 - r) + to.y * r};
}

// The heading is not brought back into 0 to 360: from Rotation 30, a quarter turn gives 120
// clockwise or -60 the other way. angle_within takes care of whole turns.
double rotating_heading(const RotatingLightDescription& light, double t) {
    const double turned = turn_fraction(t, light.Duration) * 360.0;
    return light.isClockWise ? light.Rotation + turned : light.Rotation - turned;
}

double custom_heading(const CustomRotatingLightDescription& light, double t) {
    const TimetablePlace place = timetable_place(light.RotatingTime, light.SuspendTime, t);
    if (place.run < 0) {
        return place.last_ended < 0 ? light.InitDirection : light.Direction[static_cast<std::size_t>(place.last_ended)];
    }
    const std::size_t j = static_cast<std::size_t>(place.run);
    const double from = j == 0 ? light.InitDirection : light.Direction[j - 1];
    const double r = place.ratio;
    // Blends the plain numbers and not the shorter way round: halfway from 350 to 10 the heading
    // is 180.
    return from * (1 - r) + light.Direction[j] * r;
}

bool body_touches_beams(Point apex, double heading, int beams, Point body, double radius) {
    // A single beam is one fan of 59 degrees; several are fans of 29 degrees set 90 apart, so four
    // beams at heading 0 have their axes at 0, -90, -180 and -270.
    if (beams == 1) return body_touches_fan(apex, heading - 29.0, heading + 30.0, body, radius);
    for (int i = 0; i < beams; ++i) {
        const double axis = heading - 90.0 * i;
        if (body_touches_fan(apex, axis - 14.0, axis + 15.0, body, radius)) return true;
    }
    return false;
}

}  // namespace blindspot::levelgen
