/*
 * Finds which kind of light a level brings in, tests whether a level's lights include a kind, and
 * shows that kind's hint page. Kinds travel between these as plain ints, the NewLight values, with
 * -1 for none. The behaviour waits for normal play, then opens the page, pauses the level and
 * frees its node.
 */
#include "game/light_introduction.h"

#include <algorithm>

#include "engine/sprite.h"

namespace blindspot {

namespace {
// The interaction lights' shapes that lie or stand across an opening.
constexpr int kUprightBar = 4;
constexpr int kLyingBar = 5;

bool has_kind(const LightDescription& light, NewLight kind) {
    // Null for the other light types, so the bar cases test it before reading index. A bar counts
    // as interaction too.
    const auto* interaction = std::get_if<InteractionLightDescription>(&light);
    switch (kind) {
        case NewLight::interaction: return interaction != nullptr;
        case NewLight::lying_bar: return interaction && interaction->index == kLyingBar;
        case NewLight::upright_bar: return interaction && interaction->index == kUprightBar;
        case NewLight::four_beams: return std::holds_alternative<RotatingLightDescription>(light);
        case NewLight::one_beam: return std::holds_alternative<CustomRotatingLightDescription>(light);
        case NewLight::static_light: return std::holds_alternative<StaticLightDescription>(light);
    }
    // Reached by a value outside the enum, such as -1.
    return false;
}
}  // namespace

int light_brought_in_by(int level) {
    for (const LightIntroduction& introduction : kLightIntroductions) {
        if (introduction.level == level) return static_cast<int>(introduction.kind);
    }
    return -1;
}

bool level_has_light_kind(const LevelDescription& level, int kind) {
    return std::any_of(level.Lights.begin(), level.Lights.end(),
                       [kind](const LightDescription& light) { return has_kind(light, NewLight(kind)); });
}

void light_introduction::update(double /*delta*/) {
    // Leaving early keeps the node, so a later update tries again.
    if (g.LevelPaused || g.RoomIsSwap || g.PlayerGameStatus != GlobalVariableScope::PlayerGameStatusProceeding) return;
    // Kind 3, four_beams, gives frame 6 + 3 = 9.
    at<engine::Sprite>("Game_room/GameInterface/HintInterface/HintContent").set_frame(introduction_page(Kind));
    enable_and_show_node(at<engine::Node>("Game_room/GameInterface/HintInterface"));
    g.LevelPaused = true;
    g.introduced_lights().mark_seen(Kind);
    node().free();
}

}  // namespace blindspot
