#pragma once

#include "state/game_behaviour.h"

namespace engine {
class AudioPlayer;
}

namespace blindspot {

// The accomplished panel: this run's stars and time, and the progress count.
class completed_level_accomplish_interface : public GameBehaviour {
public:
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

class level_failed_interface : public GameBehaviour {
public:
    using GameBehaviour::GameBehaviour;
    void set_up() override;
    void update(double delta) override;
    void on_visibility_changed(bool visible) override;

private:
    engine::AudioPlayer* FailedSound = nullptr;
};

}  // namespace blindspot
