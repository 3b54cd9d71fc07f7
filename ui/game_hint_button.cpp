#include "ui/game_hint_button.h"

namespace blindspot {

void game_hint_button::set_up() { HintInterface = &at("Game_room/GameInterface/HintInterface"); }

void game_hint_button::update(double) {
    if (!g.LevelPaused) set_look(0);
}

void game_hint_button::on_press() {
    if (!g.LevelPaused) return;
    // The pressed look comes before the hide: hiding releases the button, which puts it
    // back at rest. Set after the hide, it would greet the next hint still pressed.
    set_look(1);
    disable_and_hide_node(*HintInterface);
    g.LevelPaused = false;
    play_click();
}

void game_hint_button::on_release() { set_look(0); }

}  // namespace blindspot
