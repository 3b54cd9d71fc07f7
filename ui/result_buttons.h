#pragma once

#include "state/game_behaviour.h"

namespace blindspot {

// The buttons of both result panels answer only once the level has an outcome.
class result_panel_button : public GameBehaviour {
public:
    using GameBehaviour::GameBehaviour;
    void set_up() override;
    void update(double delta) override;
    void on_press() override;
    void on_release() override;

protected:
    virtual void act() = 0;
};

// Play the same level again.
class completed_restart_button : public result_panel_button {
public:
    static constexpr std::string_view kName = "completed_restart_button";
    std::string_view name() const override { return kName; }

    using result_panel_button::result_panel_button;

protected:
    void act() override;
};

// Back to the level map.
class completed_exit_button : public result_panel_button {
public:
    static constexpr std::string_view kName = "completed_exit_button";
    std::string_view name() const override { return kName; }

    using result_panel_button::result_panel_button;

protected:
    void act() override;
};

// On to the following level. It sits in NormalAccomplish, which the last level hides.
class next_button : public result_panel_button {
public:
    static constexpr std::string_view kName = "next_button";
    std::string_view name() const override { return kName; }

    using result_panel_button::result_panel_button;

protected:
    void act() override;
};

}  // namespace blindspot
