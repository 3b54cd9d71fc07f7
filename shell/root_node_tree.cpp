/*
 * Assembles the top of the node tree: it takes ownership of the five finished rooms, adds the
 * overlay, camera and sound players beside them, and hands the root to the caller. The node names
 * form a contract with root_node::set_up, which finds its nodes by these paths.
 */
#include "engine/audio_player.h"
#include "engine/camera.h"
#include "engine/sprite.h"
#include "shell/room_trees.h"
#include "shell/root_node.h"
#include "state/swap_animation.h"

namespace blindspot {

std::unique_ptr<engine::Node> build_root_node(GlobalVariableScope& g, RootRooms rooms) {
    auto root = std::make_unique<engine::Node>("Root_Node");
    // Attached while the root has no children yet, so its set_up must not run until the tree is
    // complete.
    root->attach_behaviour<root_node>(g);

    root->add(std::move(rooms.splash));
    root->add(std::move(rooms.start));
    root->add(std::move(rooms.lobby));
    root->add(std::move(rooms.level_selection));
    root->add(std::move(rooms.game));

    // After the rooms, so that it follows the camera as the rooms left it this frame.
    auto& overlay = root->make<engine::Node>("Swap_animation");
    overlay.attach_behaviour<swap_animation>(g);
    overlay.set_visible(false);
    auto& door_left = overlay.make<engine::Node>("DoorLeft");
    door_left.set_position({-swap_animation::kOpenOffset, 0.0f});
    // The picture is 660 wide and shifted by 330, so its inner edge lies on the door node's
    // origin. With both door nodes at x 0 the pictures meet in the middle and cover -660 to 660.
    door_left.make<engine::Sprite>("Image", "DoorLeft.png", engine::Vec2{660.0f, 560.0f}).set_position({-330.0f, 0.0f});
    auto& door_right = overlay.make<engine::Node>("DoorRight");
    door_right.set_position({swap_animation::kOpenOffset, 0.0f});
    door_right.make<engine::Sprite>("Image", "DoorRight.png", engine::Vec2{660.0f, 560.0f}).set_position({330.0f, 0.0f});

    root->make<engine::Camera>("view_game");

    auto& music = root->make<engine::Node>("GameMusic");
    for (const char* track : {"BeginningMusic", "LobbyMusic", "LevelSelectionMusic", "GameMusics"}) {
        // The node name doubles as the file name: LobbyMusic plays LobbyMusic.ogg.
        music.make<engine::AudioPlayer>(track, std::string(track) + ".ogg");
    }
    root->make<engine::AudioPlayer>("ClickSound", "ClickSound.ogg");
    return root;
}

}  // namespace blindspot
