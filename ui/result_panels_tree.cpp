#include "engine/audio_player.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "state/clock_text.h"
#include "ui/panel_parts.h"
#include "ui/result_buttons.h"
#include "ui/result_panels.h"
#include "ui/time_labels.h"
#include "ui/ui_trees.h"

namespace blindspot {

// Both panels stand at the view's centre; positions are offsets from the middle of the view.
namespace {

constexpr float kStarY = -90.0f;
constexpr float kStarSpacing = 130.0f;
constexpr float kStarScale = 1.6f;
constexpr Vec2 kStarArt{60.0f, 60.0f};
constexpr float kButtonY = 150.0f;
constexpr float kButtonSpacing = 270.0f;
constexpr float kBandButtonY = 52.0f;
// The clock and the exact time stand side by side, either side of the middle.
constexpr float kTimeGap = 10.0f;
constexpr Vec2 kTimeBox{280.0f, 56.0f};
constexpr float kBandWidth = 880.0f;
constexpr Vec2 kBandLineBox{kBandWidth - 60.0f, 40.0f};

void add_star(engine::Node& parent, const char* name, const char* texture, int slot) {
    auto& star = parent.make<engine::Sprite>(name, texture, kStarArt);
    star.set_position({float(slot - 1) * kStarSpacing, kStarY});
    star.set_scale({kStarScale, kStarScale});
}

// The panel shares the HUD's draw layer; its contents go one above, over the controls.
void lift_contents_over_hud(engine::Node& panel) {
    for (const auto& part : panel.children()) part->set_draw_layer(1);
}

}  // namespace

std::unique_ptr<engine::Node> build_level_accomplish_interface(GlobalVariableScope& g) {
    auto panel = std::make_unique<engine::Node>("LevelAccomplishInterface");
    panel->make<engine::AudioPlayer>("CompletedSound", "CompletedSound.ogg");
    add_panel_background(*panel);
    add_title(*panel, "Level accomplished", -180.0f);

    auto& slots = panel->make<engine::Node>("StarSlots");
    add_star(slots, "FirstSlot", "StarEmpty.png", 0);
    add_star(slots, "SecondSlot", "StarEmpty.png", 1);
    add_star(slots, "ThirdSlot", "StarEmpty.png", 2);
    auto& stars = panel->make<engine::Node>("AccomplishStar");
    add_star(stars, "FirstStar", "Star.png", 0);
    add_star(stars, "SecondStar", "Star.png", 1);
    add_star(stars, "ThirdStar", "Star.png", 2);

    panel->make<engine::Label>("TimeCaption", "Time", 24.0f).fit_into({300.0f, 36.0f}).set_position({0.0f, -5.0f});
    auto time = std::make_unique<engine::Label>("ConsumedTime", clock_text(0.0), 40.0f, engine::TextAlign::right);
    time->set_position({-kTimeGap, 40.0f});
    time->fit_into(kTimeBox);
    time->attach_behaviour<completed_consumed_time>(g);
    panel->add(std::move(time));
    auto exact = std::make_unique<engine::Label>("ExactTime", exact_time_text(0.0), 28.0f, engine::TextAlign::left,
                                                 engine::Colour{170, 215, 240});
    exact->set_position({kTimeGap, 42.0f});
    exact->fit_into(kTimeBox);
    exact->attach_behaviour<completed_exact_time>(g);
    panel->add(std::move(exact));
    // Under the time, above the buttons.
    auto& next_star =
        panel->make<engine::Label>("NextStar", "", 22.0f, engine::TextAlign::centre, engine::Colour{255, 214, 120});
    next_star.fit_into({600.0f, 30.0f}).set_position({0.0f, 88.0f});
    next_star.attach_behaviour<completed_next_star>(g);

    add_button<completed_exit_button>(*panel, g,
                                      make_wide_button("ExitButton", "Exit", {-kButtonSpacing, kButtonY}));
    add_button<completed_restart_button>(*panel, g, make_wide_button("RestartButton", "Restart", {0.0f, kButtonY}));
    // The next-level button only exists where a next level does.
    auto& normal = panel->make<engine::Node>("NormalAccomplish");
    add_button<next_button>(normal, g, make_wide_button("NextButton", "Next", {kButtonSpacing, kButtonY}));
    auto& last = panel->make<engine::Node>("LastAccomplish");
    // Where the next-level button stands on the other levels.
    last.make<engine::Label>("AllDone", "All levels done!", 26.0f)
        .fit_into({240.0f, 60.0f})
        .set_position({kButtonSpacing, kButtonY});

    lift_contents_over_hud(*panel);
    panel->attach_behaviour<completed_level_accomplish_interface>(g);
    return closed_panel(std::move(panel));
}

std::unique_ptr<engine::Node> build_level_failed_interface(GlobalVariableScope& g) {
    // A band, not a full card: positions are offsets from the band's centre, which the
    // panel's behaviour puts above or below the middle of the view.
    auto panel = std::make_unique<engine::Node>("LevelFailedInterface");
    panel->make<engine::AudioPlayer>("FailedSound", "FailedSound.ogg");
    // Narrower than the view, so the energy bars' names and the pause button stay whole
    // beside it when it stands at the top.
    panel->make<engine::Sprite>("Backdrop", "PanelBand.png", Vec2{kBandWidth, 200.0f});
    panel->make<engine::Sprite>("BandBacking", "PanelBand.png", Vec2{kBandWidth, 200.0f});
    add_title(*panel, "Level failed", -58.0f);
    panel->get<engine::Label>("Title").fit_into({kBandLineBox.x, 56.0f});
    panel->make<engine::Label>("Reason", caught_reason_text(-1), 26.0f)
        .fit_into(kBandLineBox)
        .set_position({0.0f, -12.0f});

    add_button<completed_exit_button>(*panel, g,
                                      make_wide_button("ExitButton", "Exit", {-kButtonSpacing / 2.0f, kBandButtonY}));
    add_button<completed_restart_button>(
        *panel, g, make_wide_button("RestartButton", "Restart", {kButtonSpacing / 2.0f, kBandButtonY}));

    lift_contents_over_hud(*panel);
    panel->attach_behaviour<level_failed_interface>(g);
    return closed_panel(std::move(panel));
}

}  // namespace blindspot
