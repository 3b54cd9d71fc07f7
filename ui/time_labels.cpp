/*
 * Writes the level's time, and the limit for the next star, into labels from values read out of g
 * on each update. Each behaviour must sit on an engine::Label, because its node is cast to one
 * without a check.
 */
#include "ui/time_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/label.h"
#include "state/clock_text.h"

namespace blindspot {

using G = GlobalVariableScope;

void time_show::update(double) {
    const double seconds = g.PlayerConsumedTime;
    // NaN, infinite and negative times count as second 0; a NaN kept here would never compare
    // equal and would rewrite the text every frame.
    const double second = std::isfinite(seconds) && seconds > 0.0 ? std::floor(seconds) : 0.0;
    if (second == shown_second_) return;
    shown_second_ = second;
    static_cast<engine::Label&>(node()).set_text(clock_text(seconds));
}

void completed_consumed_time::update(double) {
    static_cast<engine::Label&>(node()).set_text(clock_text(g.PlayerConsumedTime));
}

void completed_exact_time::update(double) {
    static_cast<engine::Label&>(node()).set_text(exact_time_text(g.PlayerConsumedTime));
}

void completed_next_star::update(double) {
    const std::size_t level = G::level_index(g.LSSLevel);
    static_cast<engine::Label&>(node()).set_text(
        next_star_text(g.GameLSStar[level], g.GameFullStarTime[level], g.GameTwoStarTime[level]));
}

std::string next_star_text(std::int64_t stars, double three_star_time, double two_star_time) {
    if (stars >= 3) return "Three stars";
    if (stars == 2) return "Third star at " + clock_text(three_star_time) + " or less";
    return "Second star at " + clock_text(two_star_time) + " or less";
}

std::string exact_time_text(double seconds) {
    // 30.001 gives 3000.0999, rounded up to 3001 and shown as 30.01 s, while 30.0000005 falls just
    // under 3000 and stays 30.00 s.
    const double hundredths = std::max(0.0, std::ceil(seconds * 100.0 - 1e-4));
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", hundredths / 100.0);
    return text;
}

}  // namespace blindspot
