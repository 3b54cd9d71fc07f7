#include "game/game_room_tree.h"

#include "engine/audio_player.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "game/capture_highlight.h"
#include "game/game_room.h"
#include "game/mission_pointer.h"

namespace blindspot {

// Game_room: the agent, the HUD with its panels, both result panels, the mission pointer
// and the objectives' sounds. The level container is made by game_room at each build.
std::unique_ptr<engine::Node> build_game_room(GlobalVariableScope& g, GameRoomParts parts) {
    auto room = std::make_unique<engine::Node>("Game_room");
    room->set_visible(false);
    room->attach_behaviour<game_room>(g);

    room->add(std::move(parts.player));
    room->add(std::move(parts.game_interface));
    room->add(std::move(parts.level_accomplish_interface));
    room->add(std::move(parts.level_failed_interface));

    auto& pointer = room->make<engine::Node>("MissionPointer");
    pointer.attach_behaviour<mission_pointer>(g);
    // Points along +x: frame 0 the way to the info point, frame 1 to the exit.
    pointer.make<engine::Sprite>("Pointer", "Pointer.png", engine::Vec2{80.0f, 40.0f}, 2);

    room->make<engine::Node>("CaptureHighlight").attach_behaviour<capture_highlight>(g);

    room->make<engine::AudioPlayer>("AcquireInfoSound", "AcquireInfoSound.ogg");
    room->make<engine::AudioPlayer>("SafeSound", "SafeSound.ogg");
    return room;
}

}  // namespace blindspot
