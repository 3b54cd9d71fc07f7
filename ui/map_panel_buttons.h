#pragma once

#include "ui/pause_panel_buttons.h"

namespace blindspot {

// Puts one of the halted level's panels in the place of another: the pause panel and its
// map of the maze. Hiding its own panel releases the button while the level is still
// halted, so its release puts it back at rest for the next opening, as resume's does.
class panel_swap_button : public pause_panel_button {
public:
    panel_swap_button(GlobalVariableScope& state, const char* from, const char* to)
        : pause_panel_button(state), FromPath(from), ToPath(to) {}
    void set_up() override;
    void on_press() override;
    void on_release() override;

private:
    const char* FromPath;
    const char* ToPath;
    engine::Node* From = nullptr;
    engine::Node* To = nullptr;
};

// The pause panel's map button: the map of the whole maze takes the panel's place.
class game_node_map_button : public panel_swap_button {
public:
    static constexpr std::string_view kName = "game_node_map_button";
    std::string_view name() const override { return kName; }

    explicit game_node_map_button(GlobalVariableScope& state);
};

// The map's close button: back to the pause panel, the level still halted.
class game_map_close_button : public panel_swap_button {
public:
    static constexpr std::string_view kName = "game_map_close_button";
    std::string_view name() const override { return kName; }

    explicit game_map_close_button(GlobalVariableScope& state);
};

// The map panel: points its map at the game room's level.
class game_map_interface : public GameBehaviour {
public:
    static constexpr std::string_view kName = "game_map_interface";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;
    void set_up() override;
};

}  // namespace blindspot
