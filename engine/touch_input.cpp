/*
 * Turns queued touch events into presses and releases of buttons in the node tree. A press
 * searches the tree from the root and ties the finger to the buttons under it, a move only updates
 * positions, and a release unties them. The tie is kept on both sides, in the finger's held list
 * and in the button's held_finger_, so a change to one needs the other.
 */
#include "engine/touch_input.h"

#include <algorithm>
#include <functional>

#include "engine/engine.h"
#include "engine/touch_button.h"

namespace engine {
namespace {

void collect_buttons_under(Node& node, Vec2 world, std::vector<TouchButton*>& out) {
    // A hidden or stopped node cuts off its whole subtree.
    if (!node.is_running() || !node.is_shown()) return;
    if (auto* button = dynamic_cast<TouchButton*>(&node); button && button->contains_world(world)) {
        out.push_back(button);
    }
    for (const auto& c : node.children()) collect_buttons_under(*c, world, out);
}

}  // namespace

TouchInput::Finger* TouchInput::find(int id) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    return it == fingers_.end() ? nullptr : &*it;
}

const TouchInput::Finger* TouchInput::find(int id) const {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    return it == fingers_.end() ? nullptr : &*it;
}

void TouchInput::dispatch(Engine& engine) {
    // The two buffers trade places, so a frame's touches cost no allocation; a handler
    // that queues a touch queues it for the next frame.
    dispatching_.swap(pending_);
    for (const TouchEvent& e : dispatching_) {
        if (observer_) observer_(e);
        switch (e.type) {
            case TouchEvent::Type::press:
                ++presses_;
                press(engine, e.finger, e.view);
                break;
            case TouchEvent::Type::move:
                if (Finger* f = find(e.finger)) f->view = e.view;
                last_view_ = e.view;
                break;
            case TouchEvent::Type::release:
                release(e.finger);
                break;
        }
    }
    dispatching_.clear();
}

void TouchInput::press(Engine& engine, int id, Vec2 view) {
    // A second press of a finger that is still down lifts it first.
    if (find(id)) release(id);
    fingers_.push_back({id, view, next_order_++, {}});
    last_view_ = view;
    std::vector<TouchButton*> under;
    collect_buttons_under(engine.root(), engine.view_to_world(view), under);
    for (TouchButton* button : under) {
        // An earlier press handler may have hidden or suspended this one meanwhile.
        if (button->held() || !button->is_running() || !button->is_shown()) continue;
        // Looked up again on each turn, because a handler ran in between and a pointer into
        // fingers_ holds only while the vector is unchanged.
        Finger* f = find(id);
        if (!f) return;
        f->held.push_back(button);
        // Both sides are tied before on_press, so a handler that hides its own button can release
        // it at once.
        button->held_finger_ = id;
        if (button->behaviour()) button->behaviour()->on_press();
    }
}

void TouchInput::release(int id) {
    Finger* f = find(id);
    if (!f) return;
    last_view_ = f->view;
    std::vector<TouchButton*> held = std::move(f->held);
    // The finger is gone before its buttons' handlers run, so pointer_view already falls to
    // another finger or to last_view_.
    fingers_.erase(std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& x) { return x.id == id; }));
    for (TouchButton* button : held) {
        // An earlier handler may have hidden this button, which released and reported it already.
        if (button->held_finger_ != id) continue;
        button->held_finger_.reset();
        if (button->behaviour()) button->behaviour()->on_release();
    }
}

void TouchInput::release_button(TouchButton& button) {
    if (!button.held_finger_) return;
    if (Finger* f = find(*button.held_finger_)) std::erase(f->held, &button);
    // Cleared before the report, so a handler that hides the button does not release it twice.
    button.held_finger_.reset();
    if (button.behaviour()) button.behaviour()->on_release();
}

void TouchInput::forget_button(TouchButton& button) {
    for (Finger& f : fingers_) std::erase(f.held, &button);
}

Vec2 TouchInput::pointer_view() const {
    const Finger* latest = nullptr;
    for (const Finger& f : fingers_) {
        // With orders 4 and 6 down, 6 is the pointer; once it lifts, 4 is again.
        if (!latest || f.order > latest->order) latest = &f;
    }
    return latest ? latest->view : last_view_;
}

std::optional<Vec2> TouchInput::finger_view(int finger) const {
    if (const Finger* f = find(finger)) return f->view;
    return std::nullopt;
}


}  // namespace engine
