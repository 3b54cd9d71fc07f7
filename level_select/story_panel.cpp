/*
 * Shows the page chosen by g.LSSShowIndex, read afresh on each update: 1 is the opening, 2 the
 * closing, and other values hide the panel. The button ends the story by resetting both shared
 * fields and hiding the panel.
 */
#include "level_select/story_panel.h"

namespace blindspot {

void story_interface::set_up() {
    hint_ = &node().get<engine::Sprite>("StoryHint");
    pages_[0] = &hint_->get("OpeningPage");
    pages_[1] = &hint_->get("ClosingPage");
}

void story_interface::show_page(int frame) {
    hint_->set_frame(frame);
    pages_[0]->set_visible(frame == 0);
    pages_[1]->set_visible(frame == 1);
}

void story_interface::update(double) {
    if (g.LSSShowIndex == 1) {
        show_page(0);
    } else if (g.LSSShowIndex == 2) {
        show_page(1);
    } else {
        disable_and_hide_node(node());
    }
}

void story_button::update(double) {
    if (g.LSStatus != GlobalVariableScope::LSStory) set_look(0);
}

void story_button::on_press() {
    if (g.LSStatus != GlobalVariableScope::LSStory) return;
    set_look(1);
    play_click();
    g.LSStatus = GlobalVariableScope::LSMain;
    // Cleared with the status, since an index left at 1 or 2 would make story_interface choose a
    // page again.
    g.LSSShowIndex = 0;
    disable_and_hide_node(at("LevelSelection_room/StoryInterface"));
}

}  // namespace blindspot
