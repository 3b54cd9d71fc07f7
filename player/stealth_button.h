#pragma once

#include "state/game_behaviour.h"

namespace engine {
class AudioPlayer;
class Sprite;
}  // namespace engine

namespace blindspot {

// Starts and ends stealth. BaseButton follows the finger; Button shows the stealth state.
class stealth_button : public GameBehaviour {
public:
    static constexpr std::string_view kName = "stealth_button";
    std::string_view name() const override { return kName; }

    static constexpr double kEnterEnergy = 1.0;
    static constexpr double kExitEnergy = 0.5;

    using GameBehaviour::GameBehaviour;

    void set_up() override;
    void update(double delta) override;
    void on_press() override;
    void on_release() override;

private:
    engine::Sprite* BaseButton = nullptr;
    engine::Sprite* Button = nullptr;
    engine::AudioPlayer* EnterStealth = nullptr;
    engine::AudioPlayer* ExitStealth = nullptr;
};

}  // namespace blindspot
