#pragma once

#include <vector>

#include "engine/geometry.h"
#include "state/game_behaviour.h"

namespace engine {
class Sprite;
class TouchButton;
}  // namespace engine

namespace blindspot {

class game_room;

// An axis-aligned box in world units, by its centre and half size.
struct Footprint {
    engine::Vec2 centre;
    engine::Vec2 half;
};

bool footprints_overlap(const Footprint& a, const Footprint& b);

// The rule of the fading controls: faint while something that matters lies beneath the
// control and no finger holds it, full otherwise; the change takes kFadeTime.
class control_fade_rule {
public:
    static constexpr float kFaint = 0.18f;
    static constexpr double kFadeTime = 0.25;

    static float target(bool covered, bool held) { return covered && !held ? kFaint : 1.0f; }
    // The opacity after `delta` seconds of moving from `current` towards the target.
    static float step(float current, bool covered, bool held, double delta);
};

// Fades the joystick and the stealth button to a faint outline while the agent, the info
// point, the shown exit or a light lies beneath one of them, so the controls never hide what
// the player must see; a held control stays whole unless the agent is beneath it. While
// keys or a gamepad play, both stay faint. Their touch areas stay as they are; only the
// pictures fade.
class control_fade : public GameBehaviour {
public:
    static constexpr std::string_view kName = "control_fade";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;

    void set_up() override;
    void update(double delta) override;

private:
    struct Control {
        engine::TouchButton* button;
        std::vector<engine::Sprite*> pictures;
        engine::Sprite* outline;
        float half_size;
        float opacity;
    };
    // The half size of a light's picture, fixed when the level is built, and the light's
    // area it was taken from: compared with the room's records, never followed. A light
    // that stays where it was built keeps its footprint too; a moving one's is read afresh.
    struct LightFootprint {
        const engine::Node* area;
        float half;
        bool moves;
        Footprint kept;
    };
    void add_control(const char* name, float art_size);
    void cache_lights();
    // Adds the lights' footprints from the room's records, the sizes from the cache; false,
    // having added nothing, when the cache was taken from other lights (another level's).
    // Positions are read afresh, so nothing of a freed level is ever touched.
    bool gather_lights();
    // Filled afresh each frame into a kept buffer: no allocation once the level has run a frame.
    const std::vector<Footprint>& what_matters();

    std::vector<Control> controls_;
    game_room* room_ = nullptr;
    engine::Node* player_ = nullptr;
    const engine::Node* cached_level_ = nullptr;
    std::vector<LightFootprint> lights_;
    std::vector<Footprint> things_;
};

}  // namespace blindspot
