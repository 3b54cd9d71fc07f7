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
    using GameBehaviour::GameBehaviour;

    void set_up() override;
    void update(double delta) override;

    double time = 0.0;

private:
    engine::Sprite* hint_ = nullptr;
};

}  // namespace blindspot
