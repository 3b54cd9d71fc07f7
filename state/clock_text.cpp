/*
 * Splits a count of seconds into whole minutes and seconds: 125.9 gives 02:05, while negative,
 * infinite or NaN input gives 00:00.
 */
#include "state/clock_text.h"

#include <cmath>
#include <cstdio>

namespace blindspot {

std::string clock_text(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
    const double minutes = std::floor(seconds / 60.0);
    const double rest = std::floor(seconds - 60.0 * minutes);
    char text[48];
    std::snprintf(text, sizeof text, "%02.0f:%02.0f", minutes, rest);
    return text;
}

}  // namespace blindspot
