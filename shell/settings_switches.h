#pragma once

#include "engine/node.h"
#include "state/game_behaviour.h"

namespace blindspot {

// A settings switch: each press inverts its setting and saves it; the on mark `Button`
// follows the setting.
class settings_switch : public GameBehaviour {
public:
    settings_switch(GlobalVariableScope& state, bool GlobalVariableScope::*setting)
        : GameBehaviour(state), setting_(setting) {}

    void set_up() override;
    void update(double delta) override;
    void on_press() override;

private:
    bool GlobalVariableScope::*setting_;
    engine::Node* on_mark_ = nullptr;
};

// Show the splash at every start.
class game_splash_button : public settings_switch {
public:
    static constexpr std::string_view kName = "game_splash_button";
    std::string_view name() const override { return kName; }

    explicit game_splash_button(GlobalVariableScope& state) : settings_switch(state, &GlobalVariableScope::GameSplash) {}
};

// Leave a trail behind a dash.
class game_effect_button : public settings_switch {
public:
    static constexpr std::string_view kName = "game_effect_button";
    std::string_view name() const override { return kName; }

    explicit game_effect_button(GlobalVariableScope& state) : settings_switch(state, &GlobalVariableScope::GameElement) {}
};

}  // namespace blindspot
