/*
 * Builds the level map room as a tree of nodes and hands it to the caller: the map picture,
 * summary, level buttons, arrows and corner buttons, then the three panels. The helpers make a
 * node, place it and attach the behaviour that will run it. Behaviours find their nodes by the
 * names given here, so a renamed node breaks its lookup. Panel contents are placed relative to
 * their panel; the arrows, corner buttons and panels get no position here, because
 * level_selection_room sets it in each update.
 */
#include "level_select/level_selection_room_tree.h"

#include <numbers>
#include <string>

#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/touch_button.h"
#include "level_select/back_button.h"
#include "level_select/button_level.h"
#include "level_select/detail_buttons.h"
#include "level_select/level_panel_buttons.h"
#include "level_select/level_panel_labels.h"
#include "level_select/level_selection_room.h"
#include "level_select/scroll_buttons.h"
#include "level_select/story_panel.h"
#include "level_select/summary_labels.h"
#include "shell/menu_widgets.h"
#include "state/prompt_label.h"

namespace blindspot {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kCornerButtonSize = 90.0f;
constexpr Vec2 kPanelCloseButton{395.0f, -180.0f};
// A panel's heading, between its left rim and the close button.
constexpr Vec2 kHeadingBox{680.0f, 60.0f};
constexpr float kRowHeight = 56.0f;
// The level panel's times end at this x, right-aligned, and may take this much room.
constexpr float kTimeRight = 360.0f;
// With the right end at 360, the times take x 140 to 360.
constexpr float kTimeWidth = 220.0f;
constexpr float kRowGap = 20.0f;

// The how-to-play page: the aim and the stars, then the controls of the input in use.
const std::string kDetailAim =
    "Take the information: stand on the info point for three seconds.\n"
    "Then stand on the exit, shown once you hold it, three seconds more.\n"
    "A red light that catches you ends the level.\n"
    "\n"
    "Stars: three at or under the first time on the level's panel,\n"
    "two at or under its second time, else one.\n"
    "\n";
// This and the two texts below copy kDetailAim while the program starts. Within one source file
// such constants are initialised from top to bottom, so kDetailAim has to stay above them.
const std::string kDetailTouch = kDetailAim +
                                 "Joystick: drag the knob to walk.\n"
                                 "Dash ring: drag the knob into the outer ring to dash, four times as fast.\n"
                                 "Stealth button: in full stealth no light sees you, but you cannot move.\n"
                                 "Dash and stealth each draw on their own energy bar.\n"
                                 "Pause: halts the level, to resume, restart or leave it.";
const std::string kDetailKeys = kDetailAim +
                                "Arrows or WASD: walk.\n"
                                "Hold Shift while walking to dash, four times as fast.\n"
                                "Space or E: stealth; in full stealth no light sees you, but you cannot move.\n"
                                "Dash and stealth each draw on their own energy bar.\n"
                                "Esc or P: pause, to resume, restart or leave the level.";
const std::string kDetailPad = kDetailAim +
                               "Left stick or d-pad: walk.\n"
                               "Hold the right trigger or shoulder while walking to dash, four times as fast.\n"
                               "X: stealth; in full stealth no light sees you, but you cannot move.\n"
                               "Dash and stealth each draw on their own energy bar.\n"
                               "Start: pause, to resume, restart or leave the level.";

constexpr const char* kOpeningHeading = "The facility";
constexpr const char* kOpeningStory =
    "Nobody goes in there. Nobody is meant to know it exists.\n"
    "Behind its walls lies the information that must come out,\n"
    "guarded by red lights that sweep every corridor.\n"
    "\n"
    "You carry no weapon: only patience, a short burst of speed,\n"
    "and a few seconds in which no light can see you.\n"
    "Get in, take what they hide, and leave unseen.";

constexpr const char* kClosingHeading = "Out of the blind spot";
// The story gives the number of levels in words, so a change of kLevelCount does not reach it.
constexpr const char* kClosingStory =
    "The last door slides shut behind you.\n"
    "Thirty rooms crossed, and not one light saw who passed.\n"
    "\n"
    "By morning the information will be where it belongs, in the open.\n"
    "Nobody will ever know who carried it out.\n"
    "That was always the plan.";

// Three rows of ten along a winding path: left to right, back right to left, and left to
// right again, so the numbers read in order.
Vec2 level_button_position(int level) {
    // Counting from 0 keeps level 10 in the first row: 9 / 10 is 0, while level 11 gives 10 / 10 =
    // 1.
    const int row = (level - 1) / 10;
    const int column = (level - 1) % 10;
    // Odd rows run backwards so that the path turns straight down at its ends. Level 10 is at
    // (3750, 630); level 11 has column 0, so along is 9 and it lands at (3750, 1230), right below.
    const int along = row % 2 == 0 ? column : 9 - column;
    return {150.0f + 400.0f * static_cast<float>(along), 630.0f + 600.0f * static_cast<float>(row)};
}

// The children's names Button, Locked, FirstStar, SecondStar and ThirdStar are the ones
// level_button looks up in its set-up, so both places must change together.
void add_level_button(engine::Node& room, GlobalVariableScope& g, int level) {
    auto& button = room.make<engine::TouchButton>("Button_level" + std::to_string(level), Vec2{110.0f, 110.0f});
    button.set_position(level_button_position(level));
    button.set_draw_layer(1);
    button.add_look(button.make<engine::Sprite>("BaseButton", "LevelButton.png", Vec2{110.0f, 110.0f}, 2));
    // Inside the round node.
    button.make<engine::Label>("Button", std::to_string(level), 44.0f).fit_into({80.0f, 56.0f});
    button.make<engine::Sprite>("Locked", "Lock.png", Vec2{70.0f, 70.0f});
    const char* star_names[] = {"FirstStar", "SecondStar", "ThirdStar"};
    for (int i = 0; i < 3; ++i) {
        auto& star = button.make<engine::Sprite>(star_names[i], "Star.png", Vec2{36.0f, 36.0f});
        // The stars sit at x -40, 0 and 40. As y grows downwards, the middle one hangs 6 lower,
        // which bends the row along the round button.
        star.set_position({-40.0f + 40.0f * static_cast<float>(i), i == 1 ? 78.0f : 72.0f});
    }
    // The level is passed counting from 1; make_button_level throws std::out_of_range for anything
    // outside 1 to kLevelCount.
    button.set_behaviour(make_button_level(level, g));
}

// The behaviour type decides which way the arrow scrolls; the four arrows differ otherwise only in
// their names and rotation.
template <class Behaviour>
void add_scroll_button(engine::Node& room, GlobalVariableScope& g, const char* name, const char* arrow, float rotation) {
    auto& button = room.make<engine::TouchButton>(name, Vec2{90.0f, 90.0f});
    button.set_draw_layer(3);
    auto& sprite = button.make<engine::Sprite>(arrow, "Arrow.png", Vec2{90.0f, 90.0f}, 2);
    // The one arrow picture points right when unrotated. With y downwards a positive angle turns
    // clockwise, so -pi/2 points it up and pi/2 down.
    sprite.set_rotation(rotation);
    button.add_look(sprite);
    button.attach_behaviour<Behaviour>(g);
}

// Fixed on the map, beside level 1, where a fresh map opens.
void add_summary(engine::Node& room, GlobalVariableScope& g) {
    struct Row {
        const char* caption;
        const char* name;
    };
    // The second text is the node name of the value, by which the behaviours are attached below;
    // its caption takes the same name with "Caption" added, so the two stay distinct.
    const Row rows[] = {{"Levels", "LevelProgress"}, {"Stars", "TotalStar"}, {"Time", "TotalTime"}};
    for (int i = 0; i < 3; ++i) {
        // The rows lie at y 400, 442 and 484, and their boxes are 40 high, which leaves 2 between
        // them. Across, a caption runs from -430 to -300 and its value from -280 to 70.
        const float y = 400.0f + 42.0f * static_cast<float>(i);
        add_text(room, std::string(rows[i].name) + "Caption", rows[i].caption, 30.0f, {-430.0f, y}, {130.0f, 40.0f},
                 engine::TextAlign::left)
            .set_draw_layer(1);
        // Up to the road of level buttons, which starts at x 95.
        add_text(room, rows[i].name, "", 30.0f, {-280.0f, y}, {350.0f, 40.0f}, engine::TextAlign::left)
            .set_draw_layer(1);
    }
    // Attached after the loop, since each value needs a behaviour of its own type and a table row
    // cannot hold a type.
    room.get("LevelProgress").attach_behaviour<level_progress>(g);
    room.get("TotalStar").attach_behaviour<total_star>(g);
    room.get("TotalTime").attach_behaviour<total_time>(g);
}

// Three stars are centred at x -370, -322 and -274. The last one ends at -252, clear of the
// caption at -200. The row of two starts at the same x, so the captions of both rows line up.
void add_star_row(engine::Node& panel, const char* name, int stars, float y) {
    for (int i = 0; i < stars; ++i) {
        auto& star = panel.make<engine::Sprite>(std::string(name) + std::to_string(i + 1), "Star.png", Vec2{44.0f, 44.0f});
        star.set_position({-370.0f + 48.0f * static_cast<float>(i), y});
    }
}

// After the stars of a star row.
constexpr float kStarRowCaptionX = -200.0f;

// A row of the level panel: its caption from `caption_x` and its time, right-aligned at the
// panel's right, each in its own part of the row. Returns the time.
engine::Label& add_time_row(engine::Node& panel, const std::string& name, const char* caption, float caption_x, float y,
                            const std::string& time_name = "") {
    // The time begins at 360 - 220 = 140. A caption from -200 therefore gets 140 - 20 + 200 = 320
    // of width and ends at 120; one from -390 gets 510 and ends there too, so a long caption
    // cannot run into the time.
    const float time_left = kTimeRight - kTimeWidth;
    add_text(panel, name + "Caption", caption, 30.0f, {caption_x, y}, {time_left - kRowGap - caption_x, kRowHeight},
             engine::TextAlign::left);
    // Without a time name the label is called after the row, as in "ThreeStarTime". The last row
    // passes its own, as it would otherwise become "YourTimeTime".
    return add_text(panel, time_name.empty() ? name + "Time" : time_name, "", 34.0f, {kTimeRight, y},
                    {kTimeWidth, kRowHeight}, engine::TextAlign::right);
}

// The panel opens for whichever level LSSLevel names, so its heading and times are built empty and
// filled by their behaviours in each update.
std::unique_ptr<engine::Node> build_level_panel(GlobalVariableScope& g) {
    auto panel = std::make_unique<engine::Node>("LevelInterface");
    // Above the arrows and corner buttons, which are on layer 3.
    panel->set_draw_layer(5);
    add_panel_frame(*panel);
    add_text(*panel, "LevelTitle", "", 44.0f, {0.0f, -180.0f}, kHeadingBox).attach_behaviour<level_title>(g);

    // The three rows are 70 apart, at y -85, -15 and 55; at a row height of 56 that leaves 14
    // between them.
    add_star_row(*panel, "ThreeStarMark", 3, -85.0f);
    // The behaviour goes on the returned time label, not on the caption: its set-up casts its own
    // node to a Label and then writes the time into it.
    add_time_row(*panel, "ThreeStar", "at or under", kStarRowCaptionX, -85.0f)
        .attach_behaviour<three_star_demanded_time>(g);
    add_star_row(*panel, "TwoStarMark", 2, -15.0f);
    add_time_row(*panel, "TwoStar", "at or under", kStarRowCaptionX, -15.0f).attach_behaviour<two_start_demanded>(g);
    add_time_row(*panel, "YourTime", "Your time", -390.0f, 55.0f, "YourTime").attach_behaviour<your_real_time>(g);

    // Clear of the arrows at the view's edges: a finger on both would leave an arrow held,
    // and scrolling, once the panel closes.
    add_wide_button(*panel, "BackButton", "Back", {-200.0f, 150.0f}, "ButtonBaseBack.png", 4)
        .attach_behaviour<level_back_button>(g);
    add_wide_button(*panel, "StartButton", "Start", {200.0f, 150.0f}).attach_behaviour<level_start_button>(g);
    return panel;
}

std::unique_ptr<engine::Node> build_detail_panel(GlobalVariableScope& g) {
    auto panel = std::make_unique<engine::Node>("DetailInterface");
    panel->set_draw_layer(5);
    add_panel_frame(*panel);
    add_text(*panel, "Heading", "How to play", 40.0f, {0.0f, -180.0f}, kHeadingBox);
    add_icon_button(*panel, "CloseButton", "CloseIcon.png", kPanelCloseButton).attach_behaviour<detail_back_button>(g);
    // Starts with the touch text; prompt_label is given the texts for all three inputs. Each has
    // twelve lines, seven of them from kDetailAim, so one box height serves all. A line added to
    // any of them has to fit this box as well.
    auto& page = add_text(*panel, "Page", kDetailTouch, 21.0f, {0.0f, 40.0f}, {kPanelInside.x, 330.0f});
    page.attach_behaviour<prompt_label>(g, InputPrompt{kDetailTouch, kDetailKeys, kDetailPad});
    return panel;
}

// Both pages are built over the same spot, so only one can be readable at a time. The room asks
// for a page through LSSShowIndex: 1 at the start of the game, 2 once all levels are done.
void add_story_page(engine::Node& hint, const char* name, const char* heading, const char* story) {
    auto& page = hint.make<engine::Node>(name);
    add_text(page, "Heading", heading, 40.0f, {0.0f, -180.0f}, {kPanelInside.x, 60.0f});
    // Above the Continue button.
    add_text(page, "Story", story, 24.0f, {0.0f, -30.0f}, {kPanelInside.x, 240.0f});
}

std::unique_ptr<engine::Node> build_story_panel(GlobalVariableScope& g) {
    auto panel = std::make_unique<engine::Node>("StoryInterface");
    // One above the other two panels, so a story page covers them too.
    panel->set_draw_layer(6);
    panel->attach_behaviour<story_interface>(g);
    // As large as the whole view: the map begins at x -600 and y -270 and the view centre stops at
    // 0, so the view reaches 600 to each side and 270 up and down. It thus covers the map and its
    // controls.
    panel->make<engine::Sprite>("Backdrop", "PanelWide.png", Vec2{1200.0f, 540.0f});
    auto& hint = panel->make<engine::Sprite>("StoryHint", "StoryHint.png", Vec2{900.0f, 460.0f}, 2);
    add_story_page(hint, "OpeningPage", kOpeningHeading, kOpeningStory);
    add_story_page(hint, "ClosingPage", kClosingHeading, kClosingStory);
    // Beside the down arrow, for the same reason as the level panel's buttons.
    add_wide_button(*panel, "StoryButton", "Continue", {270.0f, 160.0f}).attach_behaviour<story_button>(g);
    return panel;
}

}  // namespace

