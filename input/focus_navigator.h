#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/touch_button.h"
#include "level_select/scroll_buttons.h"
#include "player/moving_button.h"
#include "player/stealth_button.h"
#include "shell/slide_button.h"
#include "ui/pause_panel_buttons.h"
#include "ui/restart_button.h"
#include "ui/result_buttons.h"

namespace blindspot {

// The buttons that keys reach on the screen shown, and the one among them with the focus.
//
// The screen is the topmost panel shown (a panel lays its backdrop over the room), else
// the shown room. Its buttons are every touch button in it that runs and shows; those
// that a finger drags rather than taps (the joystick, scroll arrows, the notice's slide
// area, a hint page's picture) take no focus. Sliders do: keys move their knobs. A room
// remembers its focus, so that closing a panel brings the focus back to the button that
// opened it; a panel opens on its way on every time.
class FocusNavigator {
public:
    // Finds the screen shown now and keeps its focus on a button of it.
    void refresh(engine::Engine& engine);

    const std::vector<engine::TouchButton*>& buttons() const { return buttons_; }
    // The first button of the screen with that behaviour, or null.
    engine::TouchButton* button(std::string_view behaviour) const;
    engine::TouchButton* focused() const { return focused_; }
    // The room or panel whose buttons these are.
    const engine::Node* scope() const { return scope_; }
    // A sound or music slider, of the lobby's settings or of the pause panel.
    static bool is_slider(const engine::TouchButton& button);
    // Moves the focus to the nearest focusable button in `direction` (a unit axis) from
    // the focused one; stays where it is when there is none that way.
    void move(engine::Engine& engine, engine::Vec2 direction);

    // Buttons that are held and dragged, that only cover a picture, or that keys work
    // directly in play. Sliders are dragged too, but keys move their knobs.
    static constexpr std::array<std::string_view, 8> kUnfocused{
        moving_button::kName, slide_button::kName,  restart_button::kName, up_button::kName,
        down_button::kName,   left_button::kName,   right_button::kName,   stealth_button::kName,
    };
    // The way on of the level's panels, by panel: the first of these that the panel shows.
    struct WayOn {
        std::string_view panel;
        std::array<std::string_view, 2> behaviours;
    };
    static constexpr std::array<WayOn, 3> kWaysOn{{
        {"PauseInterface", {game_node_back_button::kName, ""}},
        {"LevelFailedInterface", {completed_restart_button::kName, ""}},
        // After the last level there is no next one: the way on is out to the map.
        {"LevelAccomplishInterface", {next_button::kName, completed_exit_button::kName}},
    }};

private:
    engine::Node* scope_ = nullptr;
    std::vector<engine::TouchButton*> buttons_;
    std::vector<engine::TouchButton*> focusable_;
    engine::TouchButton* focused_ = nullptr;
    const engine::Node* shown_panel_ = nullptr;
    std::map<const engine::Node*, engine::TouchButton*> remembered_;
};

}  // namespace blindspot
