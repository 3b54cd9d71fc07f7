#include "ui/pause_panel_buttons.h"

namespace blindspot {

void pause_panel_button::update(double) {
    if (!g.LevelPaused) set_look(0);
}

void game_node_back_button::set_up() { PauseInterface = &at("Game_room/GameInterface/PauseInterface"); }

void game_node_back_button::on_press() {
    if (!g.LevelPaused) return;
    set_look(1);
    play_click();
    // Hiding the panel releases this button while the level is still halted, so the
    // release below puts it back at rest for the next opening.
    disable_and_hide_node(*PauseInterface);
    g.LevelPaused = false;
}

void game_node_back_button::on_release() {
    if (g.LevelPaused) set_look(0);
}

void game_node_exit_button::on_press() {
    if (!g.LevelPaused) return;
    g.GameLSSelection = g.CPosition;
    g.request_room_swap(g.rooms().Game_room, g.rooms().LevelSelection_room);
    set_look(1);
    play_click();
}

void game_node_exit_button::on_release() { set_look(0); }

void game_restart_button::on_press() {
    if (!g.LevelPaused) return;
    g.request_room_swap(g.rooms().Game_room, g.rooms().Game_room);
    set_look(1);
    play_click();
}

void game_restart_button::on_release() { set_look(0); }

}  // namespace blindspot
