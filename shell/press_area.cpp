#include "shell/press_area.h"

namespace blindspot {

void press_area::on_press() {
    if (!g.GamePrivacyShown) return;
    // This save is what writes a consent given just before to the progress file.
    g.SaveLevel();
    g.request_room_swap(g.rooms().Start_room, g.rooms().Lobby_room);
    play_click();
}

}  // namespace blindspot
