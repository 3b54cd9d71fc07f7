#include "ui/result_buttons.h"

namespace blindspot {

using G = GlobalVariableScope;

void result_panel_button::set_up() { set_look(0); }

void result_panel_button::update(double) {
    if (g.PlayerGameStatus == G::PlayerGameStatusProceeding) set_look(0);
}

void result_panel_button::on_press() {
    // A second tap while the first one's transition runs would be ignored as a request,
    // but Next would still have raised the level: the whole press is ignored instead.
    if (g.PlayerGameStatus == G::PlayerGameStatusProceeding || g.RoomIsSwap) return;
    set_look(1);
    act();
    play_click();
}

void result_panel_button::on_release() { set_look(0); }

void completed_restart_button::act() { g.request_room_swap(g.rooms().Game_room, g.rooms().Game_room); }

void completed_exit_button::act() {
    g.GameLSSelection = g.CPosition;
    g.request_room_swap(g.rooms().Game_room, g.rooms().LevelSelection_room);
}

void next_button::act() {
    ++g.LSSLevel;
    g.GameLSSelection = g.CPosition;
    g.request_room_swap(g.rooms().Game_room, g.rooms().Game_room);
}

}  // namespace blindspot
