#pragma once

#include <string>
#include <vector>

#include "game/level_description.h"
#include "tools/levelgen/grid.h"
#include "tools/levelgen/route.h"
#include "tools/levelgen/route_estimate.h"

namespace blindspot::levelgen {

// How a level was chosen: by the route estimate alone (the first catalogue's levels), or by
// both players' play, which carves a wandering way and puts the lights where it meets them.
enum class Method { by_estimate, by_play };

// One generated level with what the generator knows about it.
struct Candidate {
    LevelDescription description;
    std::vector<std::string> light_notes;  // per light, what it guards
    Grid grid{4, 2};
    std::vector<Passage> doubled_walls;
    Route route;
    RouteEstimate estimate;
    unsigned seed = 0;
    double route_share = 0.0;
    Method method = Method::by_play;
};

// Builds level `level` from `seed`, putting about `route_share` of the route's cells and
// passages under interaction lights. Returns nothing, and says why, when the seed does not
// fit the level.
std::optional<Candidate> build_candidate(int level, unsigned seed, double route_share, Method method, std::string& why);

}  // namespace blindspot::levelgen
