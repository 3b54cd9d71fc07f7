#pragma once

#include "engine/sprite.h"
#include "state/game_behaviour.h"

namespace blindspot {

// The mission pointer's look: frame 0 towards the info point, frame 1 towards the exit,
// hidden once the level has an outcome. game_room places it.
class mission_pointer : public GameBehaviour {
public:
    static constexpr std::string_view kName = "mission_pointer";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;

    void set_up() override;
    void update(double delta) override;

    engine::Sprite* PointerImage = nullptr;
};

}  // namespace blindspot
