#pragma once

#include <optional>

#include "engine/touch_input.h"
#include "state/game_behaviour.h"
#include "state/input_prompt.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace blindspot {

// The words of the hint panel's pages, above and below each page's picture, for the page
// shown and the input in use.
class hint_page_words : public GameBehaviour {
public:
    static constexpr std::string_view kName = "hint_page_words";
    std::string_view name() const override { return kName; }

    struct Page {
        InputPrompt title;
        InputPrompt words;
    };
    // The six pages of level 1, then one for each kind of light a level brings in.
    static const Page& page(int index);
    static int page_count();

    using GameBehaviour::GameBehaviour;
    void set_up() override;
    void update(double delta) override;
    // The page is chosen just before the panel is shown: its words come with it.
    void on_visibility_changed(bool visible) override;

private:
    engine::Sprite* content_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* words_ = nullptr;
    std::optional<int> written_page_;
    std::optional<engine::InputKind> written_for_;
};

}  // namespace blindspot
