/*
 * Runs one level button of the map. Each update reads the level's unlock and star entries afresh,
 * so the marks follow the progress without being told of a change. A press on an open level, taken
 * only while the map is current, shows the level panel and passes the level on through LSSLevel.
 */
#include "level_select/button_level.h"

#include <stdexcept>
#include <string>

namespace blindspot {

std::unique_ptr<level_button> make_button_level(int level, GlobalVariableScope& state) {
    if (level < 1 || level > kLevelCount) throw std::out_of_range("no level " + std::to_string(level));
    return std::make_unique<level_button>(state, level);
}

void level_button::set_up() {
    number_ = &node().get("Button");
    lock_ = &node().get("Locked");
    stars_[0] = &node().get("FirstStar");
    stars_[1] = &node().get("SecondStar");
    stars_[2] = &node().get("ThirdStar");
    show_lock(locked());
    show_stars();
}

bool level_button::locked() const { return g.GameLevelUnlock[static_cast<std::size_t>(SelfLevel)] == 0; }

void level_button::show_lock(bool is_locked) {
    lock_->set_visible(is_locked);
    number_->set_visible(!is_locked);
}

void level_button::show_stars() {
    const std::int64_t stars = g.GameLSStar[static_cast<std::size_t>(SelfLevel)];
    // With 2 stars, 2 >= 1 and 2 >= 2 hold but 2 >= 3 fails, so the first two marks show.
    for (int i = 0; i < 3; ++i) stars_[i]->set_visible(stars >= i + 1);
}

void level_button::update(double) {
    if (locked()) {
        show_lock(true);
        return;
    }
    show_lock(false);
    if (g.LSStatus != GlobalVariableScope::LSMain) set_look(0);
    show_stars();
}

void level_button::on_press() {
    if (locked() || g.LSStatus != GlobalVariableScope::LSMain) return;
    enable_and_show_node(at("LevelSelection_room/LevelInterface"));
    set_look(1);
    play_click();
    g.LSStatus = GlobalVariableScope::LSLevel;
    // LSSLevel counts from 1 and SelfLevel from 0: the button of level 7 holds 6 and writes 7.
    g.LSSLevel = SelfLevel + 1;
}

void level_button::on_release() {
    if (locked()) return;
    set_look(0);
}

}  // namespace blindspot
