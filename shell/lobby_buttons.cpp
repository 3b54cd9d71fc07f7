/*
 * Puts one check of LobbyStatus in front of the lobby's buttons and leaves to each its own
 * accepted press, which either swaps rooms or opens a panel and changes the status.
 */
#include "shell/lobby_buttons.h"

namespace blindspot {

void lobby_button::update(double) {
    // Opening a panel sets the pressed look and changes the status, after which on_release does
    // nothing, so the look is put back here.
    if (g.LobbyStatus != GlobalVariableScope::LobbyMain) set_look(0);
}

void lobby_button::on_press() {
    if (g.LobbyStatus != GlobalVariableScope::LobbyMain) return;
    accept_press();
}

void lobby_button::on_release() {
    if (g.LobbyStatus != GlobalVariableScope::LobbyMain) return;
    set_look(0);
}

void lobby_start::accept_press() {
    // The map shows the progress as it stands in the file.
    g.LoadLevel();
    g.request_room_swap(g.rooms().Lobby_room, g.rooms().LevelSelection_room);
    set_look(1);
    play_click();
}

void lobby_settings::accept_press() {
    set_look(1);
    enable_and_show_node(at("Lobby_room/LobbySettingsInterface"));
    play_click();
    g.LobbyStatus = GlobalVariableScope::LobbySetting;
}

void lobby_copy_right::accept_press() {
    set_look(1);
    enable_and_show_node(at("Lobby_room/LobbyCopyrightInterface"));
    play_click();
    g.LobbyStatus = GlobalVariableScope::LobbyCopyRight;
}

}  // namespace blindspot
