/*
 * Builds the menus' common pieces as nodes under a parent that the caller supplies. The button and
 * text helpers make a node, place it, fill it and return a reference, so the caller can go on
 * working with a node that already belongs to the tree. Pictures registered with add_look take
 * part in a button's change of look.
 */
#include "shell/menu_widgets.h"

#include "engine/sprite.h"

namespace blindspot {

namespace {
// Inside the 300 x 90 plate, clear of its rounded ends and its rim.
constexpr Vec2 kWideCaptionBox{260.0f, 70.0f};
}  // namespace

engine::TouchButton& add_wide_button(engine::Node& parent, const std::string& name, const std::string& caption,
                                     Vec2 position, const std::string& plate, int plate_frames) {
    auto& button = parent.make<engine::TouchButton>(name, Vec2{300.0f, 90.0f});
    button.set_position(position);
    // Only the plate is registered as a look; the caption has no frames, so it stays as it is when
    // the look changes.
    button.add_look(button.make<engine::Sprite>("BaseButton", plate, Vec2{300.0f, 90.0f}, plate_frames));
    button.make<engine::Label>("Button", caption, 34.0f).fit_into(kWideCaptionBox);
    return button;
}

engine::TouchButton& add_icon_button(engine::Node& parent, const std::string& name, const std::string& glyph,
                                     Vec2 position, float size) {
    auto& button = parent.make<engine::TouchButton>(name, Vec2{size, size});
    button.set_position(position);
    button.add_look(button.make<engine::Sprite>("BaseButton", "ButtonSmall.png", Vec2{size, size}, 2));
    // Plate and glyph are both registered, so they change frame together; the glyph picture must
    // therefore hold two frames as well.
    button.add_look(button.make<engine::Sprite>("Button", glyph, Vec2{size, size}, 2));
    return button;
}

void add_panel_frame(engine::Node& panel) {
    // Larger than the 900 x 460 panel by 150 units at each side and 40 above and below.
    panel.make<engine::Sprite>("Backdrop", "PanelWide.png", Vec2{1200.0f, 540.0f});
    // The card lets a fiftieth through: laid twice, nothing of the room beneath reads.
    panel.make<engine::Sprite>("FrameBacking", "Panel.png", Vec2{900.0f, 460.0f});
    panel.make<engine::Sprite>("Frame", "Panel.png", Vec2{900.0f, 460.0f});
}

engine::Label& add_text(engine::Node& parent, const std::string& name, const std::string& text, float font_size,
                        Vec2 position, Vec2 box, engine::TextAlign align) {
    auto& label = parent.make<engine::Label>(name, text, font_size, align);
    label.set_position(position);
    label.fit_into(box);
    return label;
}

}  // namespace blindspot
