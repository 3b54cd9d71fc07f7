/*
 * A press halts the level through g.LevelPaused and shows the pause panel; while the flag is set,
 * further presses do nothing.
 */
#include "ui/pause_button.h"

namespace blindspot {

void pause_button::set_up() { PauseInterface = &at("Game_room/GameInterface/PauseInterface"); }

void pause_button::update(double) {
    if (g.LevelPaused) set_look(0);
}

void pause_button::on_press() {
    if (g.LevelPaused) return;
    set_look(1);
    g.LevelPaused = true;
    enable_and_show_node(*PauseInterface);
    play_click();
}

void pause_button::on_release() { set_look(0); }

}  // namespace blindspot
