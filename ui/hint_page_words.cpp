/*
 * Keeps the hint panel's title and words in step with the picture shown. The sprite's frame serves
 * as the page number: update reads it together with the current input kind, looks the texts up in
 * a constant table and rewrites both labels when either value has changed. Showing the panel runs
 * the same update. set_up has to come first, since update works through the node pointers fetched
 * there.
 */
#include "ui/hint_page_words.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/label.h"
#include "engine/sprite.h"

namespace blindspot {

namespace {

// Entry n belongs to frame n of the HintContent sprite, so the order and number here must match
// the picture sheet's. Where the text depends on the input, the three versions stand in the order
// touch, keys, gamepad.
const std::array<hint_page_words::Page, 12> kPages{{
    {{"Steer with the joystick", "Steer with the keys", "Steer with the left stick"},
     {"Drag the left stick: the agent walks that way.", "Hold the arrows or WASD: the agent walks that way.",
      "Push the left stick or the d-pad: the agent walks that way."}},
    {same_for_all("Dash"),
     {"Push the stick to its outer ring to dash 4× faster.\nDashing uses the dash bar.",
      "Hold Shift while you steer to dash 4× faster.\nDashing uses the dash bar.",
      "Hold the right trigger or shoulder while you steer to dash 4× faster.\nDashing uses the dash bar."}},
    {same_for_all("Red lights"), same_for_all("Lights move. Stay out of the red, or you are seen.")},
    {same_for_all("Stealth"),
     {"The eye button hides you from every light,\nbut you cannot move and the stealth bar drains.",
      "Space (or E) hides you from every light,\nbut you cannot move and the stealth bar drains.",
      "X hides you from every light,\nbut you cannot move and the stealth bar drains."}},
    {same_for_all("Take the information"), same_for_all("Stand 3 s on the green point.\nThe arrow shows the way.")},
    {same_for_all("Leave"), same_for_all("Then stand 3 s on the gold exit.")},
    {same_for_all("Interaction lights"),
     {"Dark until you step in: then they alert, and soon flash red.\n"
      "Be out before the flash, or hide with the eye button.",
      "Dark until you step in: then they alert, and soon flash red.\n"
      "Be out before the flash, or hide with Space.",
      "Dark until you step in: then they alert, and soon flash red.\n"
      "Be out before the flash, or hide with X."}},
    {same_for_all("Lying bars"),
     same_for_all("Interaction lights also lie in the openings between rows.\n"
                  "Cross without stopping, and be out before the flash.")},
    {same_for_all("Upright bars"),
     same_for_all("Interaction lights also stand in the openings between columns.\n"
                  "Cross without stopping, and be out before the flash.")},
    {same_for_all("Four-beam lights"),
     same_for_all("Four beams sweep round their pillar at a steady pace.\n"
                  "Wait beside it, then walk on behind a beam.")},
    {same_for_all("One-beam lights"),
     same_for_all("A single beam holds, turns half round and holds again.\n"
                  "Pass on the side it points away from.")},
    {same_for_all("Static lights"),
     same_for_all("Static lights never move and never rest.\nFind the way round them.")},
}};

}  // namespace

const hint_page_words::Page& hint_page_words::page(int index) {
    // An index outside the table gives the nearest end: with 12 pages, -1 gives page 0 and 12
    // gives page 11.
    return kPages[static_cast<std::size_t>(std::clamp(index, 0, page_count() - 1))];
}

int hint_page_words::page_count() { return static_cast<int>(kPages.size()); }

void hint_page_words::set_up() {
    // These names must match the ones build_hint_interface gives the panel's children.
    content_ = &node().get<engine::Sprite>("HintContent");
    title_ = &node().get<engine::Label>("PageTitle");
    words_ = &node().get<engine::Label>("PageWords");
}

void hint_page_words::on_visibility_changed(bool visible) {
    if (visible) update(0.0);
}

void hint_page_words::update(double) {
    const int shown = content_->frame();
    // Read on each update, so that the words follow when the player changes input while a page is
    // open.
    const engine::InputKind kind = engine().touch().input_kind();
    // Fitting a text measures it: only a change rewrites the words.
    if (written_page_ == shown && written_for_ == kind) return;
    title_->set_text(std::string(page(shown).title.for_input(kind)));
    words_->set_text(std::string(page(shown).words.for_input(kind)));
    // Both records start empty, and an empty optional equals no value, so the first update writes
    // even page 0.
    written_page_ = shown;
    written_for_ = kind;
}

}  // namespace blindspot
