#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/pad_state.h"

namespace blindspot {

// What a key or gamepad button does in the game.
enum class Control { up, down, left, right, confirm, back, pause, stealth, dash, map };

struct KeyBinding {
    engine::KeyEvent::Source source;
    std::string_view name;
    std::vector<Control> controls;
};

// Every key and gamepad button the game knows, by the names that scripts and the window
// use; nothing for an unknown name.
const KeyBinding* find_binding(engine::KeyEvent::Source source, std::string_view name);
// The known names of one source, for messages: "up, down, ...".
std::string binding_names(engine::KeyEvent::Source source);

}  // namespace blindspot
