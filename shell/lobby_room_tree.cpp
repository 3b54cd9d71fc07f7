/*
 * Builds the lobby as a tree of nodes: the room with its background, title and three wide buttons,
 * and two panels that lobby_room hides when it is set up. Looks and positions are given here,
 * while what the controls do comes from the behaviours attached to them, which all receive the
 * same GlobalVariableScope. Each panel is built complete and then handed over to the room.
 */
#include <numbers>
#include <string>

#include "engine/sprite.h"
#include "shell/lobby_buttons.h"
#include "shell/lobby_room.h"
#include "shell/menu_widgets.h"
#include "shell/right_corner_buttons.h"
#include "shell/room_trees.h"
#include "shell/settings_sliders.h"
#include "shell/settings_switches.h"

namespace blindspot {
namespace {

constexpr float kRowLabelX = -400.0f;
constexpr Vec2 kCloseButtonPosition{395.0f, -180.0f};
// A heading between the panel's left rim and the close button.
constexpr Vec2 kHeadingBox{680.0f, 60.0f};
// Less than the 90 units from row to row, so the captions of neighbouring rows stay apart.
constexpr float kRowHeight = 60.0f;
// Room between a row's caption and its control.
constexpr float kRowGap = 20.0f;

constexpr const char* kRightsNotice =
    "Blindspot: its code, art, music and sounds\n"
    "are original to Blindspot.\n"
    "\n"
    "It is built on these libraries and fonts, with thanks:\n"
    "SDL2, SDL2_image and SDL2_ttf: zlib licence\n"
    "Box2D: MIT licence\n"
    "OpenAL Soft: GNU LGPL 2.1 or later, linked dynamically\n"
    "DejaVu fonts: Bitstream Vera licence, DejaVu changes\n"
    "in the public domain, Arev glyphs under the Arev fonts\n"
    "licence (all free)";

// A row's caption, from the row's left edge up to its control.
void add_row_caption(engine::Node& panel, const char* name, const char* caption, float y, float control_left) {
    // The width is what remains between the label's x and the gap: a control starting at 100
    // leaves 100 - 20 + 400 = 480.
    add_text(panel, std::string(name) + "Caption", caption, 30.0f, {kRowLabelX, y},
             {control_left - kRowGap - kRowLabelX, kRowHeight}, engine::TextAlign::left);
}

engine::TouchButton& add_switch(engine::Node& panel, const char* name, const char* caption, float y) {
    // 45 is half the switch's width of 90, so the caption ends before the switch's left edge.
    add_row_caption(panel, name, caption, y, settings_slider::kCentreX - 45.0f);
    auto& button = panel.make<engine::TouchButton>(name, Vec2{90.0f, 90.0f});
    button.set_position({settings_slider::kCentreX, y});
    button.make<engine::Sprite>("BaseButton", "Switch.png", Vec2{90.0f, 90.0f});
    button.make<engine::Sprite>("Button", "SwitchOn.png", Vec2{90.0f, 90.0f});
    return button;
}

// `rightward` lays the slider's own y axis rightward on the screen, else leftward.
engine::TouchButton& add_slider(engine::Node& panel, const char* name, const char* caption, float y, bool rightward) {
    constexpr float kKnob = 60.0f;
    // The knob's centre can go kHalfLength either way, and the extra knob length keeps half a knob
    // of track beyond each end.
    constexpr float kLength = 2.0f * settings_slider::kHalfLength + kKnob;
    add_row_caption(panel, name, caption, y, settings_slider::kCentreX - kLength / 2.0f);
    auto& slider = panel.make<engine::TouchButton>(name, Vec2{90.0f, kLength});
    slider.set_position({settings_slider::kCentreX, y});
    // The slider is laid out upright, with its length along y, and a quarter turn makes it lie
    // across the row. Its width on the screen is therefore kLength, as the caption's limit above
    // assumes.
    slider.set_rotation((rightward ? -1.0f : 1.0f) * std::numbers::pi_v<float> / 2.0f);
    slider.make<engine::Sprite>("Track", "SliderTrack.png", Vec2{40.0f, kLength});
    slider.add_look(slider.make<engine::Sprite>("MoveButton", "SliderKnob.png", Vec2{kKnob, kKnob}, 2));
    return slider;
}

std::unique_ptr<engine::Node> build_settings_panel(GlobalVariableScope& g) {
    // lobby_room and lobby_settings look this node up by name, so a new name has to be given there
    // too.
    auto panel = std::make_unique<engine::Node>("LobbySettingsInterface");
    panel->set_draw_layer(5);
    add_panel_frame(*panel);
    add_text(*panel, "Heading", "Settings", 40.0f, {0.0f, -180.0f}, kHeadingBox);
    add_icon_button(*panel, "CloseButton", "CloseIcon.png", kCloseButtonPosition).attach_behaviour<right_corner_button>(g);
    // The rows stand 90 units apart, the height of a switch's touch area, so neighbouring areas
    // meet at their edges without overlapping: this one ends at -100 + 45 = -55, where the next
    // begins.
    add_switch(*panel, "SplashSwitch", "Splash at every start", -100.0f).attach_behaviour<game_splash_button>(g);
    add_switch(*panel, "EffectSwitch", "Dash trail", -10.0f).attach_behaviour<game_effect_button>(g);
    add_slider(*panel, "SoundSlider", "Sound", 80.0f, true).attach_behaviour<game_sound_bar>(g);
    // Turned the opposite way to the sound slider, so the same move along the slider's own y axis
    // runs leftward here.
    add_slider(*panel, "MusicSlider", "Music", 170.0f, false).attach_behaviour<game_music_bar>(g);
    return panel;
}

std::unique_ptr<engine::Node> build_rights_panel(GlobalVariableScope& g) {
    // The name is shared with lobby_room and lobby_copy_right, which find the panel by it.
    auto panel = std::make_unique<engine::Node>("LobbyCopyrightInterface");
    panel->set_draw_layer(5);
    add_panel_frame(*panel);
    add_text(*panel, "Heading", "Credits and licences", 40.0f, {0.0f, -180.0f}, kHeadingBox);
    add_icon_button(*panel, "CloseButton", "CloseIcon.png", kCloseButtonPosition).attach_behaviour<right_corner_button2>(g);
    // Below the heading, within the panel's rim.
    add_text(*panel, "Notice", kRightsNotice, 22.0f, {0.0f, 40.0f}, {kPanelInside.x, 320.0f});
    return panel;
}

}  // namespace

std::unique_ptr<engine::Node> build_lobby_room(GlobalVariableScope& g) {
    auto room = std::make_unique<engine::Node>("Lobby_room");
    // lobby_room::set_up looks up both panels, so it has to run after they are added below.
    room->attach_behaviour<lobby_room>(g);
    room->make<engine::Sprite>("Background", "MenuBackground.png", Vec2{1200.0f, 540.0f});
    auto& title = room->make<engine::Sprite>("Title", "Title.png", Vec2{700.0f, 160.0f});
    title.set_position({0.0f, -140.0f});

    add_wide_button(*room, "StartButton", "Start", {0.0f, 40.0f}).attach_behaviour<lobby_start>(g);
    add_wide_button(*room, "SettingsButton", "Settings", {-170.0f, 170.0f}).attach_behaviour<lobby_settings>(g);
    add_wide_button(*room, "CopyrightButton", "Credits", {170.0f, 170.0f}).attach_behaviour<lobby_copy_right>(g);

    room->add(build_settings_panel(g));
    room->add(build_rights_panel(g));
    return room;
}

}  // namespace blindspot
