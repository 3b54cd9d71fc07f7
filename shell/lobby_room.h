#pragma once

#include "state/game_behaviour.h"

namespace blindspot {

// Hides the lobby's panels once at program start and keeps the camera on the lobby.
class lobby_room : public GameBehaviour {
public:
    static constexpr std::string_view kName = "lobby_room";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;

    void set_up() override;
    void update(double delta) override;
};

}  // namespace blindspot
