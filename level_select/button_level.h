#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/node.h"
#include "state/game_behaviour.h"

namespace blindspot {

// A level button on the map: shows its lock and its stars, and opens the level panel.
//
// All thirty set their star marks alike, at set-up and in every update once open; level 7
// has no exception, so its marks are never left as the tree built them.
class level_button : public GameBehaviour {
public:
    // Each level's button has a name of its own.
    static constexpr std::array<std::string_view, kLevelCount> kNames{
        "button_level_1",  "button_level_2",  "button_level_3",  "button_level_4",  "button_level_5",
        "button_level_6",  "button_level_7",  "button_level_8",  "button_level_9",  "button_level_10",
        "button_level_11", "button_level_12", "button_level_13", "button_level_14", "button_level_15",
        "button_level_16", "button_level_17", "button_level_18", "button_level_19", "button_level_20",
        "button_level_21", "button_level_22", "button_level_23", "button_level_24", "button_level_25",
        "button_level_26", "button_level_27", "button_level_28", "button_level_29", "button_level_30",
    };
    std::string_view name() const override { return kNames[static_cast<std::size_t>(SelfLevel)]; }

    level_button(GlobalVariableScope& state, int level) : GameBehaviour(state), SelfLevel(level - 1) {}

    // Index of this button's level in the per-level arrays.
    const int SelfLevel;

    void set_up() override;
    void update(double delta) override;
    void on_press() override;
    void on_release() override;

private:
    bool locked() const;
    void show_lock(bool locked);
    void show_stars();

    engine::Node* number_ = nullptr;
    engine::Node* lock_ = nullptr;
    engine::Node* stars_[3] = {};
};

// The behaviour of level `level`'s button, 1 to 30.
std::unique_ptr<level_button> make_button_level(int level, GlobalVariableScope& state);

}  // namespace blindspot
