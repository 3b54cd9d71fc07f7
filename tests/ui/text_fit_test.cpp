#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/touch_button.h"
#include "shell/menu_support.h"
#include "support/drawn_text.h"

namespace blindspot::testing {
namespace {

using G = GlobalVariableScope;

// A rectangle in view coordinates, 0..1200 by 0..540.
struct Rect {
    float left, top, right, bottom;
    bool holds(const Rect& o, float slack = 0.5f) const {
        return o.left >= left - slack && o.top >= top - slack && o.right <= right + slack && o.bottom <= bottom + slack;
    }
    bool meets(const Rect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}

constexpr Rect kView{0.0f, 0.0f, 1200.0f, 540.0f};

// The rim of a panel picture, with its corner marks, which words must not touch.
float rim_of(const std::string& texture) { return texture == "PanelBand.png" ? 12.0f : 20.0f; }

// Long values wherever the game shows a number: a record of 99999 s on every level, star
// times of 6000 s, and a level clock of 99999.99 s.
void fill_with_long_values(G& g) {
    for (std::size_t i = 0; i < g.GameLSTime.size(); ++i) {
        g.GameLSTime[i] = 99999.0;
        g.GameFullStarTime[i] = 6000.0;
        g.GameTwoStarTime[i] = 6000.99;
        g.GameLevelUnlock[i] = 2;
        g.GameLSStar[i] = 3;
    }
    g.GameProgress = 30;
}

class TextFit {
public:
    explicit TextFit(Harness& h) : h_(h) {}

    // Every shown label on the screen: wholly inside the view, inside the panel or button it
    // belongs to, inside its own box, and clear of the other labels of its panel. Sizes are
    // the font's own, drawn as the game's drawer draws them. Labels wholly off the screen (the
    // map's far buttons, a scrolled notice's other sections) are not seen and not checked.
    std::vector<std::string> faults(const std::string& where) {
        std::vector<Shown> shown;
        collect(h_.engine().root(), 1.0f, shown);
        std::vector<std::string> out;
        const auto fault = [&](const Shown& s, const std::string& what) {
            std::ostringstream line;
            line << where << ": " << s.label->path_name() << " \"" << s.label->drawn_text() << "\" at " << s.drawn
                 << " " << what;
            out.push_back(line.str());
        };
        for (const Shown& s : shown) {
            if (!kView.holds(s.drawn)) fault(s, "runs out of the view");
            if (s.container) {
                if (!s.container_rect.holds(s.drawn)) {
                    std::ostringstream what;
                    what << "runs out of " << s.container->path_name() << " " << s.container_rect;
                    fault(s, what.str());
                }
                if (s.label->box().x <= 0.0f || s.label->box().y <= 0.0f) fault(s, "has no box to keep to");
            }
            if (s.label->box().x > 0.0f && !s.box.holds(s.drawn)) {
                std::ostringstream what;
                what << "runs out of its own box " << s.box;
                fault(s, what.str());
            }
            ++labels_checked_;
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                if (shown[i].container == shown[j].container && shown[i].drawn.meets(shown[j].drawn)) {
                    fault(shown[i], "overlaps " + shown[j].label->path_name());
                }
            }
        }
        return out;
    }

    int labels_checked() const { return labels_checked_; }

private:
    struct Shown {
        const engine::Label* label;
        Rect drawn;
        Rect box;
        const engine::Node* container;
        Rect container_rect;
    };

    Rect rect_at(const engine::Node& node, Vec2 local_centre, Vec2 size) const {
        const engine::Vec2 scale = node.world_transform().scale();
        const engine::Vec2 centre = h_.engine().world_to_view(node.world_transform().apply(local_centre));
        return {centre.x - size.x * scale.x / 2.0f, centre.y - size.y * scale.y / 2.0f,
                centre.x + size.x * scale.x / 2.0f, centre.y + size.y * scale.y / 2.0f};
    }

    // The text's rectangle with its alignment: centred on the anchor, or starting or ending there.
    Rect aligned(const engine::Label& label, Vec2 size) const {
        const float shift = label.align() == engine::TextAlign::left    ? size.x / 2.0f
                            : label.align() == engine::TextAlign::right ? -size.x / 2.0f
                                                                        : 0.0f;
        return rect_at(label, {shift, 0.0f}, size);
    }

