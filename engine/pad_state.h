#pragma once

#include "engine/geometry.h"

namespace engine {

// Keyboard and gamepad, read once per frame: a stick in -1..1 and the held buttons.
struct PadState {
    Vec2 stick{};
    bool dash = false;
    bool stealth = false;
    bool pause = false;
    bool confirm = false;
    bool back = false;
    bool up = false, down = false, left = false, right = false;
};

}  // namespace engine
