/*
 * Puts the node it is attached to on the HUD's draw layer.
 */
#include "ui/game_interface.h"

namespace blindspot {

void game_interface::set_up() { node().set_draw_layer(kGameInterfaceDrawLayer); }

}  // namespace blindspot
