#include "ui/map_panel_buttons.h"

#include "game/game_room.h"
#include "ui/maze_map.h"

namespace blindspot {

namespace {
constexpr const char* kPausePanel = "Game_room/GameInterface/PauseInterface";
constexpr const char* kMapPanel = "Game_room/GameInterface/MapInterface";
}  // namespace

void game_node_map_button::set_up() {
    PauseInterface = &at(kPausePanel);
    MapInterface = &at(kMapPanel);
}

// Hiding the panel releases this button while the level is still halted, so its release
// puts it back at rest for the next opening, as the resume button's does.
void game_node_map_button::on_press() {
    if (!g.LevelPaused) return;
    set_look(1);
    play_click();
    disable_and_hide_node(*PauseInterface);
    enable_and_show_node(*MapInterface);
}

void game_node_map_button::on_release() {
    if (g.LevelPaused) set_look(0);
}

void game_map_close_button::set_up() {
    PauseInterface = &at(kPausePanel);
    MapInterface = &at(kMapPanel);
}

void game_map_close_button::on_press() {
    if (!g.LevelPaused) return;
    set_look(1);
    play_click();
    disable_and_hide_node(*MapInterface);
    enable_and_show_node(*PauseInterface);
}

void game_map_close_button::on_release() {
    if (g.LevelPaused) set_look(0);
}

void game_map_interface::set_up() {
    node().get<MazeMap>("Maze").show_level_of(*at("Game_room").behaviour_as<game_room>());
}

}  // namespace blindspot
