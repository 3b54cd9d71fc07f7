#pragma once

#include "state/game_behaviour.h"

namespace blindspot {

// The tap on the start screen that leads to the lobby, once consent has been given.
class press_area : public GameBehaviour {
public:
    using GameBehaviour::GameBehaviour;

    void on_press() override;
};

}  // namespace blindspot
