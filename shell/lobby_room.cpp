/*
 * Starts the lobby with both panels hidden and puts view_game back at the origin on each update.
 */
#include "shell/lobby_room.h"

namespace blindspot {

void lobby_room::set_up() {
    disable_and_hide_node(node().get("LobbySettingsInterface"));
    disable_and_hide_node(node().get("LobbyCopyrightInterface"));
}

void lobby_room::update(double) { at("view_game").set_position({0.0f, 0.0f}); }

}  // namespace blindspot
