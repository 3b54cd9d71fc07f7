#pragma once

namespace blindspot::levelgen {

// The game's own three-star time of a level, in seconds.
double full_star_time(int level);

}  // namespace blindspot::levelgen
