#include "ui/pause_sliders.h"

#include <algorithm>

#include "engine/sprite.h"
#include "engine/touch_button.h"
#include "state/usable_values.h"

namespace blindspot {

void pause_slider::set_up() {
    Slider = &static_cast<engine::TouchButton&>(node());
    Button = &node().get<engine::Sprite>("Button");
}

void pause_slider::on_press() { Button->set_frame(1); }

void pause_slider::on_release() { Button->set_frame(0); }

void pause_slider::update(double) {
    double& value = setting();
    if (Button->frame() == 1) {
        // Only the finger's horizontal offset from the slider counts, wherever the view
        // stands. The finger is the one holding this slider, like the joystick's.
        const float offset = std::clamp(Slider->finger_world_position().x - node().world_position().x,
                                        -kHalfTravel, kHalfTravel);
        value = (offset + kHalfTravel) / (2.0f * kHalfTravel);
        g.SaveSettings();
        Button->set_position({0.0f, -offset});
    } else {
        Button->set_position({0.0f, float(kHalfTravel - 2.0 * kHalfTravel * usable_level(value))});
    }
}

}  // namespace blindspot
