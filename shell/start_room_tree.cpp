#include <numbers>
#include <string>
#include <string_view>

#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/touch_button.h"
#include "shell/press_area.h"
#include "shell/room_trees.h"
#include "shell/slide_button.h"
#include "shell/start_room.h"
#include "state/prompt_label.h"

namespace blindspot {
namespace {

// The notice, one screen per section, its text centred on the section's y. At its end
// position (panel y -2430) the view shows panel-local y 2160 to 2700, with the answers
// over the lower-left and lower-right zones.
struct NoticeSection {
    float y;
    const char* heading;
    InputPrompt body;
    // The body's room from top to bottom, centred on y.
    float body_height = 330.0f;
};

constexpr NoticeSection kNotice[] = {
    {0.0f, "Privacy notice",
     {"Before you play, please read how Blindspot treats your data.\n"
      "\n"
      "To read on, hold a finger low on the LEFT side of the screen;\n"
      "hold it high up to read back.\n"
      "At the end the answers wait at the bottom: lift your finger,\n"
      "then hold the lower left to accept and play, the lower right to quit.",
      "Before you play, please read how Blindspot treats your data.\n"
      "\n"
      "To read on, hold Down (or S); hold Up (or W) to read back.\n"
      "At the end the answers wait at the bottom:\n"
      "there Enter accepts and plays, Esc quits the game.",
      "Before you play, please read how Blindspot treats your data.\n"
      "\n"
      "To read on, hold the d-pad down; hold it up to read back.\n"
      "At the end the answers wait at the bottom:\n"
      "there A accepts and plays, B quits the game."}},
    {600.0f, "What stays on this device",
     same_for_all("Blindspot keeps a few small files, on this device only.\n"
                  "\n"
                  "Settings.data holds your settings: the splash, the effects,\n"
                  "the sound level and the music level.\n"
                  "\n"
                  "GameData.data holds your progress: which levels are open,\n"
                  "your times and stars, where the level map was left,\n"
                  "which story pages you have seen, and your answer to this notice.\n"
                  "Introduced.data notes which kinds of light the game has shown you.")},
    {1200.0f, "What never happens",
     same_for_all("Blindspot collects nothing about you.\n"
                  "It sends nothing anywhere: the game does not use the network.\n"
                  "There are no accounts, no advertising, no analytics\n"
                  "and no tracking of any kind.")},
    {1800.0f, "You stay in control",
     same_for_all("The files stay in the game's own data folder on this device.\n"
                  "Delete them and the game starts afresh, as on its first day.\n"
                  "Since nothing ever leaves the device,\n"
                  "there is nothing to delete anywhere else.")},
    {2420.0f, "Your answer",
     {"Lift your finger, then hold the lower left to accept and play,\n"
      "or the lower right to quit the game;\n"
      "the notice will ask again next time.",
      "Press Enter (or Space) to accept and play.\n"
      "Press Esc (or Backspace, Q) to quit the game;\n"
      "the notice will ask again next time.",
      "Press A to accept and play.\n"
      "Press B to quit the game;\n"
      "the notice will ask again next time."},
     // Above the answers.
     150.0f},
};

// At the end position the answer zones span panel y 2500 to 2700, the view's bottom; the
// plates fill most of them and stay clear of that edge.
constexpr float kAnswerY = 2595.0f;
constexpr float kAnswerScale = 1.6f;
// A section's words span the view, less a margin at each side.
constexpr float kNoticeWidth = 1120.0f;
constexpr float kHeadingHeight = 64.0f;
// The plate's words, inside its 480 x 144 on the screen.
constexpr Vec2 kAnswerCaptionBox{440.0f, 44.0f};
constexpr Vec2 kAnswerLineBox{440.0f, 28.0f};

void add_answer(engine::Node& panel, GlobalVariableScope& g, const char* name, const char* caption, InputPrompt line,
                float x, int frame) {
    auto& plate = panel.make<engine::Sprite>(name, "ButtonBaseBack.png", Vec2{300.0f, 90.0f}, 4);
    plate.set_frame(frame);
    plate.set_position({x, kAnswerY});
    plate.set_scale({kAnswerScale, kAnswerScale});
    // The plate is scaled; its words keep their size.
    auto& words = plate.make<engine::Node>("Words");
    words.set_scale({1.0f / kAnswerScale, 1.0f / kAnswerScale});
    words.make<engine::Label>("Caption", caption, 34.0f).fit_into(kAnswerCaptionBox).set_position({0.0f, -14.0f});
    auto& words_line = words.make<engine::Label>("Line", std::string(line.touch), 20.0f);
    words_line.fit_into(kAnswerLineBox).set_position({0.0f, 24.0f});
    words_line.attach_behaviour<prompt_label>(g, line);
}

std::unique_ptr<engine::Node> build_privacy_panel(GlobalVariableScope& g) {
    auto panel = std::make_unique<engine::Node>("GamePrivacy");
    panel->set_draw_layer(5);
    // The backdrop and the slide area reach as far as the panel scrolls either way. Three
    // layers of the dim backdrop (94% dark) keep the title beneath from showing through the words.
    panel->make<engine::Sprite>("Backdrop", "PanelWide.png", slide_button::kAreaSize);
    panel->make<engine::Sprite>("Shade", "PanelWide.png", slide_button::kAreaSize);
    panel->make<engine::Sprite>("DeepShade", "PanelWide.png", slide_button::kAreaSize);
    auto& slide = panel->make<engine::TouchButton>("SlideArea", slide_button::kAreaSize);
    slide.attach_behaviour<slide_button>(g);

    int number = 1;
    for (const NoticeSection& section : kNotice) {
        const std::string suffix = std::to_string(number++);
        auto& heading = panel->make<engine::Label>("Heading" + suffix, section.heading, 44.0f);
        heading.set_position({0.0f, section.y - 200.0f});
        heading.fit_into({kNoticeWidth, kHeadingHeight});
        auto& body = panel->make<engine::Label>("Body" + suffix, std::string(section.body.touch), 26.0f);
        body.set_position({0.0f, section.y});
        body.fit_into({kNoticeWidth, section.body_height});
        if (section.body.keys != section.body.touch) body.attach_behaviour<prompt_label>(g, section.body);
    }
    auto& read_on = panel->make<engine::Sprite>("ReadOn", "Arrow.png", Vec2{90.0f, 90.0f}, 2);
    // Under the words that say where to hold.
    read_on.set_position({-300.0f, 160.0f});
    read_on.set_rotation(std::numbers::pi_v<float> / 2.0f);

    // Quitting wears the warning gold of the frames that mean "leave".
    add_answer(*panel, g, "Accept", "Accept and play", {"hold here", "press Enter", "press A"}, -300.0f, 0);
    add_answer(*panel, g, "Quit", "Quit the game",
               {"hold here to close Blindspot", "press Esc to close Blindspot", "press B to close Blindspot"}, 300.0f,
               2);
    return panel;
}

}  // namespace

std::unique_ptr<engine::Node> build_start_room(GlobalVariableScope& g) {
    auto room = std::make_unique<engine::Node>("Start_room");
    room->attach_behaviour<start_room>(g);
    room->make<engine::Sprite>("Background", "MenuBackground.png", Vec2{1200.0f, 540.0f});
    auto& title = room->make<engine::Sprite>("Title", "Title.png", Vec2{700.0f, 160.0f});
    title.set_position({0.0f, -60.0f});
    // One frame for each input: touches, keys, gamepad.
    auto& hint = room->make<engine::Sprite>("StartHint", "StartHint.png", Vec2{500.0f, 50.0f}, 3);
    hint.set_position({0.0f, 170.0f});

    auto& tap = room->make<engine::TouchButton>("PressArea", Vec2{1200.0f, 540.0f});
    tap.attach_behaviour<press_area>(g);

    room->add(build_privacy_panel(g));
    return room;
}

}  // namespace blindspot
