#include "ui/panel_parts.h"

#include "engine/engine.h"
#include "engine/label.h"
#include "engine/sprite.h"

namespace blindspot {

namespace {
// The art's 300 x 90 button, a little smaller so that three fit on a panel with room
// between them.
constexpr float kWideButtonScale = 0.8f;
constexpr engine::Vec2 kWideButtonArt{300.0f, 90.0f};
// Inside the plate as drawn, clear of its rounded ends.
constexpr engine::Vec2 kCaptionBox{210.0f, 56.0f};
}  // namespace

std::unique_ptr<engine::TouchButton> make_wide_button(const std::string& name, const std::string& caption,
                                                      engine::Vec2 position) {
    auto button = std::make_unique<engine::TouchButton>(name, kWideButtonArt * kWideButtonScale);
    button->set_position(position);
    auto& plate = button->make<engine::Sprite>("BaseButton", "ButtonBase.png", kWideButtonArt, 2);
    plate.set_scale({kWideButtonScale, kWideButtonScale});
    button->add_look(plate);
    button->make<engine::Label>("Caption", caption, 28.0f).fit_into(kCaptionBox);
    return button;
}

void add_panel_background(engine::Node& panel) {
    panel.make<engine::Sprite>("Backdrop", "PanelWide.png", engine::kViewSize);
    // The card lets a fiftieth through: laid twice, nothing of the level beneath reads.
    panel.make<engine::Sprite>("CardBacking", "Panel.png", engine::Vec2{900.0f, 460.0f});
    panel.make<engine::Sprite>("Card", "Panel.png", engine::Vec2{900.0f, 460.0f});
}

void add_title(engine::Node& panel, const std::string& text, float y) {
    panel.make<engine::Label>("Title", text, 40.0f).fit_into(kTitleBox).set_position({0.0f, y});
}

std::unique_ptr<engine::Node> closed_panel(std::unique_ptr<engine::Node> panel) {
    panel->set_suspended(true);
    panel->set_visible(false);
    return panel;
}

}  // namespace blindspot
