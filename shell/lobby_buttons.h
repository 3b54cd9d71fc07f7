#pragma once

#include "state/game_behaviour.h"

namespace blindspot {

// The lobby's three buttons act only while no lobby panel is open: an open panel does not
// keep touches from them, so each checks LobbyStatus itself.
class lobby_button : public GameBehaviour {
public:
    using GameBehaviour::GameBehaviour;

    void update(double delta) override;
    void on_press() override;
    void on_release() override;

protected:
    virtual void accept_press() = 0;
};

// Reloads the progress and leads to the level map.
class lobby_start : public lobby_button {
public:
    static constexpr std::string_view kName = "lobby_start";
    std::string_view name() const override { return kName; }

    using lobby_button::lobby_button;

protected:
    void accept_press() override;
};

// Opens the settings panel.
class lobby_settings : public lobby_button {
public:
    static constexpr std::string_view kName = "lobby_settings";
    std::string_view name() const override { return kName; }

    using lobby_button::lobby_button;

protected:
    void accept_press() override;
};

// Opens the rights-notice panel.
class lobby_copy_right : public lobby_button {
public:
    static constexpr std::string_view kName = "lobby_copy_right";
    std::string_view name() const override { return kName; }

    using lobby_button::lobby_button;

protected:
    void accept_press() override;
};

}  // namespace blindspot
