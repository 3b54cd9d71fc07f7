#pragma once

#include "state/game_behaviour.h"

namespace blindspot {

// The buttons of the pause panel act only while the level is halted; at rest otherwise.
class pause_panel_button : public GameBehaviour {
public:
    using GameBehaviour::GameBehaviour;
    void update(double delta) override;
};

// Resume.
class game_node_back_button : public pause_panel_button {
public:
    static constexpr std::string_view kName = "game_node_back_button";
    std::string_view name() const override { return kName; }

    using pause_panel_button::pause_panel_button;
    void set_up() override;
    void on_press() override;
    void on_release() override;

private:
    engine::Node* PauseInterface = nullptr;
};

// Leave for the level map.
class game_node_exit_button : public pause_panel_button {
public:
    static constexpr std::string_view kName = "game_node_exit_button";
    std::string_view name() const override { return kName; }

    using pause_panel_button::pause_panel_button;
    void on_press() override;
    void on_release() override;
};

// Play the level again from the start.
class game_restart_button : public pause_panel_button {
public:
    static constexpr std::string_view kName = "game_restart_button";
    std::string_view name() const override { return kName; }

    using pause_panel_button::pause_panel_button;
    void on_press() override;
    void on_release() override;
};

}  // namespace blindspot
