#pragma once

#include <cstddef>

namespace blindspot {

// The longest times, in seconds, that win a level three stars and two stars.
struct StarTimes {
    double full;
    double two;
};

// By array index, level 1 first.
StarTimes star_times(std::size_t level_index);

}  // namespace blindspot
