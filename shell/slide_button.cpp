#include "shell/slide_button.h"

#include <algorithm>
#include <cmath>

namespace blindspot {

void slide_button::set_up() {
    area_ = &dynamic_cast<engine::TouchButton&>(node());
    panel_ = &at("Start_room/GamePrivacy");
}

void slide_button::on_press() {
    FingerPressed = true;
    PressedAtEnd = panel_->position().y <= kEndY;
}

void slide_button::on_release() {
    FingerPressed = false;
    PressedAtEnd = false;
}

void slide_button::glide_to_the_answers(double delta) {
    const float y = panel_->position().y;
    if (y <= kEndY || y >= kAnswersShowY) return;
    panel_->set_position({panel_->position().x, std::max(kEndY, static_cast<float>(y - kSlowStep * delta))});
}

void slide_button::update(double delta) {
    if (!FingerPressed) {
        glide_to_the_answers(delta);
        return;
    }
    // The start room stands at the origin under a camera at the origin, so world
    // coordinates are the view's, centred.
    const Vec2 pointer = area_->finger_world_position();
    double y = panel_->position().y;
    const double step = (std::abs(pointer.y) >= kFastBand ? kFastStep : kSlowStep) * delta;
    y += pointer.y > 0.0f ? -step : step;
    const float clamped = std::clamp(static_cast<float>(y), kEndY, kStartLimitY);
    if (clamped == kEndY && PressedAtEnd && pointer.y >= kAnswerTop && pointer.y <= kAnswerBottom) {
        if (pointer.x >= 0.0f) {
            // Declining ends the program at once; nothing is saved.
            engine().request_quit();
            return;
        }
        g.GamePrivacyShown = true;
        disable_and_hide_node(*panel_);
    }
    panel_->set_position({panel_->position().x, clamped});
}

}  // namespace blindspot
