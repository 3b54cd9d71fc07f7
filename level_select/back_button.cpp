#include "level_select/back_button.h"

namespace blindspot {

void back_button::update(double) {
    if (g.LSStatus != GlobalVariableScope::LSMain) set_look(0);
}

void back_button::on_press() {
    if (g.LSStatus != GlobalVariableScope::LSMain) return;
    // Kept in memory only; the next save of the progress writes it.
    g.GameLSSelection = g.CPosition;
    g.request_room_swap(g.rooms().LevelSelection_room, g.rooms().Lobby_room);
    set_look(1);
    play_click();
}

}  // namespace blindspot
