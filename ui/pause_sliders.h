#pragma once

#include "state/game_behaviour.h"

namespace engine {
class Sprite;
class TouchButton;
}  // namespace engine

namespace blindspot {

// A setting from 0 to 1 on a slider of the pause panel. The slider is laid out with its
// own y axis pointing leftward on the screen, so the knob, placed at minus the finger's
// offset along that axis, stays under the finger.
class pause_slider : public GameBehaviour {
public:
    static constexpr float kHalfTravel = 260.0f;

    using GameBehaviour::GameBehaviour;
    void set_up() override;
    void update(double delta) override;
    void on_press() override;
    void on_release() override;

protected:
    virtual double& setting() = 0;

private:
    engine::TouchButton* Slider = nullptr;
    engine::Sprite* Button = nullptr;
};

class game_node_game_music_bar : public pause_slider {
public:
    static constexpr std::string_view kName = "game_node_game_music_bar";
    std::string_view name() const override { return kName; }

    using pause_slider::pause_slider;

protected:
    double& setting() override { return g.GameMusic; }
};

class game_node_game_sound_bar : public pause_slider {
public:
    static constexpr std::string_view kName = "game_node_game_sound_bar";
    std::string_view name() const override { return kName; }

    using pause_slider::pause_slider;

protected:
    double& setting() override { return g.GameSound; }
};

}  // namespace blindspot
