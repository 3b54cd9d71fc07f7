/*
 * Tests points against the button's rectangle in its own space, and has the touch input let go of
 * a held button that stops running, is hidden or leaves the tree.
 */
#include "engine/touch_button.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/sprite.h"

namespace engine {

TouchButton::TouchButton(std::string name, Vec2 size) : Node(std::move(name)), size_(size) {}

bool TouchButton::contains_world(Vec2 point) const {
    const Vec2 local = world_transform().inverse().apply(point);
    return std::abs(local.x) <= size_.x / 2.0f && std::abs(local.y) <= size_.y / 2.0f;
}

Vec2 TouchButton::finger_world_position() const {
    if (!engine()) return {};
    if (held_finger_) {
        if (auto view = engine()->touch().finger_view(*held_finger_)) return engine()->view_to_world(*view);
    }
    return engine()->pointer_world();
}

void TouchButton::add_look(Sprite& picture) { looks_.push_back(&picture); }

void TouchButton::on_running_changed(bool running) {
    if (!running && held_finger_ && engine()) engine()->touch().release_button(*this);
}

void TouchButton::on_shown_changed(bool shown) {
    if (!shown && held_finger_ && engine()) engine()->touch().release_button(*this);
    if (shown) {
        for (Sprite* picture : looks_) {
            // An odd frame is the pressed one of its pair: 3 goes back to 2, while 2 stays.
            if (picture->frame() % 2 == 1) picture->set_frame(picture->frame() - 1);
        }
    }
}

void TouchButton::on_exit_tree() {
    if (engine()) engine()->touch().forget_button(*this);
    // forget_button only drops the button from the fingers' lists, so the button's own side is
    // cleared here.
    held_finger_.reset();
}

}  // namespace engine
