/*
 * Builds the object tree from the inside out: the player and the interfaces first, as parts of the
 * game room, then the rooms, then the root that takes them. Every builder is given the same state,
 * so the whole tree works on one `g`.
 */
#include "composition/game_tree.h"

#include "game/game_room_tree.h"
#include "level_select/level_selection_room_tree.h"
#include "player/player_tree.h"
#include "shell/room_trees.h"
#include "ui/ui_trees.h"

namespace blindspot {

std::unique_ptr<engine::Node> build_game_tree(GlobalVariableScope& g) {
    GameRoomParts game_room{
        .player = build_player(g),
        .game_interface = build_game_interface(g, build_touch_controls(g)),
        .level_accomplish_interface = build_level_accomplish_interface(g),
        .level_failed_interface = build_level_failed_interface(g),
    };
    // Braced initialisers run in the order written, so the rooms are built from splash to game.
    return build_root_node(g, {
                                  .splash = build_splash_room(g),
                                  .start = build_start_room(g),
                                  .lobby = build_lobby_room(g),
                                  .level_selection = build_level_selection_room(g),
                                  .game = build_game_room(g, std::move(game_room)),
                              });
}

}  // namespace blindspot
