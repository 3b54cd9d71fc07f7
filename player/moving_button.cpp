/*
 * Turns the finger on the joystick into the steering fields in g: whether the agent moves, whether
 * it dashes, and at what angle. Press and release only switch the knob's frame; update reads that
 * frame as the sign of a held stick and then either steers or puts everything at rest. Steering
 * runs before the sounds are chosen, because the choice reads the fields it has just written.
 */
#include "player/moving_button.h"

#include <cmath>

#include "engine/audio_player.h"
#include "engine/sprite.h"
#include "engine/touch_button.h"
#include "engine/trig.h"

namespace blindspot {

void moving_button::set_up() {
    Stick = &static_cast<engine::TouchButton&>(node());
    Button = &node().get<engine::Sprite>("Button");
    MovingSound = &node().get<engine::AudioPlayer>("MovingSound");
    DashSound = &node().get<engine::AudioPlayer>("DashSound");
    Button->set_frame(0);
}

void moving_button::on_press() {
    if (g.LevelPaused) return;
    Button->set_frame(1);
}

void moving_button::on_release() {
    if (g.LevelPaused) return;
    Button->set_frame(0);
}

void moving_button::update(double) {
    if (g.LevelPaused) {
        Button->set_position({});
        // Frame 0 also drops the hold, so a finger that stays down through a pause must press
        // again before it steers.
        Button->set_frame(0);
        MovingSound->set_paused(true);
        DashSound->set_paused(true);
        g.PlayerMoving = false;
        g.PlayerDashing = false;
        return;
    }
    MovingSound->set_paused(false);
    DashSound->set_paused(false);
    if (Button->frame() == 0) {
        g.PlayerMoving = false;
        g.PlayerDashing = false;
        stop_sounds();
        Button->set_position({});
        return;
    }
    steer_towards_finger();
    // The steering fields are still written in the other statuses; only the sounds fall silent.
    if (g.PlayerStatus != GlobalVariableScope::PlayerStatusNormal) {
        stop_sounds();
        return;
    }
    play_steps_or_dash();
}

void moving_button::steer_towards_finger() {
    // The finger that holds this stick, not the latest one on the screen: a second finger
    // on the stealth button must not turn the agent.
    const Vec2 offset = Stick->finger_world_position() - node().world_position();
    const float distance = offset.length();
    // A zero offset has no direction, so PlayerMovingAngle keeps its last value.
    if (distance == 0.0f) {
        g.PlayerMoving = false;
        g.PlayerDashing = false;
        return;
    }
    g.PlayerMoving = true;
    g.PlayerMovingAngle = engine::trig::atan2(offset.y, offset.x);
    if (distance > kRimRadius) {
        g.PlayerDashing = true;
        // Keeps the direction and shortens the length to the rim: an offset of (150, 200) is 250
        // long, is scaled by 0.48 and becomes (72, 96), which is 120 long.
        Button->set_position(offset * (kRimRadius / distance));
    } else {
        g.PlayerDashing = distance >= kDashRadius;
        Button->set_position(offset);
    }
}

void moving_button::play_steps_or_dash() {
    if (!g.PlayerMoving) {
        stop_sounds();
        return;
    }
    // The same test as the body's choice of speed, so the sound matches the pace.
    if (g.PlayerDashing && g.PlayerDashEnergy > 0.0) {
        // Starting only a silent player lets a running sound go on instead of being restarted on
        // each update.
        if (!DashSound->is_playing()) DashSound->play();
        MovingSound->stop();
    } else {
        DashSound->stop();
        if (!MovingSound->is_playing()) MovingSound->play();
    }
}

void moving_button::stop_sounds() {
    MovingSound->stop();
    DashSound->stop();
}

}  // namespace blindspot
