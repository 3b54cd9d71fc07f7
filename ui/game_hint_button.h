#pragma once

#include "state/game_behaviour.h"

namespace blindspot {

// Closes the hint page and lets the level run on.
class game_hint_button : public GameBehaviour {
public:
    static constexpr std::string_view kName = "game_hint_button";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;
    void set_up() override;
    void update(double delta) override;
    void on_press() override;
    void on_release() override;

private:
    engine::Node* HintInterface = nullptr;
};

}  // namespace blindspot
