/*
 * Starts the chosen level or closes its panel; both act only while LSStatus is LSLevel. Starting
 * leaves status and level as they are, while closing returns to LSMain and clears the level.
 */
#include "level_select/level_panel_buttons.h"

namespace blindspot {

void level_start_button::update(double) {
    if (g.LSStatus != GlobalVariableScope::LSLevel) set_look(0);
}

void level_start_button::on_press() {
    if (g.LSStatus != GlobalVariableScope::LSLevel) return;
    set_look(1);
    play_click();
    // The map reopens where it was left. LSSLevel stays: the game room builds that level.
    g.GameLSSelection = g.CPosition;
    g.request_room_swap(g.rooms().LevelSelection_room, g.rooms().Game_room);
}

void level_back_button::update(double) {
    if (g.LSStatus != GlobalVariableScope::LSLevel) set_look(0);
}

void level_back_button::on_press() {
    if (g.LSStatus != GlobalVariableScope::LSLevel) return;
    // Must be read before LSSLevel is cleared below. An unlock value of 2 gives pressed frame 3
    // and resting frame 2.
    const bool won = g.GameLevelUnlock[GlobalVariableScope::level_index(g.LSSLevel)] >= 2;
    set_look(won ? 3 : 1);
    resting_frame_ = won ? 2 : 0;
    play_click();
    g.LSStatus = GlobalVariableScope::LSMain;
    g.LSSLevel = 0;
    disable_and_hide_node(at("LevelSelection_room/LevelInterface"));
}

}  // namespace blindspot
