#pragma once

#include <optional>

#include "state/game_behaviour.h"
#include "state/input_prompt.h"

namespace engine {
class Label;
}

namespace blindspot {

// Keeps a label's words to the input in use: the keys after a key, the gamepad's buttons
// after one of them, the touches after a touch or a click.
class prompt_label : public GameBehaviour {
public:
    static constexpr std::string_view kName = "prompt_label";
    std::string_view name() const override { return kName; }

    prompt_label(GlobalVariableScope& state, InputPrompt prompt) : GameBehaviour(state), prompt_(prompt) {}

    void set_up() override;
    void update(double delta) override;

private:
    InputPrompt prompt_;
    engine::Label* label_ = nullptr;
    std::optional<engine::InputKind> written_for_;
};

}  // namespace blindspot
