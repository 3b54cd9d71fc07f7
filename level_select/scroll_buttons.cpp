/*
 * Drives the four map arrows through one shared update: while an arrow is held, its side's virtual
 * methods test the map edge and shift g.CPosition, the view's centre. A step may overshoot the
 * edge, and a later frame then snaps the centre back. Every scrolled frame also copies the centre
 * to g.GameLSSelection and calls SaveLevel.
 */
#include "level_select/scroll_buttons.h"

#include "level_select/level_selection_room.h"

namespace blindspot {
namespace {

// Half the view's extent, which turns its centre into an edge: the top edge is CPosition.y - 270,
// the right edge CPosition.x + 600.
constexpr float kHalfViewWidth = 600.0f;
constexpr float kHalfViewHeight = 270.0f;
using Map = level_selection_room;

}  // namespace

void scroll_button::set_up() { arrow_ = &node().get<engine::Sprite>(arrow_name_); }

void scroll_button::on_press() {
    arrow_->set_frame(1);
    Moving = true;
}

void scroll_button::on_release() {
    arrow_->set_frame(0);
    Moving = false;
}

void scroll_button::update(double delta) {
    // Moving is left as it is here, so an arrow still held when LSMain returns goes on scrolling.
    if (g.LSStatus != GlobalVariableScope::LSMain) return;
    if (Moving && edge_inside_map()) {
        // At 60 frames a second this is 15 units a frame.
        move(static_cast<float>(kSpeed * delta));
        g.GameLSSelection = g.CPosition;
        g.SaveLevel();
    } else if (edge_on_or_beyond_map()) {
        snap();
    }
}

bool up_button::edge_inside_map() const { return g.CPosition.y - kHalfViewHeight > Map::kMapTop; }
void up_button::move(float distance) { g.CPosition.y -= distance; }
bool up_button::edge_on_or_beyond_map() const { return g.CPosition.y - kHalfViewHeight <= Map::kMapTop; }
void up_button::snap() { g.CPosition.y = Map::kMapTop + kHalfViewHeight; }

bool down_button::edge_inside_map() const { return g.CPosition.y + kHalfViewHeight < Map::kMapBottom; }
void down_button::move(float distance) { g.CPosition.y += distance; }
bool down_button::edge_on_or_beyond_map() const { return g.CPosition.y + kHalfViewHeight >= Map::kMapBottom; }
void down_button::snap() { g.CPosition.y = Map::kMapBottom - kHalfViewHeight; }

bool left_button::edge_inside_map() const { return g.CPosition.x - kHalfViewWidth > Map::kMapLeft; }
void left_button::move(float distance) { g.CPosition.x -= distance; }
bool left_button::edge_on_or_beyond_map() const { return g.CPosition.x - kHalfViewWidth <= Map::kMapLeft; }
void left_button::snap() { g.CPosition.x = Map::kMapLeft + kHalfViewWidth; }

bool right_button::edge_inside_map() const { return g.CPosition.x + kHalfViewWidth < Map::kMapRight; }
void right_button::move(float distance) { g.CPosition.x += distance; }
bool right_button::edge_on_or_beyond_map() const {
    return at("view_game").world_position().x + kHalfViewWidth > Map::kMapRight;
}
void right_button::snap() { g.CPosition.x = Map::kMapRight - kHalfViewWidth; }

}  // namespace blindspot
