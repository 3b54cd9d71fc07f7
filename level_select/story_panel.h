#pragma once

#include "engine/sprite.h"
#include "state/game_behaviour.h"

namespace blindspot {

// Shows the story page that is due, and hides the panel when none is.
//
// StoryHint's frame names the page (0 opening, 1 closing) and draws its backdrop; the
// page's words are labels below it, and only the label of the current frame is shown.
class story_interface : public GameBehaviour {
public:
    static constexpr std::string_view kName = "story_interface";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;

    void set_up() override;
    void update(double delta) override;

private:
    void show_page(int frame);

    engine::Sprite* hint_ = nullptr;
    engine::Node* pages_[2] = {};
};

// Closes the story panel; the page was marked as shown when it opened.
class story_button : public GameBehaviour {
public:
    static constexpr std::string_view kName = "story_button";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;

    void update(double delta) override;
    void on_press() override;
    void on_release() override { set_look(0); }
};

}  // namespace blindspot
