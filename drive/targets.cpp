/*
 * Finds what a script's target name refers to and where to touch it. The lookup goes from the most
 * exact meaning to the loosest, and the centre is worked out from the node's position at the
 * moment of the call.
 */
#include "drive/targets.h"

#include <stdexcept>
#include <string>

#include "engine/touch_button.h"

namespace blindspot {
namespace {

// Depth first, a node before its children, so the first match in tree order wins.
engine::Node* find_by_behaviour(engine::Node& node, std::string_view name, bool buttons_only) {
    if (node.behaviour() && node.behaviour()->name() == name &&
        (!buttons_only || dynamic_cast<engine::TouchButton*>(&node))) {
        return &node;
    }
    for (const auto& c : node.children()) {
        if (engine::Node* found = find_by_behaviour(*c, name, buttons_only)) return found;
    }
    return nullptr;
}

}  // namespace

engine::Node* find_target(engine::Engine& engine, std::string_view target) {
    if (target.empty()) return nullptr;
    // The root itself is refused as a path match, and the name then goes on to the behaviour
    // search.
    if (engine::Node* by_path = engine.root().find(target); by_path && by_path != &engine.root()) return by_path;
    if (engine::Node* button = find_by_behaviour(engine.root(), target, true)) return button;
    // Accepting a node that is no button lets target_centre say "not a touch button" instead of
    // "does not exist".
    return find_by_behaviour(engine.root(), target, false);
}

engine::Vec2 target_centre(engine::Engine& engine, std::string_view target) {
    const std::string name(target);
    engine::Node* node = find_target(engine, target);
    if (!node) throw std::runtime_error("target '" + name + "' does not exist");
    auto* button = dynamic_cast<engine::TouchButton*>(node);
    if (!button) throw std::runtime_error("target '" + name + "' is not a touch button");
    const engine::Vec2 view = engine.world_to_view(button->world_position());
    if (view.x < 0.0f || view.x > engine::kViewSize.x || view.y < 0.0f || view.y > engine::kViewSize.y) {
        throw std::runtime_error("target '" + name + "' has its centre outside the view");
    }
    return view;
}

}  // namespace blindspot
