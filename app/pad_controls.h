#pragma once

#include <array>

#include "engine/engine.h"
#include "engine/pad_state.h"

namespace blindspot {

// Plays the game from the keyboard or a gamepad by touching the same buttons a finger
// would: the stick holds the joystick, buttons tap the stealth, pause and panel buttons,
// and the arrows hold the level map's scroll buttons.
class PadControls {
public:
    void apply(engine::Engine& engine, const engine::PadState& pad);

    static constexpr int kStickFinger = 90;
    static constexpr int kTapFinger = 91;
    static constexpr int kArrowFinger = 92;
    static constexpr int kConsentFinger = 96;

private:
    void steer(engine::Engine& engine, const engine::PadState& pad);
    bool tap_first(engine::Engine& engine, std::initializer_list<const char*> targets);

    engine::PadState last_{};
    bool stick_down_ = false;
    bool tap_down_ = false;
    bool consent_down_ = false;
    std::array<bool, 4> arrow_down_{};
};

}  // namespace blindspot
