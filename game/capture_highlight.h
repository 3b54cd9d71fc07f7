#pragma once

#include <string>

#include "game/detect_light.h"
#include "state/game_behaviour.h"

namespace engine {
class Sprite;
}

namespace blindspot {

class game_room;

// The moment of capture, made visible: from the frame in which a light catches the agent
// until the next level build, that light wears a pulsing outline of its own shape and the
// agent a mark, drawn above the maze; an interaction light is shown lit, in its flash. It
// only reads the game and sets how things look; nothing it does changes the play.
class capture_highlight : public GameBehaviour {
public:
    static constexpr std::string_view kName = "capture_highlight";
    std::string_view name() const override { return kName; }

    // Kept below the HUD and the result panels, above the walls and the mission pointer.
    static constexpr int kDrawLayer = 9;
    static constexpr double kPulsePeriod = 0.5;

    using GameBehaviour::GameBehaviour;

    void set_up() override;
    void update(double delta) override;

    // The index in DetectLightArray of the light that caught the agent, or -1.
    int CaughtLight = -1;
    // Its LightClass, or -1.
    int CaughtLightClass = -1;

private:
    void catch_first_light();
    void add_outline_of(const DetectLight& light);
    void follow_caught_light();
    void show_nothing();

    game_room* room_ = nullptr;
    engine::Node* player_ = nullptr;
    engine::Sprite* mark_ = nullptr;
    // The caught light's picture, and its outline, made when the light is caught.
    engine::Sprite* picture_ = nullptr;
    engine::Sprite* outline_ = nullptr;
    double time_ = 0.0;
};

// The words for a kind of light, as the failed panel names it: "A static light" and so on.
std::string light_kind_phrase(int light_class);

// The outline texture that traces a light's picture.
std::string caught_outline_texture(const std::string& light_texture);

}  // namespace blindspot
