#pragma once

#include "engine/node.h"
#include "state/game_behaviour.h"

namespace engine {
class Sprite;
}

namespace blindspot {

// Blinks the start hint: fully shown at the start of each second, gone at its middle.
class start_room : public GameBehaviour {
public:
    static constexpr std::string_view kName = "start_room";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;

    void set_up() override;
    void update(double delta) override;

    double time = 0.0;

private:
    engine::Sprite* hint_ = nullptr;
};

}  // namespace blindspot
