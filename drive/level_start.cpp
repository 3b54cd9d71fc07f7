/*
 * Starts a level by finding the room on show and asking the state to swap it for the game room.
 */
#include "drive/level_start.h"

namespace blindspot {

void request_level(BlindspotGame& game, int level) {
    GlobalVariableScope& g = game.state();
    const auto& rooms = g.rooms();
    // Splash stands in when no room is visible; when several are, the last in the list wins.
    engine::Node* shown = rooms.Splash_room;
    for (engine::Node* room : {rooms.Splash_room, rooms.Start_room, rooms.Lobby_room, rooms.LevelSelection_room,
                               rooms.Game_room}) {
        if (room->self_visible()) shown = room;
    }
    g.LSSLevel = level;
    g.request_room_swap(shown, rooms.Game_room);
}

}  // namespace blindspot
