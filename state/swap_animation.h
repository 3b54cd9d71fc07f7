#pragma once

#include "state/game_behaviour.h"

namespace blindspot {

// The room-change overlay: two doors that meet at the view's centre at the middle of a
// transition and stand 660 units out to either side when idle.
class swap_animation : public GameBehaviour {
public:
    static constexpr std::string_view kName = "swap_animation";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;
    static constexpr float kOpenOffset = 660.0f;

    void set_up() override;
    void update(double delta) override;

private:
    engine::Node* DoorLeft = nullptr;
    engine::Node* DoorRight = nullptr;
    engine::Node* view_game = nullptr;
};

}  // namespace blindspot
