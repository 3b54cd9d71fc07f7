/*
 * Turns one automatic play of a level into an overlay for the level picture, and refuses a level
 * without a description before anything is played.
 */
#include "report/route_picture.h"

#include "bot/autoplay.h"
#include "drive/harness.h"
#include "drive/level_picture.h"
#include "game/level_catalogue.h"

namespace blindspot::report {

bool render_route_picture(int level, const std::filesystem::path& file, std::string& error) {
    const LevelDescription* description = level_description(level);
    if (!description) {
        error = "level " + std::to_string(level) + " has no description";
        return false;
    }
    RouteOverlay route;
    {
        // The harness lives only in this block; the route is moved out of play before both are
        // destroyed.
        Harness h;
        AutoplayResult play = autoplay_level(h, level);
        route.path = std::move(play.figures.path);
        route.in_play = std::move(play.figures.in_play);
    }
    return render_level_picture(*description, file, error, &route);
}

}  // namespace blindspot::report
