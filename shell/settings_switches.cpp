/*
 * Flips and saves one boolean, and redraws its mark from that value every frame, so on_press never
 * touches the mark.
 */
#include "shell/settings_switches.h"

namespace blindspot {

void settings_switch::set_up() { on_mark_ = &node().get("Button"); }

void settings_switch::update(double) { on_mark_->set_opacity(g.*setting_ ? 1.0f : 0.0f); }

void settings_switch::on_press() {
    g.*setting_ = !(g.*setting_);
    g.SaveSettings();
    play_click();
}

}  // namespace blindspot
