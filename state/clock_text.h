#pragma once

#include <string>

namespace blindspot {

// Clock text of a time label: "mm:ss", fractions dropped, minutes unbounded.
std::string clock_text(double seconds);

}  // namespace blindspot
