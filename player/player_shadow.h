#pragma once

#include <memory>

#include "state/game_behaviour.h"

namespace engine {
class Sprite;
}

namespace blindspot {

// One fading copy of the agent left behind by a dash. The live ones are counted in
// PlayerNeedFreeShadowCount, so that a level build can ask them all to go.
class player_shadow : public GameBehaviour {
public:
    static constexpr std::string_view kName = "player_shadow";
    std::string_view name() const override { return kName; }

    static constexpr double kLifeTime = 1.5;

    // Counts itself in on creation.
    explicit player_shadow(GlobalVariableScope& state);

    // A trail sprite standing where the agent stands, carrying this behaviour.
    static std::unique_ptr<engine::Sprite> make_trail_sprite(GlobalVariableScope& g, Vec2 position, float rotation);

    void update(double delta) override;

    double ShadowTime = kLifeTime;

private:
    void count_off_and_free();
};

}  // namespace blindspot
