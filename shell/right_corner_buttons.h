#pragma once

#include <cstdint>

#include "state/game_behaviour.h"

namespace blindspot {

// The close button inside a lobby panel; it acts only in its own panel's state. The
// release of the finger that closes the panel arrives while the panel hides, still in
// that state, so the button rests at frame 0 when the panel opens again.
class lobby_panel_close_button : public GameBehaviour {
public:
    lobby_panel_close_button(GlobalVariableScope& state, std::int64_t panel_status, const char* panel_path)
        : GameBehaviour(state), panel_status_(panel_status), panel_path_(panel_path) {}

    void on_press() override;
    void on_release() override;

private:
    std::int64_t panel_status_;
    const char* panel_path_;
};

// Closes the settings panel.
class right_corner_button : public lobby_panel_close_button {
public:
    static constexpr std::string_view kName = "right_corner_button";
    std::string_view name() const override { return kName; }

    explicit right_corner_button(GlobalVariableScope& state)
        : lobby_panel_close_button(state, GlobalVariableScope::LobbySetting, "Lobby_room/LobbySettingsInterface") {}
};

// Closes the rights-notice panel.
class right_corner_button2 : public lobby_panel_close_button {
public:
    static constexpr std::string_view kName = "right_corner_button2";
    std::string_view name() const override { return kName; }

    explicit right_corner_button2(GlobalVariableScope& state)
        : lobby_panel_close_button(state, GlobalVariableScope::LobbyCopyRight, "Lobby_room/LobbyCopyrightInterface") {}
};

}  // namespace blindspot
