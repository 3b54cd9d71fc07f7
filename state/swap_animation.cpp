/*
 * Slides the two doors from the room-change clock and keeps the overlay on the view.
 */
#include "state/swap_animation.h"

#include <cmath>

namespace blindspot {

void swap_animation::set_up() {
    DoorLeft = &node().get("DoorLeft");
    DoorRight = &node().get("DoorRight");
    view_game = &at("view_game");
    node().set_draw_layer(100);
}

void swap_animation::update(double) {
    // At 0.25 the doors meet at 0; at 0.125 they stand 330 out, at 0 or 0.5 660.
    const float offset = float(std::abs(g.RoomSwapTime - 0.25) / 0.25) * kOpenOffset;
    DoorLeft->set_position({-offset, DoorLeft->position().y});
    DoorRight->set_position({offset, DoorRight->position().y});
    node().set_position(view_game->world_position());
}

}  // namespace blindspot
