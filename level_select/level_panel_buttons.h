#pragma once

#include "state/game_behaviour.h"

namespace blindspot {

// Starts the chosen level. It keeps its pressed look after the release.
class level_start_button : public GameBehaviour {
public:
    static constexpr std::string_view kName = "level_start_button";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;

    void update(double delta) override;
    void on_press() override;
    void on_release() override { set_look(1); }
};

// Closes the level panel. Its plate has four frames: resting and pressed for a level not
// yet won (0, 1), and for a won one (2, 3).
class level_back_button : public GameBehaviour {
public:
    static constexpr std::string_view kName = "level_back_button";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;

    void update(double delta) override;
    void on_press() override;
    void on_release() override { set_look(resting_frame_); }

private:
    // The press clears LSSLevel, so it remembers which variant the release returns to.
    int resting_frame_ = 0;
};

}  // namespace blindspot
