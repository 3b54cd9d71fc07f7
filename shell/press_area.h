#pragma once

#include "state/game_behaviour.h"

namespace blindspot {

// The tap on the start screen that leads to the lobby, once consent has been given.
class press_area : public GameBehaviour {
public:
    static constexpr std::string_view kName = "press_area";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;

    void on_press() override;
};

}  // namespace blindspot
