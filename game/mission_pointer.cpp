/*
 * Sets the pointer sprite's visibility and frame from the shared game state on each update; set_up
 * must have found the sprite first.
 */
#include "game/mission_pointer.h"

namespace blindspot {

void mission_pointer::set_up() { PointerImage = &node().get<engine::Sprite>("Pointer"); }

void mission_pointer::update(double /*delta*/) {
    if (g.PlayerGameStatus != GlobalVariableScope::PlayerGameStatusProceeding) {
        PointerImage->set_visible(false);
        return;
    }
    PointerImage->set_visible(true);
    PointerImage->set_frame(g.PlayerHaveInfo ? 1 : 0);
}

}  // namespace blindspot
