#pragma once

#include <array>

#include "game/level_description.h"
#include "state/game_behaviour.h"

namespace blindspot {

// The kinds of light that levels bring in, in the order of their pages of the hint panel,
// which follow the six pages of level 1.
enum class NewLight { interaction, lying_bar, upright_bar, four_beams, one_beam, static_light };

struct LightIntroduction {
    int level;
    NewLight kind;
};

// The level that brings in each kind, as the rules of the levels fix it.
inline constexpr std::array<LightIntroduction, 6> kLightIntroductions{{
    {5, NewLight::interaction},
    {6, NewLight::lying_bar},
    {7, NewLight::upright_bar},
    {11, NewLight::four_beams},
    {13, NewLight::one_beam},
    {15, NewLight::static_light},
}};
inline constexpr int kFirstIntroductionPage = 6;

// The kind of light that level brings in, or -1.
int light_brought_in_by(int level);
// Whether a level holds a light of that kind.
bool level_has_light_kind(const LevelDescription& level, int kind);
inline int introduction_page(int kind) { return kFirstIntroductionPage + kind; }

// Opens the page of a kind of light as soon as its level runs, neither paused nor in a
// room transition, notes it as shown in the player's file, and removes itself: a level
// brings in its light at its first start, once for each player.
class light_introduction : public GameBehaviour {
public:
    static constexpr std::string_view kName = "light_introduction";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;
    void update(double delta) override;

    int Kind = 0;
};

}  // namespace blindspot
