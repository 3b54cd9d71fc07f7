#include "ui/result_panels.h"

#include "engine/audio_player.h"
#include "ui/game_interface.h"

namespace blindspot {

using G = GlobalVariableScope;

void completed_level_accomplish_interface::set_up() {
    node().set_draw_layer(kGameInterfaceDrawLayer);
    NormalAccomplish = &node().get("NormalAccomplish");
    LastAccomplish = &node().get("LastAccomplish");
    FirstStar = &node().get("AccomplishStar/FirstStar");
    SecondStar = &node().get("AccomplishStar/SecondStar");
    ThirdStar = &node().get("AccomplishStar/ThirdStar");
    CompletedSound = &node().get<engine::AudioPlayer>("CompletedSound");
    disable_and_hide_node(*NormalAccomplish);
    disable_and_hide_node(*LastAccomplish);
}

void completed_level_accomplish_interface::on_visibility_changed(bool visible) {
    if (!visible) return;
    count_progress();
    show_fitting_sub_panel();
    g.SaveLevel();
    CompletedSound->play();
}

void completed_level_accomplish_interface::count_progress() {
    // GameProgress counts the levels accomplished in order from level 1, so the entry at
    // that index is the first level not yet counted.
    if (g.GameProgress >= 0 && g.GameProgress < kLevelCount &&
        g.GameLevelUnlock[std::size_t(g.GameProgress)] == 2) {
        ++g.GameProgress;
    }
}

void completed_level_accomplish_interface::show_fitting_sub_panel() {
    // The next-level button lives in NormalAccomplish, so the last level cannot offer it.
    const bool last_level = g.LSSLevel >= kLevelCount;
    if (last_level) {
        enable_and_show_node(*LastAccomplish);
        disable_and_hide_node(*NormalAccomplish);
    } else {
        enable_and_show_node(*NormalAccomplish);
        disable_and_hide_node(*LastAccomplish);
    }
    g.GameNextLevel = !last_level;
}

void completed_level_accomplish_interface::update(double) {
    if (g.PlayerGameStatus == G::PlayerGameStatusProceeding) {
        disable_and_hide_node(node());
        return;
    }
    if (!node().self_visible()) return;
    const auto stars = g.GameLSStar[G::level_index(g.LSSLevel)];
    FirstStar->set_visible(stars >= 1);
    SecondStar->set_visible(stars >= 2);
    ThirdStar->set_visible(stars >= 3);
}

void level_failed_interface::set_up() {
    node().set_draw_layer(kGameInterfaceDrawLayer);
    FailedSound = &node().get<engine::AudioPlayer>("FailedSound");
}

void level_failed_interface::on_visibility_changed(bool visible) {
    if (visible) FailedSound->play();
}

void level_failed_interface::update(double) {
    if (g.PlayerGameStatus == G::PlayerGameStatusProceeding) disable_and_hide_node(node());
}

}  // namespace blindspot
