/*
 * Runs the map room around CPosition, the centre of the view. Set-up restores the centre from the
 * saved selection; each update opens a story page if one is due, then moves the placed nodes to
 * the centre plus their offsets.
 */
#include "level_select/level_selection_room.h"

#include "state/usable_values.h"

namespace blindspot {

void level_selection_room::set_up() {
    disable_and_hide_node(node().get("DetailInterface"));
    disable_and_hide_node(node().get("LevelInterface"));
    // StoryInterface hides itself in its first update when no page is due.
    story_ = &node().get("StoryInterface");
    g.LSStatus = GlobalVariableScope::LSMain;
    g.CPosition = usable_map_centre(g.GameLSSelection);

    // Offsets from the view centre; an empty one puts the node right on it.
    placed_ = {
        {&node().get("DetailButton"), {540.0f, -110.0f}},
        {&node().get("BackButton"), {540.0f, -210.0f}},
        {&node().get("UpButton"), {0.0f, -210.0f}},
        {&node().get("DownButton"), {0.0f, 210.0f}},
        {&node().get("LeftButton"), {-540.0f, 0.0f}},
        {&node().get("RightButton"), {540.0f, 0.0f}},
        {&node().get("DetailInterface"), {}},
        {&node().get("LevelInterface"), {}},
        {story_, {}},
        {&at("view_game"), {}},
    };
}

void level_selection_room::on_visibility_changed(bool visible) {
    // The room always opens on the map, whatever panel was open when it was left.
    if (!visible) return;
    g.LSSLevel = 0;
    g.LSStatus = GlobalVariableScope::LSMain;
}

// The flag is set before the save, so the save can include it and the next update does not open
// the page again.
void level_selection_room::open_story(std::int64_t page, bool& shown_flag) {
    g.LSSShowIndex = page;
    shown_flag = true;
    g.LSStatus = GlobalVariableScope::LSStory;
    enable_and_show_node(*story_);
    g.SaveLevel();
}

void level_selection_room::update(double) {
    if (!g.GameStartHintShown && g.GameProgress == 0) {
        open_story(1, g.GameStartHintShown);
    } else if (!g.GameEndHintShown && g.GameProgress == kLevelCount) {
        open_story(2, g.GameEndHintShown);
    }
    // With the centre at (400, 300), the detail button goes to (940, 190).
    for (const Placed& p : placed_) p.node->set_position(g.CPosition + p.offset);
}

}  // namespace blindspot
