/*
 * Plays the opening from a single clock, SplashTime: each update derives positions and opacity
 * from the elapsed time instead of adding to the last pose, so an uneven frame rate does not
 * change the path. The swords gather until 2 s, the final pose holds until 3 s, and then the room
 * swap is requested.
 */
#include "shell/splash_room.h"

#include <cmath>
#include <numbers>
#include <string>

namespace blindspot {

// Sword 0, at 30 degrees, starts near (467.7, 270), to the right of the centre and below it.
Vec2 splash_room::start_position(int sword) {
    const double a = kSwordDirections[static_cast<std::size_t>(sword)] * std::numbers::pi / 180.0;
    return {static_cast<float>(kRingRadius * std::cos(a)), static_cast<float>(kRingRadius * std::sin(a))};
}

void splash_room::set_up() {
    for (int i = 0; i < kSwordCount; ++i) {
        swords_[static_cast<std::size_t>(i)] = &node().get("SprSword" + std::to_string(i + 1));
        start_positions_[static_cast<std::size_t>(i)] = start_position(i);
    }
    title_ = &node().get("SprWord");
    title_->set_opacity(0.0f);
    sound_ = &node().get<engine::AudioPlayer>("SplashSound");
}

void splash_room::update(double delta) {
    if (SplashTime == 0.0) sound_->play();
    SplashTime += delta;
    const double t = SplashTime;
    if (t >= 3.0) {
        // Repeats until the transition suspends the room, which is its next frame.
        g.request_room_swap(g.rooms().Splash_room, g.rooms().Start_room);
        g.GameSplashPlayed = true;
        g.SaveSettings();
        return;
    }
    // Sets the exact final pose, since a frame rarely lands on 2.0 and a later time would make
    // travel negative and carry the swords past the centre.
    if (t >= 2.0) {
        for (engine::Node* sword : swords_) sword->set_position({0.0f, 0.0f});
        title_->set_opacity(1.0f);
        title_->set_position({title_->position().x, 180.0f});
        return;
    }
    // At t = 0.5 travel is 0.75: the swords are 405 units out, the title has opacity 0.25 and
    // stands at y 225.
    const float travel = static_cast<float>((2.0 - t) / 2.0);
    for (std::size_t i = 0; i < swords_.size(); ++i) swords_[i]->set_position(start_positions_[i] * travel);
    title_->set_opacity(static_cast<float>(t / 2.0));
    title_->set_position({title_->position().x, static_cast<float>(180.0 + (2.0 - t) * 30.0)});
}

}  // namespace blindspot
