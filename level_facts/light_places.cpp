/*
 * Sorts a light's position into a named kind of place by trying the grid's exact point queries in
 * a fixed order, where the first match wins. The result only describes the place; whether the
 * level permits it is left to the caller.
 */
#include "level_facts/light_places.h"

#include <algorithm>

#include "game/maze_geometry.h"
#include "level_facts/level_facts.h"

namespace blindspot {

InteractionPlace interaction_place(const LevelGrid& grid, const InteractionLightDescription& light, int level) {
    const Vec2 p = light.Position;
    const bool centre = grid.cell_at_centre(p).has_value();
    const bool vertical = grid.vertical_border_middle(p).has_value();
    const bool horizontal = grid.horizontal_border_middle(p).has_value();
    if (((light.index == 0 || light.index == 1) && centre) || (light.index == 4 && vertical) ||
        (light.index == 5 && horizontal)) {
        return InteractionPlace::usual;
    }
    // Tested before the border cases, so a listed point that also lies on a border is reported as
    // off_grid.
    const auto& off_grid = level_exceptions(level).off_grid_points;
    if (std::find(off_grid.begin(), off_grid.end(), p) != off_grid.end()) return InteractionPlace::off_grid;
    if (light.index == 0 && vertical) return InteractionPlace::circle_on_vertical_border;
    if (light.index == 1 && (vertical || horizontal)) return InteractionPlace::square_on_border;
    if (light.index == 4 && horizontal) return InteractionPlace::upright_bar_across_rows;
    // Moves the point right by the rest of the half pitch: a bar 150 right of its cell's centre
    // needs 30 more to reach the border at 180.
    const Vec2 border{p.x + (static_cast<float>(maze::kHalfPitch) - kShortBarOffset), p.y};
    if (light.index == 4 && grid.vertical_border_middle(border)) return InteractionPlace::upright_bar_short_of_border;
    return InteractionPlace::elsewhere;
}

StaticPlace static_place(const LevelGrid& grid, const StaticLightDescription& light) {
    if (grid.is_quarter_point(light.Position)) return StaticPlace::quarter_point;
    if (grid.is_border_point(light.Position)) return StaticPlace::border_point;
    return StaticPlace::elsewhere;
}

}  // namespace blindspot
