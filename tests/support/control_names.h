#pragma once

#include "engine/pad_state.h"

namespace blindspot::testing {

// The names of the controls on one device, as scripts give them, so that a test plays the
// keyboard and the gamepad paths alike.
struct ControlNames {
    const char* label;
    engine::KeyEvent::Source source;
    const char* up;
    const char* down;
    const char* left;
    const char* right;
    const char* confirm;
    const char* back;
};

constexpr ControlNames kArrowKeys{"arrows", engine::KeyEvent::Source::key, "up", "down", "left", "right", "return", "escape"};
constexpr ControlNames kLetterKeys{"WASD", engine::KeyEvent::Source::key, "w", "s", "a", "d", "space", "backspace"};
constexpr ControlNames kDpad{"d-pad", engine::KeyEvent::Source::pad, "dpup", "dpdown", "dpleft", "dpright", "a", "b"};

}  // namespace blindspot::testing
