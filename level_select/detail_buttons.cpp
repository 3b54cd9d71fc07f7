/*
 * Opens and closes the detail panel by moving LSStatus between LSMain and LSDetail. Each button
 * takes a press only in the status it leaves, so a repeated press does nothing. Outside that
 * status its update restores the resting look.
 */
#include "level_select/detail_buttons.h"

namespace blindspot {

void detail_button::update(double) {
    if (g.LSStatus != GlobalVariableScope::LSMain) set_look(0);
}

void detail_button::on_press() {
    if (g.LSStatus != GlobalVariableScope::LSMain) return;
    enable_and_show_node(at("LevelSelection_room/DetailInterface"));
    set_look(1);
    play_click();
    g.LSStatus = GlobalVariableScope::LSDetail;
}

void detail_back_button::update(double) {
    if (g.LSStatus != GlobalVariableScope::LSDetail) set_look(0);
}

void detail_back_button::on_press() {
    if (g.LSStatus != GlobalVariableScope::LSDetail) return;
    set_look(1);
    play_click();
    g.LSStatus = GlobalVariableScope::LSMain;
    disable_and_hide_node(at("LevelSelection_room/DetailInterface"));
}

}  // namespace blindspot
