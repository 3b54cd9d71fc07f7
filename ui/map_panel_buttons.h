#pragma once

#include "ui/pause_panel_buttons.h"

namespace blindspot {

// The pause panel's map button: the map of the whole maze takes the pause panel's place.
class game_node_map_button : public pause_panel_button {
public:
    using pause_panel_button::pause_panel_button;
    void set_up() override;
    void on_press() override;
    void on_release() override;

private:
    engine::Node* PauseInterface = nullptr;
    engine::Node* MapInterface = nullptr;
};

// The map's close button: back to the pause panel, the level still halted.
class game_map_close_button : public pause_panel_button {
public:
    using pause_panel_button::pause_panel_button;
    void set_up() override;
    void on_press() override;
    void on_release() override;

private:
    engine::Node* PauseInterface = nullptr;
    engine::Node* MapInterface = nullptr;
};

// The map panel: points its map at the game room's level.
class game_map_interface : public GameBehaviour {
public:
    using GameBehaviour::GameBehaviour;
    void set_up() override;
};

}  // namespace blindspot
