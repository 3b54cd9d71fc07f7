#pragma once

#include "state/game_behaviour.h"

namespace blindspot {

// Leaves the map for the lobby, remembering where the map was.
class back_button : public GameBehaviour {
public:
    static constexpr std::string_view kName = "back_button";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;

    void update(double delta) override;
    void on_press() override;
    void on_release() override { set_look(0); }
};

}  // namespace blindspot
