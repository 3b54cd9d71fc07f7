/*
 * Turns a pad state into queued touch events, one round per apply call. A button that acts on
 * being pressed is found by comparing the new state with last_, the state of the previous call.
 * The *_down_ flags remember which fingers are on the screen, so a release is queued just for a
 * finger that went down. Stick, tap, arrows and consent each use their own finger ids and can
 * therefore overlap.
 */
#include "app/pad_controls.h"

#include <optional>

#include "app/targets.h"
#include "engine/touch_button.h"

namespace blindspot {
namespace {

using Type = engine::TouchEvent::Type;

// The view position of a button that a finger could press right now.
std::optional<engine::Vec2> pressable(engine::Engine& engine, const char* target) {
    // The cast gives null both for a target that isn't found and for a node that isn't a touch
    // button, so either ends as nullopt.
    auto* button = dynamic_cast<engine::TouchButton*>(find_target(engine, target));
    if (!button || !button->is_running() || !button->is_shown()) return std::nullopt;
    const engine::Vec2 view = engine.world_to_view(button->world_position());
    if (view.x < 0 || view.y < 0 || view.x > engine::kViewSize.x || view.y > engine::kViewSize.y) return std::nullopt;
    return view;
}

// The privacy notice's slide area is larger than the view and scrolls: what counts is
// whether it lies under the accept corner.
bool accept_corner_held_by_slide_area(engine::Engine& engine, engine::Vec2 corner) {
    // The corner is in view coordinates and the hit test in world ones, hence the conversion.
    // pressable wouldn't do here, since it tests the area's own position, which may lie outside
    // the view.
    auto* area = dynamic_cast<engine::TouchButton*>(find_target(engine, "slide_button"));
    return area && area->is_running() && area->is_shown() && area->contains_world(engine.view_to_world(corner));
}

constexpr engine::Vec2 kAcceptCorner{300.0f, 470.0f};

}  // namespace

bool PadControls::tap_first(engine::Engine& engine, std::initializer_list<const char*> targets) {
    // The list is in order of priority: the first pressable target gets the tap and the rest are
    // ignored.
    for (const char* target : targets) {
        if (auto at = pressable(engine, target)) {
            engine.touch().queue({Type::press, kTapFinger, *at});
            tap_down_ = true;
            return true;
        }
    }
    return false;
}

void PadControls::steer(engine::Engine& engine, const engine::PadState& pad) {
    const float amount = pad.stick.length();
    const auto centre = pressable(engine, "moving_button");
    // The lower bound is the stick's dead zone and also keeps the division by amount below away
    // from zero. A joystick that stops being pressable lifts the finger too.
    if (amount < 0.2f || !centre) {
        if (stick_down_) engine.touch().queue({Type::release, kStickFinger, {}});
        stick_down_ = false;
        return;
    }
    // Walking stays inside the dash ring at 80; dashing goes past the rim at 120.
    const float reach = pad.dash ? 130.0f : 20.0f + 55.0f * std::min(amount, 1.0f);
    // Dividing by amount leaves just the direction, so the finger lands exactly reach away: stick
    // (0.3, 0.4) has length 0.5 and reach 47.5, an offset of (28.5, 38).
    const engine::Vec2 to = *centre + pad.stick * (reach / amount);
    if (!stick_down_) engine.touch().queue({Type::press, kStickFinger, *centre});
    engine.touch().queue({Type::move, kStickFinger, to});
    stick_down_ = true;
}

void PadControls::apply(engine::Engine& engine, const engine::PadState& pad) {
    // A tap lasts from one call to the next. Its release has to be queued before the taps below,
    // which press the same finger again.
    if (tap_down_) {
        engine.touch().queue({Type::release, kTapFinger, {}});
        tap_down_ = false;
    }
    steer(engine, pad);

    if (pad.stealth && !last_.stealth) tap_first(engine, {"stealth_button"});
    if (pad.pause && !last_.pause) tap_first(engine, {"game_node_back_button", "game_hint_button", "pause_button"});
    // Holding confirm on the privacy notice holds a finger on its accept corner.
    if (pad.confirm && !last_.confirm && accept_corner_held_by_slide_area(engine, kAcceptCorner)) {
        engine.touch().queue({Type::press, kConsentFinger, kAcceptCorner});
        consent_down_ = true;
    } else if (pad.confirm && !last_.confirm) {
        tap_first(engine, {"game_hint_button", "game_node_back_button", "next_button", "completed_restart_button",
                           "story_button", "level_start_button", "press_area", "lobby_start"});
    }
    // Depends on confirm alone, so the finger is lifted even if the notice has gone in the
    // meantime.
    if (!pad.confirm && consent_down_) {
        engine.touch().queue({Type::release, kConsentFinger, {}});
        consent_down_ = false;
    }
    if (pad.back && !last_.back) {
        tap_first(engine, {"game_node_exit_button", "completed_exit_button", "right_corner_button",
                           "right_corner_button2", "level_back_button", "detail_back_button", "story_button",
                           "pause_button", "back_button"});
    }

    const bool held[4] = {pad.up, pad.down, pad.left, pad.right};
    const char* arrows[4] = {"up_button", "down_button", "left_button", "right_button"};
    for (int i = 0; i < 4; ++i) {
        // The arrows take fingers 92 to 95, which is why the consent finger starts at 96.
        const int finger = kArrowFinger + i;
        // Compares with arrow_down_ rather than last_, so an arrow held before its button is
        // pressable is tried again on each call.
        if (held[i] && !arrow_down_[i]) {
            if (auto at = pressable(engine, arrows[i])) {
                engine.touch().queue({Type::press, finger, *at});
                arrow_down_[i] = true;
            }
        } else if (!held[i] && arrow_down_[i]) {
            engine.touch().queue({Type::release, finger, {}});
            arrow_down_[i] = false;
        }
    }
    // Must stay last: the comparisons above need the previous call's state.
    last_ = pad;
}

}  // namespace blindspot