std::unique_ptr<engine::Node> build_level_selection_room(GlobalVariableScope& g) {
    // The behaviours reach the panels by paths such as "LevelSelection_room/LevelInterface", so
    // this name is part of those paths.
    auto room = std::make_unique<engine::Node>("LevelSelection_room");
    // Its set-up looks up the arrows, corner buttons and panels by name, so it must not run before
    // the whole room is built.
    room->attach_behaviour<level_selection_room>(g);

    const float map_width = level_selection_room::kMapRight - level_selection_room::kMapLeft;
    const float map_height = level_selection_room::kMapBottom - level_selection_room::kMapTop;
    auto& map = room->make<engine::Sprite>("LevelMap", "LevelMap.png", Vec2{map_width, map_height});
    // A sprite is placed by its centre: the picture is 4800 by 2700, so it goes to (1800, 1080)
    // for its left top corner to fall on (-600, -270).
    map.set_position({level_selection_room::kMapLeft + map_width / 2.0f, level_selection_room::kMapTop + map_height / 2.0f});

    add_summary(*room, g);
    for (int level = 1; level <= kLevelCount; ++level) add_level_button(*room, g, level);

    // The room places these in the view in every frame; their order is the order in which
    // they update, and the right arrow's snap reads the camera the room has just placed.
    add_scroll_button<up_button>(*room, g, "UpButton", "ArrowUp", -kPi / 2.0f);
    add_scroll_button<down_button>(*room, g, "DownButton", "ArrowDown", kPi / 2.0f);
    add_scroll_button<left_button>(*room, g, "LeftButton", "ArrowLeft", kPi);
    add_scroll_button<right_button>(*room, g, "RightButton", "ArrowRight", 0.0f);

    // The corner buttons are as large as the other small buttons of the game.
    auto& back = add_icon_button(*room, "BackButton", "Arrow.png", {}, kCornerButtonSize);
    // The same arrow picture as the scroll arrows, turned by half a circle to point left. Only the
    // icon is turned, not the button around it.
    back.get("Button").set_rotation(kPi);
    back.set_draw_layer(3);
    back.attach_behaviour<back_button>(g);

    // Put together by hand because it shows a "?" label on its plate, where the back button beside
    // it shows a picture.
    auto& detail = room->make<engine::TouchButton>("DetailButton", Vec2{kCornerButtonSize, kCornerButtonSize});
    detail.set_draw_layer(3);
    detail.add_look(
        detail.make<engine::Sprite>("BaseButton", "ButtonSmall.png", Vec2{kCornerButtonSize, kCornerButtonSize}, 2));
    detail.make<engine::Label>("Button", "?", 52.0f).fit_into({70.0f, 70.0f});
    detail.attach_behaviour<detail_button>(g);

    // Each builder returns a finished panel whose ownership passes to the room. They are built
    // visible; the room's set-up hides the level and detail panels.
    room->add(build_level_panel(g));
    room->add(build_detail_panel(g));
    room->add(build_story_panel(g));
    return room;
}

}  // namespace blindspot
