#pragma once

#include "state/game_behaviour.h"

namespace engine {
class AudioPlayer;
}

namespace blindspot {

// Decides the first room, and every frame applies the sound settings, plays the music of
// the room shown, clears the panels of hidden rooms, places the camera in the menus and
// records the pointer.
class root_node : public GameBehaviour {
public:
    static constexpr std::string_view kName = "root_node";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;

    void set_up() override;
    void update(double delta) override;

private:
    void centre_map_on_next_level();

    engine::Node* Splash_room = nullptr;
    engine::Node* Start_room = nullptr;
    engine::Node* Lobby_room = nullptr;
    engine::Node* LevelSelection_room = nullptr;
    engine::Node* Game_room = nullptr;
    engine::Node* view_game = nullptr;
    engine::AudioPlayer* BeginningMusic = nullptr;
    engine::AudioPlayer* LobbyMusic = nullptr;
    engine::AudioPlayer* LevelSelectionMusic = nullptr;
    engine::AudioPlayer* GameMusics = nullptr;
    engine::AudioPlayer* ClickSound = nullptr;
    engine::Node* GamePrivacy = nullptr;
    engine::Node* DetailInterface = nullptr;
    engine::Node* LevelInterface = nullptr;
    engine::Node* PauseInterface = nullptr;
    engine::Node* MapInterface = nullptr;
    engine::Node* HintInterface = nullptr;
    engine::Node* LevelAccomplishInterface = nullptr;
    engine::Node* LevelFailedInterface = nullptr;
};

}  // namespace blindspot
