/*
 * Closes a lobby panel and returns the lobby to its main state, with both handlers guarded by the
 * same status.
 */
#include "shell/right_corner_buttons.h"

namespace blindspot {

void lobby_panel_close_button::on_press() {
    if (g.LobbyStatus != panel_status_) return;
    set_look(1);
    play_click();
    // Hide before changing LobbyStatus: the release that arrives during hiding passes its check
    // only in the old state.
    disable_and_hide_node(at(panel_path_));
    g.LobbyStatus = GlobalVariableScope::LobbyMain;
}

void lobby_panel_close_button::on_release() {
    if (g.LobbyStatus != panel_status_) return;
    set_look(0);
}

}  // namespace blindspot
