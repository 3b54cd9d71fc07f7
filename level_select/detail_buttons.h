#pragma once

#include "state/game_behaviour.h"

namespace blindspot {

// Opens the detail panel from the map.
class detail_button : public GameBehaviour {
public:
    static constexpr std::string_view kName = "detail_button";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;

    void update(double delta) override;
    void on_press() override;
    // Stays pressed; the next update shows the resting look, as the map is no longer current.
    void on_release() override { set_look(1); }
};

// Closes the detail panel.
class detail_back_button : public GameBehaviour {
public:
    static constexpr std::string_view kName = "detail_back_button";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;

    void update(double delta) override;
    void on_press() override;
    void on_release() override { set_look(0); }
};

}  // namespace blindspot
