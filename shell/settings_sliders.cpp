#include "shell/settings_sliders.h"

#include <algorithm>

#include "engine/audio_player.h"
#include "state/usable_values.h"

namespace blindspot {

void settings_slider::set_up() { knob_ = &node().get<engine::Sprite>("MoveButton"); }

void settings_slider::update(double) {
    float offset = 0.0f;
    if (knob_->frame() == 1) {
        const float r = std::clamp(g.TouchPosition.x - kCentreX, -kHalfLength, kHalfLength);
        g.*level_ = (static_cast<double>(r) + kHalfLength) / (2.0 * kHalfLength);
        g.SaveSettings();
        level_changed(g.*level_);
        offset = r;
    } else {
        // A level read from a hand-edited file may lie outside 0..1 or not be a number;
        // the knob still stays on its track.
        offset = static_cast<float>(-kHalfLength + usable_level(g.*level_) * 2.0 * kHalfLength);
    }
    knob_->set_position({0.0f, direction_ * offset});
}

void game_sound_bar::level_changed(double level) { at<engine::AudioPlayer>("ClickSound").set_pitch_scale(level); }

}  // namespace blindspot
