#pragma once

#include "state/game_behaviour.h"

namespace blindspot {

// The level time on the HUD.
class time_show : public GameBehaviour {
public:
    using GameBehaviour::GameBehaviour;
    void update(double delta) override;
};

// This run's time on the accomplished panel; the clock no longer runs once the level ended.
class completed_consumed_time : public GameBehaviour {
public:
    using GameBehaviour::GameBehaviour;
    void update(double delta) override;
};

}  // namespace blindspot
