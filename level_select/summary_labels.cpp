/*
 * Rebuilds each summary text on every frame from the progress held in g and writes it to the label
 * the behaviour sits on.
 */
#include "level_select/summary_labels.h"

#include <cmath>
#include <limits>

#include "state/clock_text.h"

namespace blindspot {

std::int64_t star_total(const PerLevel<std::int64_t>& stars) {
    std::int64_t total = 0;
    for (std::int64_t s : stars) {
        // Overflow needs two operands of the same sign, so the sign of s tells which limit was
        // passed: the maximum plus 1 stays at the maximum.
        if (__builtin_add_overflow(total, s, &total)) {
            total = s > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
        }
    }
    return total;
}

// The reference cast throws std::bad_cast if the node is not a Label.
void summary_label::set_up() { label_ = &dynamic_cast<engine::Label&>(node()); }

void summary_label::update(double) { label_->set_text(text()); }

std::string level_progress::text() const { return std::to_string(g.GameProgress) + "/30"; }

std::string total_star::text() const { return std::to_string(star_total(g.GameLSStar)) + "/90"; }

std::string total_time::text() const {
    double total = 0.0;
    // A time that is not a number says nothing of play; it must not blank the total.
    for (double t : g.GameLSTime) {
        if (std::isfinite(t)) total += t;
    }
    return clock_text(total);
}

}  // namespace blindspot
