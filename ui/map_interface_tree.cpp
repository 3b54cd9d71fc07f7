#include "ui/map_interface_tree.h"

#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/touch_button.h"
#include "ui/map_panel_buttons.h"
#include "ui/maze_map.h"
#include "ui/panel_parts.h"

namespace blindspot {

// Offsets from the middle of the 1200 x 540 view, as in the rest of GameInterface.
namespace {

constexpr engine::Vec2 kMapButtonPosition{410.0f, -180.0f};
// Clear of the sound slider's touch area below it.
constexpr engine::Vec2 kMapButtonTouchArea{100.0f, 90.0f};
constexpr engine::Vec2 kSmallButtonArt{90.0f, 90.0f};

// The close button stands where the pause button does; the map takes the rest of the
// view, so that a 10 x 10 maze still shows its corridors on a phone held in landscape.
constexpr engine::Vec2 kCloseButtonPosition{540.0f, -212.0f};
constexpr engine::Vec2 kCloseTouchArea{110.0f, 110.0f};
constexpr engine::Vec2 kMapPosition{-40.0f, 0.0f};
constexpr engine::Vec2 kMapBox{1040.0f, 500.0f};

// Over the HUD, as the pause panel is.
constexpr int kPanelOverHud = 1;
// The maze over the panel's backdrop.
constexpr int kMazeOverBackdrop = 2;

std::unique_ptr<engine::TouchButton> small_button(const char* name, engine::Vec2 position, engine::Vec2 touch_area,
                                                  const char* icon) {
    auto button = std::make_unique<engine::TouchButton>(name, touch_area);
    button->set_position(position);
    button->add_look(button->make<engine::Sprite>("BaseButton", "ButtonSmall.png", kSmallButtonArt, 2));
    button->add_look(button->make<engine::Sprite>("Button", icon, kSmallButtonArt, 2));
    return button;
}

}  // namespace

void add_map_button(engine::Node& pause_panel, GlobalVariableScope& g) {
    add_button<game_node_map_button>(pause_panel, g,
                                     small_button("MapButton", kMapButtonPosition, kMapButtonTouchArea, "MapIcon.png"));
}

std::unique_ptr<engine::Node> build_map_interface(GlobalVariableScope& g) {
    auto panel = std::make_unique<engine::Node>("MapInterface");
    panel->set_draw_layer(kPanelOverHud);
    // The card over the whole view: nothing of the level behind competes with the map.
    panel->make<engine::Sprite>("Backdrop", "PanelWide.png", engine::kViewSize);
    panel->make<engine::Sprite>("Card", "Panel.png", engine::kViewSize);
    auto& maze = panel->make<MazeMap>("Maze", kMapBox);
    maze.set_position(kMapPosition);
    maze.set_draw_layer(kMazeOverBackdrop);
    add_button<game_map_close_button>(
        *panel, g, small_button("CloseButton", kCloseButtonPosition, kCloseTouchArea, "CloseIcon.png"));
    panel->attach_behaviour<game_map_interface>(g);
    return closed_panel(std::move(panel));
}

}  // namespace blindspot
