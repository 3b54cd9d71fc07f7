#pragma once

#include "state/game_behaviour.h"

namespace engine {
class AudioPlayer;
class Sprite;
class TouchButton;
}  // namespace engine

namespace blindspot {

// The on-screen joystick. Its own position is the centre; the knob's frame tells whether a
// finger holds it. It writes the steering fields that the agent's body reads.
class moving_button : public GameBehaviour {
public:
    static constexpr std::string_view kName = "moving_button";
    std::string_view name() const override { return kName; }

    // The knob never leaves this circle; beyond it the agent dashes.
    static constexpr float kRimRadius = 120.0f;
    // From this distance on, inclusive, the agent dashes.
    static constexpr float kDashRadius = 80.0f;

    using GameBehaviour::GameBehaviour;

    void set_up() override;
    void update(double delta) override;
    void on_press() override;
    void on_release() override;

private:
    void steer_towards_finger();
    void play_steps_or_dash();
    void stop_sounds();

    engine::TouchButton* Stick = nullptr;
    engine::Sprite* Button = nullptr;
    engine::AudioPlayer* MovingSound = nullptr;
    engine::AudioPlayer* DashSound = nullptr;
};

}  // namespace blindspot