    static const engine::Sprite* sprite_child(const engine::Node& node, const char* name) {
        return dynamic_cast<const engine::Sprite*>(node.child(name));
    }

    // The picture a label is drawn on: its button's plate, the plate it sits on, or its
    // panel's card within the card's rim. None for labels on the open screen.
    const engine::Node* container_of(const engine::Label& label, Rect& rect) const {
        for (const engine::Node* at = label.parent(); at; at = at->parent()) {
            if (const auto* button = dynamic_cast<const engine::TouchButton*>(at)) {
                const engine::Sprite* plate = sprite_child(*button, "BaseButton");
                rect = plate ? rect_at(*plate, {}, plate->size()) : rect_at(*button, {}, button->size());
                return at;
            }
            if (const auto* plate = dynamic_cast<const engine::Sprite*>(at)) {
                rect = rect_at(*plate, {}, plate->size());
                return at;
            }
            for (const char* card : {"Frame", "Card", "Backdrop"}) {
                const engine::Sprite* picture = sprite_child(*at, card);
                if (!picture || (std::string(card) == "Backdrop" && picture->texture() != "PanelBand.png")) continue;
                const float rim = rim_of(picture->texture());
                rect = rect_at(*picture, {}, picture->size());
                rect = {rect.left + rim, rect.top + rim, rect.right - rim, rect.bottom - rim};
                return at;
            }
        }
        return nullptr;
    }

    void collect(const engine::Node& node, float opacity, std::vector<Shown>& out) {
        if (!node.is_shown()) return;
        opacity *= node.opacity();
        if (opacity <= 0.0f) return;
        if (const auto* label = dynamic_cast<const engine::Label*>(&node); label && !label->drawn_text().empty()) {
            const float scale = label->world_transform().scale().y;
            const engine::Vec2 pixels = text_.size(label->drawn_text(), label->drawn_font_size() * scale);
            Shown s{label, aligned(*label, {pixels.x / scale, pixels.y / scale}), aligned(*label, label->box()),
                    nullptr, {}};
            s.container = container_of(*label, s.container_rect);
            if (kView.meets(s.drawn)) out.push_back(s);
        }
        for (const auto& child : node.children()) collect(*child, opacity, out);
    }

