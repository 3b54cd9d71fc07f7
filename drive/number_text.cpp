#include "drive/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace blindspot {
namespace {

template <class Number>
Number read_back(const char* text) {
    if constexpr (std::is_same_v<Number, float>) {
        return std::strtof(text, nullptr);
    } else {
        return std::strtod(text, nullptr);
    }
}

template <class Number>
std::string shortest(Number v) {
    if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    if (v == 0) return std::signbit(v) ? "-0" : "0";
    // The fewest significant digits that read back as v; printf rounds to the nearest.
    char text[64];
    int precision = 1;
    for (; precision < std::numeric_limits<Number>::max_digits10; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, double(v));
        if (read_back<Number>(text) == v) break;
    }
    std::snprintf(text, sizeof text, "%.*e", precision - 1, double(v));
    const std::string scientific = text;
    const bool negative = scientific[0] == '-';
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string digits = scientific.substr(negative, e - negative);
    if (digits.size() > 1) digits.erase(1, 1);  // the point

    std::string fixed;
    if (exponent >= precision - 1) {
        // A whole number: all of its digits, exactly.
        std::snprintf(text, sizeof text, "%.0f", double(v));
        fixed = text;
    } else {
        fixed = negative ? "-" : "";
        if (exponent >= 0) {
            fixed += digits.substr(0, std::size_t(exponent) + 1) + "." + digits.substr(std::size_t(exponent) + 1);
        } else {
            fixed += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
        }
    }
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

}  // namespace

std::string shortest_text(double v) { return shortest(v); }
std::string shortest_text(float v) { return shortest(v); }

bool parse_float(std::string_view text, float& out) {
    // What from_chars takes: an optional minus, digits with at most one point, and an
    // exponent with digits; no plus, space, hexadecimal, infinity or nan.
    std::size_t at = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at - from;
    };
    std::size_t mantissa = digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        if (digits() == 0) return false;
    }
    if (at != text.size()) return false;
    const std::string copy(text);
    const float value = std::strtof(copy.c_str(), nullptr);
    // Too small a number comes out as the nearest float, subnormal or zero, as from_chars
    // would give it; only one beyond the largest float is refused.
    if (std::isinf(value)) return false;
    out = value;
    return true;
}

}  // namespace blindspot
