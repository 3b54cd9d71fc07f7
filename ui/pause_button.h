#pragma once

#include "state/game_behaviour.h"

namespace blindspot {

// Halts the level and opens the pause panel.
class pause_button : public GameBehaviour {
public:
    static constexpr std::string_view kName = "pause_button";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;
    void set_up() override;
    void update(double delta) override;
    void on_press() override;
    void on_release() override;

private:
    engine::Node* PauseInterface = nullptr;
};

}  // namespace blindspot
