/*
 * Turns values into the short texts used in fault details, and adds a fault when a count is off.
 * Points and lists of numbers both go through text(double), so their numbers read alike. The only
 * state touched is the fault list that expect_count is called on.
 */
#include "level_rules/level_rule_faults.h"

#include <iomanip>
#include <sstream>

#include "state/global_variable_scope.h"

namespace blindspot {

void FaultList::expect_count(std::string_view rule, const std::string& what, int actual, int expected) {
    if (actual != expected) add(rule, what + " is " + std::to_string(actual) + ", must be " + std::to_string(expected));
}

std::string text(double value) {
    std::ostringstream out;
    // Twelve significant digits hide rounding noise: 0.1 + 0.2 reads 0.3, and 1.5 stays 1.5
    // without trailing zeros.
    out << std::setprecision(12) << value;
    return out.str();
}

// Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal + a fresh string.
std::string text(Vec2 p) {
    std::string out = "(";
    out += text(static_cast<double>(p.x));
    out += ", ";
    out += text(static_cast<double>(p.y));
    out += ")";
    return out;
}

std::string text(CellRef cell) { return "cell (" + std::to_string(cell.c) + ", " + std::to_string(cell.r) + ")"; }

std::string text(const std::vector<double>& values) {
    std::string out;
    for (double value : values) out += (out.empty() ? "" : ", ") + text(value);
    return out;
}

std::string text(DoorEdge edge) {
    switch (edge) {
        case DoorEdge::top: return "top";
        case DoorEdge::bottom: return "bottom";
        case DoorEdge::left: return "left";
        case DoorEdge::right: return "right";
    }
    // Reached only by a value outside the four edges.
    return "?";
}

std::string levels_where(bool (*property)(int level)) {
    std::string out;
    for (int level = 1; level <= kLevelCount; ++level) {
        if (property(level)) out += (out.empty() ? "" : ", ") + std::to_string(level);
    }
    return out;
}

}  // namespace blindspot
