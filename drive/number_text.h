#pragma once

#include <string>
#include <string_view>

namespace blindspot {

// Floating-point numbers to and from text, alike with every C++ library: the web build's
// has neither to_chars nor from_chars for them.

// The shortest text that reads back as exactly `v`, as std::to_chars writes it: fixed or
// scientific, whichever is shorter, fixed on a tie ("0.5", "1e+05", "123456792", "-0",
// "inf", "nan").
std::string shortest_text(double v);
std::string shortest_text(float v);

// A decimal number as std::from_chars reads it ("12.5", "-.5", "3e2"), nothing else before or
// after it; false for any other text and for a number beyond the largest float. A number
// nearer zero than the smallest float reads as the nearest one ("1e-38", "1e-50" is 0).
bool parse_float(std::string_view text, float& out);

}  // namespace blindspot
