#pragma once

#include <cstdint>
#include <vector>

#include "engine/node.h"
#include "state/game_behaviour.h"

namespace blindspot {

// The level map: opens the story pages when they are due, and keeps the map's controls,
// its panels and the camera fixed in the view while the map moves beneath them.
class level_selection_room : public GameBehaviour {
public:
    static constexpr std::string_view kName = "level_selection_room";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;

    // The map picture covers x -600..4200 and y -270..2430, so the view centre stays in
    // x 0..3600 and y 0..2160.
    static constexpr float kMapLeft = -600.0f;
    static constexpr float kMapRight = 4200.0f;
    static constexpr float kMapTop = -270.0f;
    static constexpr float kMapBottom = 2430.0f;

    void set_up() override;
    void update(double delta) override;
    void on_visibility_changed(bool visible) override;

private:
    void open_story(std::int64_t page, bool& shown_flag);

    struct Placed {
        engine::Node* node;
        Vec2 offset;
    };
    std::vector<Placed> placed_;
    engine::Node* story_ = nullptr;
};

}  // namespace blindspot
