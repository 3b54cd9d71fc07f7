#pragma once

#include <array>

#include "engine/audio_player.h"
#include "engine/node.h"
#include "state/game_behaviour.h"

namespace blindspot {

// The three-second opening: six swords fly in from a ring while the title fades in and
// rises, then the start room takes over. Its sound runs the three seconds through.
class splash_room : public GameBehaviour {
public:
    static constexpr std::string_view kName = "splash_room";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;

    static constexpr int kSwordCount = 6;
    static constexpr float kRingRadius = 540.0f;
    // Direction of each sword's start position from the centre, in degrees (y grows downward).
    static constexpr std::array<float, kSwordCount> kSwordDirections{30.0f, -90.0f, 150.0f, -150.0f, -30.0f, 90.0f};
    static Vec2 start_position(int sword);

    void set_up() override;
    void update(double delta) override;

    double SplashTime = 0.0;

private:
    std::array<engine::Node*, kSwordCount> swords_{};
    std::array<Vec2, kSwordCount> start_positions_{};
    engine::Node* title_ = nullptr;
    engine::AudioPlayer* sound_ = nullptr;
};

}  // namespace blindspot
