/*
 * Picks a prompt's text by input kind; touch, or a value outside the enumerators, gets the touch
 * text.
 */
#include "state/input_prompt.h"

namespace blindspot {

std::string_view InputPrompt::for_input(engine::InputKind kind) const {
    switch (kind) {
        case engine::InputKind::keys: return keys;
        case engine::InputKind::pad: return pad;
        case engine::InputKind::touch: break;
    }
    return touch;
}

}  // namespace blindspot
