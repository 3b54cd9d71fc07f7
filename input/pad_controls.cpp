#include "input/pad_controls.h"

#include <algorithm>
#include <cmath>

#include "shell/settings_sliders.h"
#include "shell/slide_button.h"
#include "ui/pause_sliders.h"

namespace blindspot {
namespace {

using Type = engine::TouchEvent::Type;

bool in_view(engine::Vec2 view) {
    return view.x >= 0 && view.y >= 0 && view.x <= engine::kViewSize.x && view.y <= engine::kViewSize.y;
}

// Where a finger would press the button: its centre, or another point of it when the
// centre lies under another button of the screen too (an arrow at the view's edge over a
// level button), so that the press reaches this button alone. Nothing outside the view.
std::optional<engine::Vec2> press_point(const engine::Engine& engine, const engine::TouchButton& button,
                                        const std::vector<engine::TouchButton*>& others) {
    constexpr float kInset = 0.3f;
    const engine::Vec2 half = button.size() * kInset;
    const engine::Vec2 offsets[] = {{0, 0}, {-half.x, -half.y}, {half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}};
    const engine::Transform world = button.world_transform();
    for (engine::Vec2 offset : offsets) {
        const engine::Vec2 at = world.apply(offset);
        const engine::Vec2 view = engine.world_to_view(at);
        if (!in_view(view)) continue;
        bool clear = true;
        for (const engine::TouchButton* other : others) {
            if (other != &button && other->contains_world(at)) clear = false;
        }
        if (clear) return view;
    }
    const engine::Vec2 centre = engine.world_to_view(button.world_position());
    if (in_view(centre)) return centre;
    return std::nullopt;
}

constexpr engine::Vec2 kDirections[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

// On the privacy notice: the lower left accepts at the end, the lower right declines,
// and a point just below or above the middle scrolls slowly on or back.
constexpr engine::Vec2 kAcceptCorner{300.0f, 470.0f};
constexpr engine::Vec2 kDeclineCorner{900.0f, 470.0f};
constexpr engine::Vec2 kReadOn{600.0f, 320.0f};
constexpr engine::Vec2 kReadBack{600.0f, 220.0f};

// The focus keeps this far inside the view; the map scrolls to keep it there.
constexpr float kFollowMarginX = 200.0f;
constexpr float kFollowMarginY = 130.0f;

// A slider's knob and how far it travels each way from the slider's centre. Both kinds
// take their level from the finger's world x alone.
struct SliderTrack {
    const engine::Node* knob = nullptr;
    float half_travel = 0.0f;
};

std::optional<SliderTrack> slider_track(const engine::TouchButton& slider) {
    const engine::Behaviour* b = slider.behaviour();
    const engine::Node* knob = nullptr;
    float half_travel = 0.0f;
    if (dynamic_cast<const settings_slider*>(b)) {
        knob = slider.child("MoveButton");
        half_travel = settings_slider::kHalfLength;
    } else if (dynamic_cast<const pause_slider*>(b)) {
        knob = slider.child("Button");
        half_travel = pause_slider::kHalfTravel;
    }
    if (!knob) return std::nullopt;
    return SliderTrack{knob, half_travel};
}

// An end is pressed this far past it, inside the touch area, so that the slider clamps
// the level to exactly 0 or 1.
constexpr float kPastTheEnd = 10.0f;
// A knob this close to a step stands on it.
constexpr float kOnStep = 1e-3f;

}  // namespace

bool PadControls::in_play() const {
    const engine::TouchButton* stick = navigator_.button(moving_button::kName);
    return stick != nullptr;
}

bool PadControls::on_notice() const { return navigator_.button(slide_button::kName) != nullptr; }

void PadControls::press_at(engine::Engine& engine, engine::Vec2 view) {
    engine.touch().queue({Type::press, kTapFinger, view});
    ++own_presses_;
    tap_down_ = true;
}

bool PadControls::tap(engine::Engine& engine, engine::TouchButton* button) {
    if (!button) return false;
    const auto at = press_point(engine, *button, navigator_.buttons());
    if (!at) return false;
    press_at(engine, *at);
    return true;
}

bool PadControls::on_slider() const {
    return navigator_.focused() && FocusNavigator::is_slider(*navigator_.focused());
}

bool PadControls::step_slider(engine::Engine& engine, int direction) {
    const engine::TouchButton* slider = navigator_.focused();
    const auto track = slider ? slider_track(*slider) : std::nullopt;
    if (!track || tap_down_) return false;
    const engine::Vec2 centre = slider->world_position();
    // The knob at rest shows the level, whether set by keys, a finger or the saved file.
    const float at = (track->knob->world_position().x - centre.x) / (2.0f * track->half_travel) + 0.5f;
    const float steps = at * float(kSliderSteps);
    const float next = direction > 0 ? std::floor(steps + kOnStep) + 1.0f : std::ceil(steps - kOnStep) - 1.0f;
    const float level = std::clamp(next / float(kSliderSteps), 0.0f, 1.0f);
    float offset = (2.0f * level - 1.0f) * track->half_travel;
    if (level == 0.0f) offset -= kPastTheEnd;
    if (level == 1.0f) offset += kPastTheEnd;
    press_at(engine, engine.world_to_view({centre.x + offset, centre.y}));
    return true;
}

void PadControls::repeat_slider_step(engine::Engine& engine, bool busy) {
    const int direction = int(held_[std::size_t(Control::right)]) - int(held_[std::size_t(Control::left)]);
    if (direction == 0 || direction != slider_direction_ || !on_slider()) {
        slider_direction_ = on_slider() ? direction : 0;
        slider_held_frames_ = 0;
        return;
    }
    ++slider_held_frames_;
    const int past_delay = slider_held_frames_ - kSliderRepeatDelay;
    if (!busy && past_delay >= 0 && past_delay % kSliderRepeatEvery == 0) step_slider(engine, direction);
}

bool PadControls::tap_first(engine::Engine& engine, std::span<const std::string_view> behaviours) {
    for (std::string_view behaviour : behaviours) {
        if (tap(engine, navigator_.button(behaviour))) return true;
    }
    return false;
}

bool PadControls::act(engine::Engine& engine, Control control, bool repeat) {
    if (on_notice()) return false;
    if (in_play()) {
        if (repeat) return false;
        switch (control) {
            case Control::stealth:
                return tap_first(engine, kStealthWay);
            case Control::pause:
            case Control::back:
                return tap_first(engine, kPauseWay);
            case Control::map:
                map_after_pause_ = tap_first(engine, kPauseWay);
                return map_after_pause_;
            default:
                return false;
        }
    }
    switch (control) {
        case Control::left:
        case Control::right:
            // A held key's own repeats would go at the system's rate; the slider keeps its own.
            if (on_slider()) return !repeat && step_slider(engine, control == Control::right ? 1 : -1);
            [[fallthrough]];
        case Control::up:
        case Control::down:
            navigator_.move(engine, kDirections[std::size_t(control)]);
            return false;
        case Control::confirm:
            // Pressing a slider would set it to where the press lands.
            return !repeat && !on_slider() && tap(engine, navigator_.focused());
        case Control::back:
            return !repeat && tap_first(engine, kBackWays);
        case Control::pause:
            return !repeat && tap_first(engine, kPauseWays);
        case Control::map:
            return !repeat && tap_first(engine, kMapWays);
        default:
            return false;
    }
}

void PadControls::hold_finger(engine::Engine& engine, int finger, std::optional<engine::Vec2> at,
                              std::optional<engine::Vec2>& now) {
    if (at == now) return;
    if (!at) {
        engine.touch().queue({Type::release, finger, {}});
    } else if (!now) {
        engine.touch().queue({Type::press, finger, *at});
        ++own_presses_;
    } else {
        engine.touch().queue({Type::move, finger, *at});
    }
    now = at;
}

void PadControls::steer(engine::Engine& engine, engine::Vec2 stick) {
    const float amount = stick.length();
    const engine::TouchButton* joystick = navigator_.button(moving_button::kName);
    if (amount < 0.2f || !joystick) {
        if (stick_down_) engine.touch().queue({Type::release, kStickFinger, {}});
        stick_down_ = false;
        return;
    }
    const engine::Vec2 centre = engine.world_to_view(joystick->world_position());
    // Walking stays inside the dash ring at 80; dashing goes past the rim at 120.
    const float reach = held(Control::dash) ? 130.0f : 20.0f + 55.0f * std::min(amount, 1.0f);
    const engine::Vec2 to = centre + stick * (reach / amount);
    if (!stick_down_) {
        engine.touch().queue({Type::press, kStickFinger, centre});
        ++own_presses_;
    }
    engine.touch().queue({Type::move, kStickFinger, to});
    stick_down_ = true;
}

void PadControls::answer_notice(engine::Engine& engine) {
    std::optional<engine::Vec2> at;
    if (on_notice()) {
        const engine::Node* panel = engine.root().find("Start_room/GamePrivacy");
        const bool at_end = panel && panel->position().y <= slide_button::kEndY;
        if (held(Control::confirm)) {
            at = kAcceptCorner;
        } else if (at_end && held(Control::back)) {
            at = kDeclineCorner;
        } else if (held(Control::down)) {
            at = kReadOn;
        } else if (held(Control::up)) {
            at = kReadBack;
        }
        // An answer is a press of its own, begun where the answers show.
        const bool answering = at == kAcceptCorner || at == kDeclineCorner;
        if (answering && consent_at_ && at != consent_at_) hold_finger(engine, kConsentFinger, std::nullopt, consent_at_);
    }
    hold_finger(engine, kConsentFinger, at, consent_at_);
}

void PadControls::hold_arrow(engine::Engine& engine, int arrow, bool hold) {
    const int finger = kArrowFinger + arrow;
    bool& down = arrow_down_[std::size_t(arrow)];
    if (hold && !down) {
        const engine::TouchButton* button = navigator_.button(kArrows[std::size_t(arrow)]);
        const auto at = button ? press_point(engine, *button, navigator_.buttons()) : std::nullopt;
        if (!at) return;
        engine.touch().queue({Type::press, finger, *at});
        ++own_presses_;
        down = true;
    } else if (!hold && down) {
        engine.touch().queue({Type::release, finger, {}});
        down = false;
    }
}

void PadControls::follow_focus(engine::Engine& engine) {
    std::array<bool, 4> want{};
    if (focus_shown_ && navigator_.focused() && !in_play()) {
        const engine::Vec2 at = engine.world_to_view(navigator_.focused()->world_position());
        want = {at.y < kFollowMarginY, at.y > engine::kViewSize.y - kFollowMarginY, at.x < kFollowMarginX,
                at.x > engine::kViewSize.x - kFollowMarginX};
    }
    for (int i = 0; i < 4; ++i) hold_arrow(engine, i, want[std::size_t(i)]);
}

void PadControls::apply(engine::Engine& engine, const engine::PadInput& input) {
    // A touch from anywhere else hides the focus.
    const std::uint64_t presses = engine.touch().presses();
    if (presses - presses_seen_ > own_presses_) {
        focus_shown_ = false;
        engine.touch().set_input_kind(engine::InputKind::touch);
    }
    presses_seen_ = presses;
    own_presses_ = early_presses_;
    early_presses_ = 0;

    // Nothing to do for a game played by touch alone.
    const bool idle = input.events.empty() && backlog_.empty() && input.stick.length() < 0.2f && !focus_shown_ &&
                      !tap_down_ && !map_after_pause_ && !stick_down_ && !consent_at_ &&
                      std::find(arrow_down_.begin(), arrow_down_.end(), true) == arrow_down_.end() &&
                      std::find(held_.begin(), held_.end(), true) == held_.end();
    if (idle) return;

    // A tap lifts on the next frame, and the screen it changed is seen the frame after.
    const bool tap_lifting = tap_down_;
    if (tap_down_) {
        engine.touch().queue({Type::release, kTapFinger, {}});
        tap_down_ = false;
    }
    navigator_.refresh(engine);

    std::vector<engine::KeyEvent> events = std::move(backlog_);
    backlog_.clear();
    events.insert(events.end(), input.events.begin(), input.events.end());
    pressed_.fill(false);
    bool tapped = tap_lifting;
    if (map_after_pause_ && !tap_lifting) {
        map_after_pause_ = false;
        tapped = !in_play() && tap(engine, navigator_.button(game_node_map_button::kName));
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (tapped) {
            backlog_.assign(events.begin() + std::ptrdiff_t(i), events.end());
            break;
        }
        const engine::KeyEvent& e = events[i];
        const KeyBinding* binding = find_binding(e.source, e.name);
        if (!binding) continue;
        for (Control c : binding->controls) {
            if (!e.down) {
                held_[std::size_t(c)] = false;
                continue;
            }
            focus_shown_ = true;
            engine.touch().set_input_kind(e.source == engine::KeyEvent::Source::pad ? engine::InputKind::pad
                                                                                    : engine::InputKind::keys);
            if (!e.repeat) {
                held_[std::size_t(c)] = pressed_[std::size_t(c)] = true;
                down_on_[std::size_t(c)] = navigator_.scope();
            } else if (down_on_[std::size_t(c)] != navigator_.scope()) {
                // A key held while a panel came in moves nothing there until it goes
                // down again.
                continue;
            }
            tapped = act(engine, c, e.repeat) || tapped;
        }
    }

    engine::Vec2 stick = input.stick;
    if (stick.length() < 0.2f) {
        stick = {float(held(Control::right)) - float(held(Control::left)),
                 float(held(Control::down)) - float(held(Control::up))};
        if (const float length = stick.length(); length > 1.0f) stick = stick * (1.0f / length);
    }
    repeat_slider_step(engine, tapped);
    steer(engine, in_play() ? stick : engine::Vec2{});
    answer_notice(engine);
    follow_focus(engine);
}

void PadControls::pause_play(engine::Engine& engine) {
    navigator_.refresh(engine);
    const std::uint64_t before = own_presses_;
    if (in_play() && !tap_down_) tap_first(engine, kPauseWay);
    // Queued before this frame's apply: it is dispatched in the frame after that.
    early_presses_ += own_presses_ - before;
    own_presses_ = before;
}

engine::DrawList PadControls::focus_outline() const {
    const engine::TouchButton* button = navigator_.focused();
    if (!focus_shown_ || !button || !button->is_running() || !button->is_shown() || in_play()) return {};
    const engine::Transform world = button->world_transform();
    const engine::Vec2 centre = world.t;
    // The screen-aligned box around the button, turned as it may be (the sliders are).
    const engine::Vec2 size = button->size();
    const engine::Vec2 half = engine::Vec2{std::abs(world.a) * size.x + std::abs(world.b) * size.y,
                                           std::abs(world.c) * size.x + std::abs(world.d) * size.y} *
                              0.5f;
    engine::DrawList items;
    // A dark band under a bright one, so that the outline shows on light and dark art.
    const struct {
        float width;
        engine::Colour colour;
        float gap;
    } bands[] = {{12.0f, {20, 20, 30, 220}, 4.0f}, {6.0f, {255, 214, 0, 255}, 7.0f}};
    for (const auto& band : bands) {
        const float rx = half.x + band.gap;
        const float ry = half.y + band.gap;
        const engine::Vec2 edges[4][2] = {{{0, -ry}, {2 * rx + band.width, band.width}},
                                          {{0, ry}, {2 * rx + band.width, band.width}},
                                          {{-rx, 0}, {band.width, 2 * ry + band.width}},
                                          {{rx, 0}, {band.width, 2 * ry + band.width}}};
        for (const auto& edge : edges) {
            engine::DrawItem item;
            item.kind = engine::DrawItem::Kind::rect;
            item.layer = 1000;
            item.world = engine::Transform::make(centre + edge[0], 0.0f, {1.0f, 1.0f});
            item.size = edge[1];
            item.colour = band.colour;
            items.push_back(item);
        }
    }
    return items;
}

}  // namespace blindspot
