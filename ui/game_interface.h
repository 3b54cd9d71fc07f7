#pragma once

#include "state/game_behaviour.h"

namespace blindspot {

// The HUD and its panels are drawn above the maze, the lights and the mission pointer.
inline constexpr int kGameInterfaceDrawLayer = 10;

class game_interface : public GameBehaviour {
public:
    static constexpr std::string_view kName = "game_interface";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;
    void set_up() override;
};

}  // namespace blindspot
