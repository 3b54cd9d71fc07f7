/*
 * Wires storage, engine, game state and object tree into one running game. The constructor builds
 * the tree while it still stands alone, gives the state pointers to the rooms and a callback that
 * builds the level, and hands the tree to the engine last. A separate static lookup finds the
 * folder of art and sounds.
 */
#include "composition/blindspot_game.h"

#include <cstdlib>

#include "composition/game_tree.h"
#include "state/level_initializer.h"

namespace blindspot {

BlindspotGame::BlindspotGame(std::filesystem::path data_dir, std::unique_ptr<engine::AudioBackend> audio, int data_folder)
    : storage_(std::move(data_dir), data_folder), engine_(std::move(audio)), state_(storage_) {
    std::unique_ptr<engine::Node> root = build_game_tree(state_);
    // These pointers outlast the move of `root` below: it passes on ownership and leaves the nodes
    // where they are.
    GlobalVariableScope::Rooms rooms;
    rooms.Splash_room = &root->get("Splash_room");
    rooms.Start_room = &root->get("Start_room");
    rooms.Lobby_room = &root->get("Lobby_room");
    rooms.LevelSelection_room = &root->get("LevelSelection_room");
    rooms.Game_room = &root->get("Game_room");
    rooms.Player = &root->get("Game_room/Player");
    auto* level_build = dynamic_cast<LevelInitializer*>(rooms.Game_room->behaviour());
    // If the room's behaviour is no LevelInitializer, the cast gives null and the callback does
    // nothing.
    state_.bind(rooms, [level_build] {
        if (level_build) level_build->level_initialize();
    });
    engine_.add_frame_start([this](double delta) { state_.update(delta); });
    engine_.set_camera(&root->get("view_game"));
    engine_.set_root(std::move(root));
}

std::filesystem::path BlindspotGame::assets_directory() {
    // A variable set to an empty text counts as unset.
    if (const char* dir = std::getenv("BLINDSPOT_ASSETS"); dir && *dir) return dir;
    // Beside the program, or where an install puts them under its prefix, from wherever
    // it is started; else the source tree it was built from.
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path folder = program.parent_path();
        // A program at /opt/bin/game tries /opt/bin/assets, then /opt/share/blindspot/assets; a
        // folder without `images` in it is passed over.
        for (const std::filesystem::path& dir : {folder / "assets", folder.parent_path() / "share" / "blindspot" / "assets"}) {
            if (std::filesystem::is_directory(dir / "images", ec)) return dir;
        }
    }
    return BLINDSPOT_SOURCE_ASSETS;
}

}  // namespace blindspot
