#include "input/focus_navigator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "level_select/button_level.h"
#include "shell/settings_sliders.h"
#include "ui/pause_sliders.h"

namespace blindspot {
namespace {

bool takes_focus(const engine::TouchButton& button) {
    const engine::Behaviour* b = button.behaviour();
    if (!b) return false;
    const auto& unfocused = FocusNavigator::kUnfocused;
    return std::find(unfocused.begin(), unfocused.end(), b->name()) == unfocused.end();
}

bool is_panel(const engine::Node& node) {
    return !dynamic_cast<const engine::TouchButton*>(&node) && node.child("Backdrop") != nullptr;
}

struct Panel {
    engine::Node* node = nullptr;
    int layer = 0;
};

// The topmost panel shown, by draw layer, later ones in tree order on top.
void find_top_panel(engine::Node& node, int parent_layer, Panel& top) {
    if (!node.is_running() || !node.is_shown()) return;
    const int layer = parent_layer + node.draw_layer();
    if (is_panel(node) && (!top.node || layer >= top.layer)) top = {&node, layer};
    for (const auto& c : node.children()) find_top_panel(*c, layer, top);
}

void collect_buttons(engine::Node& node, std::vector<engine::TouchButton*>& out) {
    if (!node.is_running() || !node.is_shown()) return;
    if (auto* button = dynamic_cast<engine::TouchButton*>(&node)) out.push_back(button);
    for (const auto& c : node.children()) collect_buttons(*c, out);
}

// A level button that is open to play.
bool open_level_button(const engine::TouchButton& button) {
    if (!dynamic_cast<const level_button*>(button.behaviour())) return false;
    const engine::Node* lock = button.child("Locked");
    return lock && !lock->self_visible();
}

bool in_view(const engine::Engine& engine, const engine::TouchButton& button) {
    const engine::Vec2 at = engine.world_to_view(button.world_position());
    return at.x >= 0 && at.y >= 0 && at.x <= engine::kViewSize.x && at.y <= engine::kViewSize.y;
}

engine::TouchButton* way_on(const engine::Node& panel, const std::vector<engine::TouchButton*>& focusable) {
    for (const FocusNavigator::WayOn& way : FocusNavigator::kWaysOn) {
        if (way.panel != panel.name()) continue;
        for (std::string_view behaviour : way.behaviours) {
            for (engine::TouchButton* b : focusable) {
                if (!behaviour.empty() && b->behaviour() && b->behaviour()->name() == behaviour) return b;
            }
        }
    }
    return nullptr;
}

engine::TouchButton* default_focus(const engine::Engine& engine, const std::vector<engine::TouchButton*>& focusable,
                                   const engine::Node* panel) {
    if (focusable.empty()) return nullptr;
    // A panel's way on is its last button (resume, restart, next, start) unless the panel
    // names it; a slider is no way on.
    if (panel) {
        if (engine::TouchButton* named = way_on(*panel, focusable)) return named;
        const auto last = std::find_if(focusable.rbegin(), focusable.rend(),
                                       [](const engine::TouchButton* b) { return !FocusNavigator::is_slider(*b); });
        return last != focusable.rend() ? *last : focusable.back();
    }
    // On the map, the furthest level open to play in view.
    for (auto it = focusable.rbegin(); it != focusable.rend(); ++it) {
        if (open_level_button(**it) && in_view(engine, **it)) return *it;
    }
    return focusable.front();
}

}  // namespace

void FocusNavigator::refresh(engine::Engine& engine) {
    Panel top;
    engine::Node* shown_room = nullptr;
    for (const auto& c : engine.root().children()) {
        if (c->is_running() && c->is_shown() && c->name().ends_with("_room")) shown_room = c.get();
    }
    if (shown_room) find_top_panel(*shown_room, 0, top);
    engine::Node* scope = top.node ? top.node : shown_room;

    buttons_.clear();
    focusable_.clear();
    if (scope) collect_buttons(*scope, buttons_);
    for (engine::TouchButton* b : buttons_) {
        if (takes_focus(*b)) focusable_.push_back(b);
    }
    const engine::Node* panel = scope && scope == top.node ? scope : nullptr;
    // A room remembers its focus for when the panel over it closes; a panel always opens
    // on its way on, whatever was focused at its last visit.
    if (scope != scope_ && scope_ && focused_ && scope_ != shown_panel_) remembered_[scope_] = focused_;
    const bool focus_still_there = std::find(focusable_.begin(), focusable_.end(), focused_) != focusable_.end();
    if (scope != scope_ || !focus_still_there) {
        focused_ = nullptr;
        if (auto it = remembered_.find(scope); !panel && it != remembered_.end() &&
            std::find(focusable_.begin(), focusable_.end(), it->second) != focusable_.end()) {
            focused_ = it->second;
        }
        if (!focused_) focused_ = default_focus(engine, focusable_, panel);
    }
    shown_panel_ = panel;
    scope_ = scope;
}

bool FocusNavigator::is_slider(const engine::TouchButton& button) {
    const engine::Behaviour* b = button.behaviour();
    return dynamic_cast<const settings_slider*>(b) || dynamic_cast<const pause_slider*>(b);
}

engine::TouchButton* FocusNavigator::button(std::string_view behaviour) const {
    for (engine::TouchButton* b : buttons_) {
        if (b->behaviour() && b->behaviour()->name() == behaviour) return b;
    }
    return nullptr;
}

void FocusNavigator::move(engine::Engine& engine, engine::Vec2 direction) {
    if (!focused_) return;
    const engine::Vec2 from = engine.world_to_view(focused_->world_position());
    const auto nearest_ahead = [&](bool levels_only) {
        engine::TouchButton* best = nullptr;
        float best_score = 0.0f;
        for (engine::TouchButton* b : focusable_) {
            if (levels_only && !open_level_button(*b)) continue;
            const engine::Vec2 to = engine.world_to_view(b->world_position()) - from;
            const float along = to.x * direction.x + to.y * direction.y;
            if (along < 1.0f) continue;
            const float across = std::abs(to.x * direction.y - to.y * direction.x);
            // Straight ahead beats a little nearer but well to the side.
            const float score = along + 2.0f * across;
            if (!best || score < best_score) {
                best = b;
                best_score = score;
            }
        }
        return best;
    };
    // Along the map the focus goes from level to level; it leaves them for the corner
    // buttons only where no level lies that way.
    engine::TouchButton* best = open_level_button(*focused_) ? nearest_ahead(true) : nullptr;
    if (!best) best = nearest_ahead(false);
    if (best) focused_ = best;
}

}  // namespace blindspot
