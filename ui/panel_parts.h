#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/touch_button.h"
#include "state/global_variable_scope.h"

namespace blindspot {

// A wide button with its caption and the two-frame look, not yet attached, so that its
// behaviour can be set before its set-up runs.
std::unique_ptr<engine::TouchButton> make_wide_button(const std::string& name, const std::string& caption,
                                                      engine::Vec2 position);
// Dims the maze behind a panel and lays the panel's card over it.
void add_panel_background(engine::Node& panel);
// Where a panel's words may go: inside the card's rim.
inline constexpr engine::Vec2 kCardInside{840.0f, 410.0f};
// A title, between the card's left rim and a close button at its upper right.
inline constexpr engine::Vec2 kTitleBox{680.0f, 60.0f};
void add_title(engine::Node& panel, const std::string& text, float y);
// Panels are built closed: suspended and hidden until something opens them.
std::unique_ptr<engine::Node> closed_panel(std::unique_ptr<engine::Node> panel);

template <class Behaviour>
void add_button(engine::Node& parent, GlobalVariableScope& g, std::unique_ptr<engine::TouchButton> button) {
    button->attach_behaviour<Behaviour>(g);
    parent.add(std::move(button));
}

}  // namespace blindspot
