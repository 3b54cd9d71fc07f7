#pragma once

#include "game/level_description.h"
#include "level_facts/level_grid.h"

namespace blindspot {

// Where an interaction light stands, against its shape's usual point.
enum class InteractionPlace {
    usual,
    circle_on_vertical_border,
    square_on_border,
    upright_bar_across_rows,
    off_grid,                 // one of the level's own off-grid points
    upright_bar_short_of_border,
    elsewhere,
};
InteractionPlace interaction_place(const LevelGrid& grid, const InteractionLightDescription& light, int level);

enum class StaticPlace { quarter_point, border_point, elsewhere };
StaticPlace static_place(const LevelGrid& grid, const StaticLightDescription& light);

}  // namespace blindspot
