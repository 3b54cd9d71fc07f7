#pragma once

#include "engine/audio_player.h"
#include "engine/sprite.h"
#include "state/game_behaviour.h"

namespace blindspot {

// The info point: 3 s of the agent's presence take the information. Stepping out drains
// the progress at the same rate; stepping back in continues from what is left.
class game_location_node : public GameBehaviour {
public:
    static constexpr std::string_view kName = "game_location_node";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;

    static constexpr double kFullTime = 3.0;

    void set_up() override;
    void update(double delta) override;
    void on_body_entered(engine::Node& body) override;
    void on_body_exited(engine::Node& body) override;

    engine::Sprite* LocSprite1 = nullptr;
    engine::Sprite* LocSprite2 = nullptr;
    engine::Sprite* ProgressRing = nullptr;
    bool InfoObtained = false;
    double InfoTime = 0.0;
    engine::AudioPlayer* Audio = nullptr;
};

}  // namespace blindspot
