#include "shell/start_room.h"

#include <cmath>

#include "engine/sprite.h"

namespace blindspot {

void start_room::set_up() { hint_ = &node().get<engine::Sprite>("StartHint"); }

void start_room::update(double delta) {
    time += delta;
    // The part beyond a whole second is dropped, so a cycle lasts one second plus a frame.
    if (time > 1.0) time = 0.0;
    hint_->set_opacity(static_cast<float>(std::abs(0.5 - time) * 2.0));
    // Its frames say how to start by touch, by keys and by a gamepad.
    hint_->set_frame(static_cast<int>(engine().touch().input_kind()));
}

}  // namespace blindspot
