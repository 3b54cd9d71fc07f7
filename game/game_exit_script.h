#pragma once

#include "engine/audio_player.h"
#include "engine/sprite.h"
#include "state/game_behaviour.h"

namespace blindspot {

// The exit: hidden and inert until the information is taken; then 3 s of the agent's
// presence accomplish the level.
class game_exit_script : public GameBehaviour {
public:
    static constexpr std::string_view kName = "game_exit_script";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;

    static constexpr double kFullTime = 3.0;

    void set_up() override;
    void update(double delta) override;
    void on_body_entered(engine::Node& body) override;
    void on_body_exited(engine::Node& body) override;

    engine::Sprite* ExitScript1 = nullptr;
    engine::Sprite* ExitScript2 = nullptr;
    engine::Sprite* ProgressRing = nullptr;
    bool IsSafe = false;
    double SafeTime = 0.0;
    engine::AudioPlayer* Audio = nullptr;
};

}  // namespace blindspot
