#pragma once

#include <string_view>

#include "engine/touch_input.h"

namespace blindspot {

// A text that names controls, in one form for each input: touches (and the mouse), the
// keyboard and a gamepad. The keys are those of the README's table of controls.
struct InputPrompt {
    std::string_view touch;
    std::string_view keys;
    std::string_view pad;

    std::string_view for_input(engine::InputKind kind) const;
};

// Words that name no control read alike for every input.
constexpr InputPrompt same_for_all(std::string_view words) { return {words, words, words}; }

}  // namespace blindspot
