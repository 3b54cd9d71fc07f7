/*
 * Fills the level panel's labels: the shared update asks the subclass for its text in each frame,
 * so a newly chosen level shows without any notice.
 */
#include "level_select/level_panel_labels.h"

#include "state/clock_text.h"

namespace blindspot {

// The cast throws std::bad_cast on a node that is no Label.
void chosen_level_label::set_up() { label_ = &dynamic_cast<engine::Label&>(node()); }

void chosen_level_label::update(double) { label_->set_text(text()); }

std::string level_title::text() const { return "Level " + std::to_string(chosen_index() + 1); }

std::string three_star_demanded_time::text() const { return clock_text(g.GameFullStarTime[chosen_index()]); }

std::string two_start_demanded::text() const { return clock_text(g.GameTwoStarTime[chosen_index()]); }

std::string your_real_time::text() const { return clock_text(g.GameLSTime[chosen_index()]); }

}  // namespace blindspot
