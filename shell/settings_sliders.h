#pragma once

#include "engine/sprite.h"
#include "state/game_behaviour.h"

namespace blindspot {

// A level slider of the settings panel, centred at world x 180 and 330 units long. The
// knob `MoveButton` shows frame 1 while the slider is held, and that frame is the held
// state. While held, the level follows the pointer's x and is saved in every frame.
class settings_slider : public GameBehaviour {
public:
    static constexpr float kCentreX = 180.0f;
    static constexpr float kHalfLength = 165.0f;

    // `direction` is +1 when the slider's own y axis points rightward on the screen and
    // -1 when it points leftward, so that the knob stays under the finger either way.
    settings_slider(GlobalVariableScope& state, double GlobalVariableScope::*level, float direction)
        : GameBehaviour(state), level_(level), direction_(direction) {}

    void set_up() override;
    void update(double delta) override;
    void on_press() override { knob_->set_frame(1); }
    void on_release() override { knob_->set_frame(0); }

protected:
    virtual void level_changed(double) {}

private:
    double GlobalVariableScope::*level_;
    float direction_;
    engine::Sprite* knob_ = nullptr;
};

// Sets GameSound, which is the click's pitch scale.
class game_sound_bar : public settings_slider {
public:
    static constexpr std::string_view kName = "game_sound_bar";
    std::string_view name() const override { return kName; }

    explicit game_sound_bar(GlobalVariableScope& state) : settings_slider(state, &GlobalVariableScope::GameSound, 1.0f) {}

protected:
    // The click is heard at the new pitch at once; the music waits for the root object.
    void level_changed(double level) override;
};

// Sets GameMusic, which is the music players' pitch scale.
class game_music_bar : public settings_slider {
public:
    static constexpr std::string_view kName = "game_music_bar";
    std::string_view name() const override { return kName; }

    explicit game_music_bar(GlobalVariableScope& state) : settings_slider(state, &GlobalVariableScope::GameMusic, -1.0f) {}
};

}  // namespace blindspot
