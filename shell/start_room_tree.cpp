#include <numbers>
#include <string>

#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/touch_button.h"
#include "shell/press_area.h"
#include "shell/room_trees.h"
#include "shell/slide_button.h"
#include "shell/start_room.h"

namespace blindspot {
namespace {

// The notice, one screen per section, its text centred on the section's y. At its end
// position (panel y -2430) the view shows panel-local y 2160 to 2700, with the answers
// over the lower-left and lower-right zones.
struct NoticeSection {
    float y;
    const char* heading;
    const char* body;
};

constexpr NoticeSection kNotice[] = {
    {0.0f, "Privacy notice",
     "Before you play, please read how Blindspot treats your data.\n"
     "\n"
     "Hold a finger on the lower half of the screen to read on,\n"
     "and on the upper half to read back."},
    {600.0f, "What stays on this device",
     "Blindspot keeps two small files, on this device only.\n"
     "\n"
     "Settings.data holds your settings: the splash, the effects,\n"
     "the sound level and the music level.\n"
     "\n"
     "GameData.data holds your progress: which levels are open,\n"
     "your times and stars, where the level map was left,\n"
     "which story pages you have seen, and your answer to this notice."},
    {1200.0f, "What never happens",
     "Blindspot collects nothing about you.\n"
     "It sends nothing anywhere: the game does not use the network.\n"
     "There are no accounts, no advertising, no analytics\n"
     "and no tracking of any kind."},
    {1800.0f, "You stay in control",
     "Both files stay in the game's own data folder on this device.\n"
     "Delete them and the game starts afresh, as on its first day.\n"
     "Since nothing ever leaves the device,\n"
     "there is nothing to delete anywhere else."},
    {2420.0f, "Your answer",
     "Hold the lower left to accept and play.\n"
     "Hold the lower right to quit; the notice will ask again next time."},
};

constexpr float kAnswerY = 2590.0f;

void add_answer(engine::Node& panel, const char* name, const char* caption, float x) {
    auto& plate = panel.make<engine::Sprite>(name, "ButtonBase.png", Vec2{300.0f, 90.0f}, 2);
    plate.set_position({x, kAnswerY});
    plate.make<engine::Label>("Caption", caption, 34.0f);
}

std::unique_ptr<engine::Node> build_privacy_panel(GlobalVariableScope& g) {
    auto panel = std::make_unique<engine::Node>("GamePrivacy");
    panel->set_draw_layer(5);
    // The backdrop and the slide area reach as far as the panel scrolls either way. Two
    // layers of the dim backdrop keep the title beneath from showing through the words.
    panel->make<engine::Sprite>("Backdrop", "PanelWide.png", slide_button::kAreaSize);
    panel->make<engine::Sprite>("Shade", "PanelWide.png", slide_button::kAreaSize);
    auto& slide = panel->make<engine::TouchButton>("SlideArea", slide_button::kAreaSize);
    slide.attach_behaviour<slide_button>(g);

    int number = 1;
    for (const NoticeSection& section : kNotice) {
        const std::string suffix = std::to_string(number++);
        auto& heading = panel->make<engine::Label>("Heading" + suffix, section.heading, 44.0f);
        heading.set_position({0.0f, section.y - 200.0f});
        auto& body = panel->make<engine::Label>("Body" + suffix, section.body, 26.0f);
        body.set_position({0.0f, section.y});
    }
    auto& read_on = panel->make<engine::Sprite>("ReadOn", "Arrow.png", Vec2{90.0f, 90.0f}, 2);
    read_on.set_position({0.0f, 110.0f});
    read_on.set_rotation(std::numbers::pi_v<float> / 2.0f);

    add_answer(*panel, "Accept", "Accept", -300.0f);
    add_answer(*panel, "Quit", "Quit", 300.0f);
    return panel;
}

}  // namespace

std::unique_ptr<engine::Node> build_start_room(GlobalVariableScope& g) {
    auto room = std::make_unique<engine::Node>("Start_room");
    room->attach_behaviour<start_room>(g);
    room->make<engine::Sprite>("Background", "MenuBackground.png", Vec2{1200.0f, 540.0f});
    auto& title = room->make<engine::Sprite>("Title", "Title.png", Vec2{700.0f, 160.0f});
    title.set_position({0.0f, -60.0f});
    auto& hint = room->make<engine::Sprite>("StartHint", "StartHint.png", Vec2{500.0f, 50.0f});
    hint.set_position({0.0f, 170.0f});

    auto& tap = room->make<engine::TouchButton>("PressArea", Vec2{1200.0f, 540.0f});
    tap.attach_behaviour<press_area>(g);

    room->add(build_privacy_panel(g));
    return room;
}

}  // namespace blindspot