    Harness& h_;
    DrawnText text_;
    int labels_checked_ = 0;
};

using Faults = std::vector<std::string>;

void wait_transition(Harness& h) {
    h.finish_room_transition();
}

TEST(TextFit, TheLobbyAndItsPanels) {
    Harness h;
    TextFit fit(h);
    enter(h, h.g().rooms().Lobby_room);
    h.frames(1);
    EXPECT_EQ(fit.faults("lobby"), Faults{});
    h.tap("lobby_settings");
    EXPECT_EQ(fit.faults("settings"), Faults{});
    h.tap("right_corner_button");
    h.tap("lobby_copy_right");
    EXPECT_EQ(fit.faults("credits and licences"), Faults{});
    EXPECT_GE(fit.labels_checked(), 15);
}

TEST(TextFit, ThePrivacyNoticeAtEverySectionAndAtItsEnd) {
    Harness h;
    TextFit fit(h);
    enter(h, h.g().rooms().Start_room);
    h.frames(1);
    engine::Node& notice = h.node("Start_room/GamePrivacy");
    ASSERT_TRUE(notice.is_shown());
    // Each section centred in the view, then the end, where the answers wait.
    for (const float y : {0.0f, -600.0f, -1200.0f, -1800.0f, -2430.0f}) {
        notice.set_position({0.0f, y});
        EXPECT_EQ(fit.faults("notice at y " + std::to_string(int(y))), Faults{});
    }
    EXPECT_GE(fit.labels_checked(), 12);
}

TEST(TextFit, TheLevelMapItsPanelsAndTheStoriesWithLongRecords) {
    Harness h;
    TextFit fit(h);
    enter(h, h.g().rooms().LevelSelection_room);
    h.frames(1);
    ASSERT_EQ(h.g().LSStatus, G::LSStory);
    EXPECT_EQ(fit.faults("opening story"), Faults{});
    h.tap("story_button");

    fill_with_long_values(h.g());
    h.g().GameEndHintShown = true;
    h.frames(1);
    EXPECT_EQ(fit.faults("level map"), Faults{});
    h.tap("button_level_1");
    ASSERT_EQ(h.g().LSStatus, G::LSLevel);
    EXPECT_EQ(fit.faults("level panel of level 1"), Faults{});
    h.tap("level_back_button");
    h.tap("detail_button");
    EXPECT_EQ(fit.faults("detail panel"), Faults{});
    h.tap("detail_back_button");

    // All 30 won: the closing story at the next visit, then level 30's panel.
    enter(h, h.g().rooms().Lobby_room);
    h.g().GameEndHintShown = false;
    enter(h, h.g().rooms().LevelSelection_room);
    h.frames(1);
    ASSERT_EQ(h.g().LSSShowIndex, 2);
    EXPECT_EQ(fit.faults("closing story"), Faults{});
    h.tap("story_button");
    h.g().CPosition = {3600.0f, 1830.0f};
    h.frames(2);
    h.tap("button_level_30");
    ASSERT_EQ(h.g().LSSLevel, 30);
    EXPECT_EQ(fit.faults("level panel of level 30"), Faults{});
    EXPECT_GE(fit.labels_checked(), 40);
}

TEST(TextFit, TheGameItsHudHintPauseAndResultPanelsWithALongClock) {
    Harness h;
    TextFit fit(h);
    h.start_level(1);
    h.frames(60);
    ASSERT_TRUE(h.node("Game_room/GameInterface/HintInterface").is_shown());
    EXPECT_EQ(fit.faults("hint page"), Faults{});
    h.tap("game_hint_button");

    h.g().PlayerConsumedTime = 99999.99;
    h.frames(1);
    EXPECT_EQ(fit.faults("in play"), Faults{});
    h.tap("pause_button");
    EXPECT_EQ(fit.faults("paused"), Faults{});
    h.tap("game_node_back_button");

    h.g().PlayerGameStatus = G::PlayerGameStatusFailed;
    h.frames(60);
    ASSERT_TRUE(h.node("Game_room/LevelFailedInterface").is_shown());
    EXPECT_EQ(fit.faults("failed"), Faults{});

    // Won before, so the restarted level has no hint page to halt it.
    h.g().GameLevelUnlock[0] = 2;
    h.tap("Game_room/LevelFailedInterface/RestartButton");
    wait_transition(h);
    h.g().PlayerConsumedTime = 99999.99;
    h.g().PlayerGameStatus = G::PlayerGameStatusCompleted;
    h.frames(60);
    ASSERT_TRUE(h.node("Game_room/LevelAccomplishInterface/NormalAccomplish").is_shown());
    EXPECT_EQ(fit.faults("accomplished"), Faults{});
    EXPECT_GE(fit.labels_checked(), 20);
}

TEST(TextFit, TheLastLevelsAccomplishedPanel) {
    Harness h;
    TextFit fit(h);
    fill_with_long_values(h.g());
    h.start_level(30);
    h.g().PlayerConsumedTime = 6000.0;
    h.g().PlayerGameStatus = G::PlayerGameStatusCompleted;
    h.frames(60);
    ASSERT_TRUE(h.node("Game_room/LevelAccomplishInterface/LastAccomplish").is_shown());
    EXPECT_EQ(fit.faults("level 30 accomplished"), Faults{});
}

// The rule holds at any length, not only for the values the game reaches: every label that
// keeps to a box stays inside it with a text many times too long for it.
TEST(TextFit, EveryBoxedLabelKeepsToItsBoxWithAnyText) {
    Harness h;
    DrawnText drawn;
    std::vector<engine::Label*> labels;
    const auto walk = [&](auto&& self, engine::Node& node) -> void {
        if (auto* label = dynamic_cast<engine::Label*>(&node); label && label->box().x > 0.0f) labels.push_back(label);
        for (const auto& child : node.children()) self(self, *child);
    };
    walk(walk, h.engine().root());
    ASSERT_GE(labels.size(), 40u);
    for (engine::Label* label : labels) {
        for (const std::string& text : {std::string(400, 'W'), std::string("1666:39\n").append(60, '8'),
                                        std::string(40, '\n') + "x"}) {
            label->set_text(text);
            const engine::Vec2 size = drawn.size(label->drawn_text(), label->drawn_font_size());
            EXPECT_LE(size.x, label->box().x + 0.5f) << label->path_name();
            EXPECT_LE(size.y, label->box().y + 0.5f) << label->path_name();
        }
    }
}

}  // namespace
}  // namespace blindspot::testing
