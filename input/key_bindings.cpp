/*
 * Ties key and gamepad button names to game controls in one table, and answers queries by scanning
 * it from the top. A lookup returns a pointer into the table, while the name list is a new string
 * in table order.
 */
#include "input/key_bindings.h"

namespace blindspot {
namespace {

using Source = engine::KeyEvent::Source;
using C = Control;

const std::vector<KeyBinding>& bindings() {
    // Static, so the table is built once, on the first call, and the pointers that find_binding
    // returns stay valid between calls. Changing the vector later could leave them dangling.
    static const std::vector<KeyBinding> table{
        {Source::key, "up", {C::up}},
        {Source::key, "down", {C::down}},
        {Source::key, "left", {C::left}},
        {Source::key, "right", {C::right}},
        {Source::key, "w", {C::up}},
        {Source::key, "s", {C::down}},
        {Source::key, "a", {C::left}},
        {Source::key, "d", {C::right}},
        {Source::key, "return", {C::confirm}},
        {Source::key, "kp_enter", {C::confirm}},
        // Space presses the focused button on a screen and hides the agent in play.
        {Source::key, "space", {C::confirm, C::stealth}},
        {Source::key, "e", {C::stealth}},
        {Source::key, "escape", {C::back}},
        {Source::key, "backspace", {C::back}},
        {Source::key, "q", {C::back}},
        {Source::key, "p", {C::pause}},
        {Source::key, "lshift", {C::dash}},
        {Source::key, "rshift", {C::dash}},
        {Source::key, "m", {C::map}},
        {Source::pad, "dpup", {C::up}},
        {Source::pad, "dpdown", {C::down}},
        {Source::pad, "dpleft", {C::left}},
        {Source::pad, "dpright", {C::right}},
        {Source::pad, "a", {C::confirm}},
        {Source::pad, "b", {C::back}},
        {Source::pad, "x", {C::stealth}},
        {Source::pad, "start", {C::pause}},
        {Source::pad, "rightshoulder", {C::dash}},
        {Source::pad, "righttrigger", {C::dash}},
        // The top face button, as the map button stands at the top of the pause panel.
        {Source::pad, "y", {C::map}},
    };
    return table;
}

}  // namespace

const KeyBinding* find_binding(Source source, std::string_view name) {
    for (const KeyBinding& b : bindings()) {
        // The source must match as well as the name: "a" is left on the keyboard but confirm on
        // the pad. The first match wins, so a second row for the same pair would never be found.
        if (b.source == source && b.name == name) return &b;
    }
    return nullptr;
}

std::string binding_names(Source source) {
    std::string names;
    for (const KeyBinding& b : bindings()) {
        if (b.source != source) continue;
        // The separator goes before each name but the first, so none trails.
        if (!names.empty()) names += ", ";
        names += b.name;
    }
    return names;
}

}  // namespace blindspot
