#include <numbers>

#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/touch_button.h"
#include "state/clock_text.h"
#include "ui/game_hint_button.h"
#include "ui/game_interface.h"
#include "ui/hint_page_words.h"
#include "ui/map_interface_tree.h"
#include "ui/panel_parts.h"
#include "ui/pause_button.h"
#include "ui/pause_panel_buttons.h"
#include "ui/pause_sliders.h"
#include "ui/restart_button.h"
#include "ui/time_labels.h"
#include "ui/ui_trees.h"

namespace blindspot {

// GameInterface stands at the view's centre, so every position here is an offset from the
// middle of the 1200 x 540 view: x from -600 to 600, y from -270 to 270.
namespace {

constexpr Vec2 kTimeLabelPosition{0.0f, -238.0f};
constexpr Vec2 kPauseButtonPosition{540.0f, -212.0f};
constexpr Vec2 kPauseButtonTouchArea{110.0f, 110.0f};

constexpr float kSliderCaptionX = -340.0f;
constexpr float kSliderX = 70.0f;
// Sound above music, as in the lobby's settings.
constexpr float kSoundSliderY = -95.0f;
constexpr float kMusicSliderY = -5.0f;
// Touch area and track along the slider's own axes: long along y, which points left.
constexpr Vec2 kSliderTouchArea{80.0f, 600.0f};
constexpr float kSliderTrackLength = 560.0f;
constexpr float kSliderCaptionGap = 15.0f;
constexpr float kSliderCaptionHeight = 50.0f;
constexpr float kPanelButtonY = 140.0f;
constexpr float kPanelButtonSpacing = 270.0f;

constexpr Vec2 kHintPagePosition{0.0f, 0.0f};
constexpr Vec2 kHintPageSize{900.0f, 400.0f};
// Level 1's six pages, then one for each kind of light that a level brings in.
constexpr int kHintPageCount = 12;
// The words above and below a page's picture, in the page's own room.
constexpr Vec2 kHintTitlePosition{0.0f, -154.0f};
constexpr Vec2 kHintTitleBox{680.0f, 60.0f};
constexpr Vec2 kHintWordsPosition{0.0f, 140.0f};
constexpr Vec2 kHintWordsBox{850.0f, 90.0f};
constexpr Vec2 kHintCloseButtonPosition{410.0f, -175.0f};
constexpr Vec2 kHintCloseTouchArea{120.0f, 120.0f};

// The panels sit above the HUD they cover.
constexpr int kPanelOverHud = 1;

template <class Slider>
void add_slider(engine::Node& panel, GlobalVariableScope& g, const char* name, const char* caption, float y) {
    // From the card's rim to the slider's track.
    panel.make<engine::Label>(std::string(name) + "Caption", caption, 28.0f, engine::TextAlign::left)
        .fit_into({kSliderX - kSliderTrackLength / 2.0f - kSliderCaptionGap - kSliderCaptionX, kSliderCaptionHeight})
        .set_position({kSliderCaptionX, y});
    auto slider = std::make_unique<engine::TouchButton>(name, kSliderTouchArea);
    slider->set_position({kSliderX, y});
    // A quarter turn clockwise: the slider's own y axis now points left on the screen.
    slider->set_rotation(std::numbers::pi_v<float> / 2.0f);
    slider->make<engine::Sprite>("Track", "SliderTrack.png", Vec2{40.0f, kSliderTrackLength});
    slider->add_look(slider->make<engine::Sprite>("Button", "SliderKnob.png", Vec2{60.0f, 60.0f}, 2));
    slider->attach_behaviour<Slider>(g);
    panel.add(std::move(slider));
}

std::unique_ptr<engine::Node> build_pause_interface(GlobalVariableScope& g) {
    auto panel = std::make_unique<engine::Node>("PauseInterface");
    panel->set_draw_layer(kPanelOverHud);
    add_panel_background(*panel);
    add_title(*panel, "Paused", -180.0f);
    add_map_button(*panel, g);
    add_slider<game_node_game_music_bar>(*panel, g, "MusicBar", "Music", kMusicSliderY);
    add_slider<game_node_game_sound_bar>(*panel, g, "SoundBar", "Sound", kSoundSliderY);
    add_button<game_node_exit_button>(*panel, g,
                                      make_wide_button("ExitButton", "Exit", {-kPanelButtonSpacing, kPanelButtonY}));
    add_button<game_restart_button>(*panel, g, make_wide_button("RestartButton", "Restart", {0.0f, kPanelButtonY}));
    add_button<game_node_back_button>(*panel, g,
                                      make_wide_button("ResumeButton", "Resume", {kPanelButtonSpacing, kPanelButtonY}));
    return panel;
}

std::unique_ptr<engine::Node> build_hint_interface(GlobalVariableScope& g) {
    auto panel = std::make_unique<engine::Node>("HintInterface");
    panel->set_draw_layer(kPanelOverHud);
    add_panel_background(*panel);
    panel->make<engine::Sprite>("HintContent", "HintPages.png", kHintPageSize, kHintPageCount)
        .set_position(kHintPagePosition);
    panel->make<engine::Label>("PageTitle", "", 40.0f).fit_into(kHintTitleBox).set_position(kHintTitlePosition);
    panel->make<engine::Label>("PageWords", "", 26.0f, engine::TextAlign::centre, engine::Colour{205, 232, 248})
        .fit_into(kHintWordsBox)
        .set_position(kHintWordsPosition);
    auto page_area = std::make_unique<engine::TouchButton>("HintPage", kHintPageSize);
    page_area->set_position(kHintPagePosition);
    add_button<restart_button>(*panel, g, std::move(page_area));

    auto close = std::make_unique<engine::TouchButton>("CloseButton", kHintCloseTouchArea);
    close->set_position(kHintCloseButtonPosition);
    close->add_look(close->make<engine::Sprite>("BaseButton", "ButtonSmall.png", Vec2{90.0f, 90.0f}, 2));
    close->add_look(close->make<engine::Sprite>("Button", "CloseIcon.png", Vec2{90.0f, 90.0f}, 2));
    add_button<game_hint_button>(*panel, g, std::move(close));
    panel->attach_behaviour<hint_page_words>(g);
    return panel;
}

}  // namespace

std::unique_ptr<engine::Node> build_game_interface(GlobalVariableScope& g,
                                                   std::vector<std::unique_ptr<engine::Node>> touch_controls) {
    auto hud = std::make_unique<engine::Node>("GameInterface");
    hud->attach_behaviour<game_interface>(g);

    auto time = std::make_unique<engine::Label>("TimeLabel", clock_text(0.0), 34.0f);
    time->set_position(kTimeLabelPosition);
    // Between the energy bars and the pause button, below the view's top.
    time->fit_into({300.0f, 44.0f});
    time->attach_behaviour<time_show>(g);
    hud->add(std::move(time));

    auto pause = std::make_unique<engine::TouchButton>("PauseButton", kPauseButtonTouchArea);
    pause->set_position(kPauseButtonPosition);
    pause->add_look(pause->make<engine::Sprite>("Button", "PauseButton.png", Vec2{80.0f, 80.0f}, 2));
    add_button<pause_button>(*hud, g, std::move(pause));

    for (auto& control : touch_controls) hud->add(std::move(control));

    hud->add(closed_panel(build_pause_interface(g)));
    hud->add(build_map_interface(g));
    hud->add(closed_panel(build_hint_interface(g)));
    return hud;
}

}  // namespace blindspot
