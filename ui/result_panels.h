#pragma once

#include <string>
#include <vector>

#include "state/game_behaviour.h"

namespace engine {
class AudioPlayer;
class Label;
}

namespace blindspot {

// The accomplished panel: this run's stars and time, and the progress count.
class completed_level_accomplish_interface : public GameBehaviour {
public:
    static constexpr std::string_view kName = "completed_level_accomplish_interface";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;
    void set_up() override;
    void update(double delta) override;
    // Opening steps, each time the panel is shown.
    void on_visibility_changed(bool visible) override;

private:
    void count_progress();
    void show_fitting_sub_panel();

    engine::Node* NormalAccomplish = nullptr;
    engine::Node* LastAccomplish = nullptr;
    engine::Node* FirstStar = nullptr;
    engine::Node* SecondStar = nullptr;
    engine::Node* ThirdStar = nullptr;
    engine::AudioPlayer* CompletedSound = nullptr;
};

// The failed panel. It opens in the frame the level fails, as a low band that comes in
// over kComeInTime on the side of the view away from the agent, so the caught agent and the
// light that caught it (capture_highlight) stay in sight, and it names that light's kind.
class level_failed_interface : public GameBehaviour {
public:
    static constexpr std::string_view kName = "level_failed_interface";
    std::string_view name() const override { return kName; }

    static constexpr double kComeInTime = 0.6;
    // The band's centre, above or below the middle of the view, and how far it slides in.
    static constexpr float kBandOffset = 160.0f;
    static constexpr float kSlide = 40.0f;

    using GameBehaviour::GameBehaviour;
    void set_up() override;
    void update(double delta) override;
    void on_visibility_changed(bool visible) override;

    // Since the panel opened, up to kComeInTime.
    double OpenTime = 0.0;
    // True when the band stands in the upper half of the view.
    bool BandAtTop = false;

private:
    void place_band();

    struct Part {
        engine::Node* node;
        Vec2 offset;  // from the band's centre
    };
    std::vector<Part> parts_;
    engine::AudioPlayer* FailedSound = nullptr;
    engine::Label* Reason = nullptr;
};

// The failed panel's words for the light that caught the agent (a LightClass, or -1).
std::string caught_reason_text(int light_class);

}  // namespace blindspot
