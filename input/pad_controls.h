#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/pad_state.h"
#include "input/focus_navigator.h"
#include "input/key_bindings.h"
#include "level_select/back_button.h"
#include "level_select/detail_buttons.h"
#include "level_select/level_panel_buttons.h"
#include "level_select/story_panel.h"
#include "shell/right_corner_buttons.h"
#include "ui/game_hint_button.h"
#include "ui/map_panel_buttons.h"
#include "ui/pause_button.h"

namespace blindspot {

// Plays the whole game from the keyboard or a gamepad by touching the same buttons a
// finger would. In a level in play the directions hold the joystick and buttons tap the
// stealth and pause buttons; on every other screen the directions move a focus between
// its buttons, confirm taps the focused one and back taps the screen's back or close
// button. Left and right move a focused slider's knob a step, and on at a steady rate
// while held, by pressing its track where the knob goes. The privacy notice scrolls while
// a direction or confirm is held and takes its answer from a confirm or back pressed
// anew at its end.
class PadControls {
public:
    void apply(engine::Engine& engine, const engine::PadInput& input);
    // For a window that lost the focus: a level in play pauses as its pause button would.
    void pause_play(engine::Engine& engine);

    engine::TouchButton* focused() const { return navigator_.focused(); }
    // The outline of the focused button, to draw over the view; empty while it is hidden.
    engine::DrawList focus_outline() const;

    static constexpr int kStickFinger = 90;
    static constexpr int kTapFinger = 91;
    static constexpr int kArrowFinger = 92;
    static constexpr int kConsentFinger = 96;

    // A slider's track in steps; a held key takes a step after the delay and then one
    // every so many frames.
    static constexpr int kSliderSteps = 20;
    static constexpr int kSliderRepeatDelay = 24;
    static constexpr int kSliderRepeatEvery = 6;

    // The buttons the controls tap, by behaviour: each control taps the first of its list
    // that the screen shows. Back is each screen's way back or out; the pause panel's is
    // its resume button, its map's the way back to it.
    static constexpr std::array<std::string_view, 10> kBackWays{
        game_map_close_button::kName, game_node_back_button::kName, game_hint_button::kName,
        completed_exit_button::kName, right_corner_button::kName,   right_corner_button2::kName,
        level_back_button::kName,     detail_back_button::kName,    story_button::kName,
        back_button::kName,
    };
    // The pause key out of play: on the map, one step out, back to the pause panel.
    static constexpr std::array<std::string_view, 3> kPauseWays{game_map_close_button::kName,
                                                                game_node_back_button::kName, game_hint_button::kName};
    // The map key: the pause panel's map opens, and closes again.
    static constexpr std::array<std::string_view, 2> kMapWays{game_node_map_button::kName,
                                                              game_map_close_button::kName};
    // In play, the stealth and the pause keys.
    static constexpr std::array<std::string_view, 1> kStealthWay{stealth_button::kName};
    static constexpr std::array<std::string_view, 1> kPauseWay{pause_button::kName};
    // The map's scroll arrows, held while the focus nears the view's edge: up, down, left,
    // right.
    static constexpr std::array<std::string_view, 4> kArrows{up_button::kName, down_button::kName, left_button::kName,
                                                             right_button::kName};

private:
    static constexpr std::size_t kControls = 10;
    bool held(Control c) const { return held_[std::size_t(c)] || pressed_[std::size_t(c)]; }
    bool in_play() const;
    bool on_notice() const;
    // Handles one control going down; true when it tapped a button.
    bool act(engine::Engine& engine, Control control, bool repeat);
    bool tap(engine::Engine& engine, engine::TouchButton* button);
    void press_at(engine::Engine& engine, engine::Vec2 view);
    bool on_slider() const;
    bool step_slider(engine::Engine& engine, int direction);
    void repeat_slider_step(engine::Engine& engine, bool busy);
    bool tap_first(engine::Engine& engine, std::span<const std::string_view> behaviours);
    void steer(engine::Engine& engine, engine::Vec2 stick);
    void answer_notice(engine::Engine& engine);
    void follow_focus(engine::Engine& engine);
    void hold_arrow(engine::Engine& engine, int arrow, bool hold);
    void hold_finger(engine::Engine& engine, int finger, std::optional<engine::Vec2> at, std::optional<engine::Vec2>& now);

    FocusNavigator navigator_;
    // Events not yet handled: a second tap waits for the frame after the first.
    std::vector<engine::KeyEvent> backlog_;
    std::array<bool, kControls> held_{};
    // Went down this frame: a tap shorter than a frame still holds for one.
    std::array<bool, kControls> pressed_{};
    // The screen each control went down on.
    std::array<const engine::Node*, kControls> down_on_{};
    // The focus is shown from the first key or gamepad button on, until a touch.
    bool focus_shown_ = false;
    std::uint64_t presses_seen_ = 0;
    std::uint64_t own_presses_ = 0;
    std::uint64_t early_presses_ = 0;
    bool stick_down_ = false;
    bool tap_down_ = false;
    std::optional<engine::Vec2> consent_at_;
    std::array<bool, 4> arrow_down_{};
    int slider_direction_ = 0;
    int slider_held_frames_ = 0;
    // The map control in play pauses first and opens the map once the pause panel shows.
    bool map_after_pause_ = false;
};

}  // namespace blindspot
