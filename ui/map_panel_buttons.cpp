/*
 * Swaps the pause panel and its map while the level stays halted. Both buttons share one press
 * handler and differ in the paths their constructors pass. set_up resolves those paths, so it must
 * run before a press.
 */
#include "ui/map_panel_buttons.h"

#include "game/game_room.h"
#include "ui/maze_map.h"

namespace blindspot {

namespace {
constexpr const char* kPausePanel = "Game_room/GameInterface/PauseInterface";
constexpr const char* kMapPanel = "Game_room/GameInterface/MapInterface";
}  // namespace

void panel_swap_button::set_up() {
    From = &at(FromPath);
    To = &at(ToPath);
}

void panel_swap_button::on_press() {
    if (!g.LevelPaused) return;
    // Set before the hide, whose release must have the last word on the look.
    set_look(1);
    play_click();
    disable_and_hide_node(*From);
    enable_and_show_node(*To);
}

void panel_swap_button::on_release() {
    if (g.LevelPaused) set_look(0);
}

game_node_map_button::game_node_map_button(GlobalVariableScope& state)
    : panel_swap_button(state, kPausePanel, kMapPanel) {}

game_map_close_button::game_map_close_button(GlobalVariableScope& state)
    : panel_swap_button(state, kMapPanel, kPausePanel) {}

void game_map_interface::set_up() {
    node().get<MazeMap>("Maze").show_level_of(*at("Game_room").behaviour_as<game_room>());
}

}  // namespace blindspot
