#pragma once

#include "state/game_behaviour.h"

namespace blindspot {

// A hint spot: the agent stepping on it opens its page of the hint panel once, as soon as
// the level is neither paused nor in a room transition, and the spot removes itself.
class game_hint_touchable : public GameBehaviour {
public:
    static constexpr std::string_view kName = "game_hint_touchable";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;

    void update(double delta) override;
    void on_body_entered(engine::Node& body) override;
    void on_body_exited(engine::Node& body) override;

    int HintIndex = 1;  // counted from 1; shows page HintIndex − 1
    bool HintEffect = false;
};

}  // namespace blindspot
