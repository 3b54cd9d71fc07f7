/*
 * Runs the two panels that end a level, one for success and one for failure. Each does its opening
 * work in on_visibility_changed when shown, and its update hides it again once PlayerGameStatus is
 * back to proceeding. The accomplished panel moves the progress count, picks a sub-panel and
 * saves; the failed one names the light and slides its band in.
 */
#include "ui/result_panels.h"

#include <algorithm>

#include "engine/audio_player.h"
#include "engine/label.h"
#include "game/capture_highlight.h"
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
    // The count comes first, so a step made there is already in g when SaveLevel runs.
    g.SaveLevel();
    CompletedSound->play();
}

void completed_level_accomplish_interface::count_progress() {
    // GameProgress counts the levels accomplished in order from level 1, so the entry at
    // that index is the first level not yet counted.
    if (g.GameProgress >= 0 && g.GameProgress < kLevelCount &&
        g.GameLevelUnlock[std::size_t(g.GameProgress)] == 2) {
        // At most one step per opening: with GameProgress at 3, the entry for level 4 must hold 2
        // before the count becomes 4.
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

std::string caught_reason_text(int light_class) { return light_kind_phrase(light_class) + " caught you."; }

void level_failed_interface::set_up() {
    node().set_draw_layer(kGameInterfaceDrawLayer);
    FailedSound = &node().get<engine::AudioPlayer>("FailedSound");
    Reason = &node().get<engine::Label>("Reason");
    // The laid-out positions are kept as fixed offsets because place_band overwrites them; adding
    // to the current ones would drift. Children added after this would not move with the band.
    for (const auto& child : node().children()) parts_.push_back({child.get(), child->position()});
}

void level_failed_interface::on_visibility_changed(bool visible) {
    if (!visible) return;
    FailedSound->play();
    OpenTime = 0.0;
    const auto* highlight = at<engine::Node>("Game_room/CaptureHighlight").behaviour_as<capture_highlight>();
    Reason->set_text(caught_reason_text(highlight ? highlight->CaughtLightClass : -1));
    // The panel stands at the view's centre: the band takes the half the agent is not in.
    BandAtTop = at<engine::Node>("Game_room/Player").world_position().y > node().world_position().y;
    place_band();
}

void level_failed_interface::update(double delta) {
    if (g.PlayerGameStatus == G::PlayerGameStatusProceeding) {
        disable_and_hide_node(node());
        return;
    }
    if (OpenTime < kComeInTime) {
        // Capped, since past the full time the easing curve would turn back.
        OpenTime = std::min(kComeInTime, OpenTime + delta);
        place_band();
    }
}

void level_failed_interface::place_band() {
    const float t = static_cast<float>(OpenTime / kComeInTime);
    // Fast at first, then slowing: halfway through, t = 0.5 gives 0.75, so the band is 160 + 0.25
    // * 40 = 170 from the middle.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const float side = BandAtTop ? -1.0f : 1.0f;
    const float y = side * (kBandOffset + (1.0f - eased) * kSlide);
    // The children move rather than the panel node, whose position serves as the view's centre
    // when BandAtTop is chosen.
    for (const Part& part : parts_) part.node->set_position({part.offset.x, part.offset.y + y});
    node().set_opacity(eased);
}

}  // namespace blindspot
