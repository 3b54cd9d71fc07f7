#pragma once

#include "engine/node.h"
#include "engine/touch_button.h"
#include "state/game_behaviour.h"

namespace blindspot {

// Scrolls the privacy notice while a finger is held and takes the answer at its end:
// holding the lower left accepts, holding the lower right quits. Only a press that began
// with the answers fully shown answers: a finger that scrolled there holds still until it
// is lifted, so no answer is ever given unseen. Let go with the answers partly shown, the
// notice glides on to its end, so they are never left cut by the screen's edge.
//
// The slide area lies inside GamePrivacy and is tall enough to cover the whole view at
// every scroll position. Inside the panel it stops with the panel the moment consent is
// given, so a finger that slides on into the quit zone afterwards cannot quit a game the
// player has just agreed to play.
class slide_button : public GameBehaviour {
public:
    static constexpr std::string_view kName = "slide_button";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;

    static constexpr float kEndY = -2430.0f;
    static constexpr float kStartLimitY = 2430.0f;
    static constexpr double kFastStep = 1080.0;
    static constexpr double kSlowStep = 540.0;
    // Half the view height from the centre, beyond which the notice scrolls fast.
    static constexpr float kFastBand = 135.0f;
    static constexpr float kAnswerTop = 70.0f;
    static constexpr float kAnswerBottom = 270.0f;
    // The slide area spans the view at every panel position from -2430 to 2430.
    static constexpr Vec2 kAreaSize{1200.0f, 540.0f + 2.0f * 2430.0f};
    // Above this panel y the answers lie below the screen's edge.
    static constexpr float kAnswersShowY = -2250.0f;

    void set_up() override;
    void update(double delta) override;
    void on_press() override;
    void on_release() override;

    bool FingerPressed = false;
    // The press began with the notice at its end.
    bool PressedAtEnd = false;

private:
    void glide_to_the_answers(double delta);

    engine::TouchButton* area_ = nullptr;
    engine::Node* panel_ = nullptr;
};

}  // namespace blindspot
