#pragma once

#include "state/game_behaviour.h"

namespace blindspot {

// Both energy bars run from 0 (empty) to 10 (full), paused or not.
inline constexpr float kEnergyBarFull = 10.0f;

class dash_bar : public GameBehaviour {
public:
    static constexpr std::string_view kName = "dash_bar";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;
    void update(double delta) override;
};

class stealth_bar : public GameBehaviour {
public:
    static constexpr std::string_view kName = "stealth_bar";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;
    void update(double delta) override;
};

}  // namespace blindspot
