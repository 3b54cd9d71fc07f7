#pragma once

#include <string>

#include "engine/label.h"
#include "engine/node.h"
#include "engine/touch_button.h"

namespace blindspot {

using engine::Vec2;

// Building blocks shared by the menu rooms' trees.

// A wide button: the two-frame plate `BaseButton` and its caption `Button`, drawn as text
// because the captions are words, not pictures; the plate's frames carry the look.
engine::TouchButton& add_wide_button(engine::Node& parent, const std::string& name, const std::string& caption,
                                     Vec2 position, const std::string& plate = "ButtonBase.png", int plate_frames = 2);
// A square button: the two-frame `BaseButton` with a two-frame glyph `Button` on it.
engine::TouchButton& add_icon_button(engine::Node& parent, const std::string& name, const std::string& glyph,
                                     Vec2 position, float size = 90.0f);
// The dim backdrop over the whole view and the panel picture on it.
void add_panel_frame(engine::Node& panel);
// Inside the panel picture's rim: where a panel's words may go.
inline constexpr Vec2 kPanelInside{840.0f, 410.0f};
// A label that keeps to `box` (see engine::Label::fit_into) however long its text grows.
engine::Label& add_text(engine::Node& parent, const std::string& name, const std::string& text, float font_size,
                        Vec2 position, Vec2 box, engine::TextAlign align = engine::TextAlign::centre);

}  // namespace blindspot
