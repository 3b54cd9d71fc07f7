#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "bot/planner.h"
#include "bot/route.h"

namespace blindspot {
class game_room;
}

namespace blindspot::bot {

class Crew;

// The way a level is played: the planner of the way chosen, and its plan if it has one.
struct WayChoice {
    std::unique_ptr<Planner> planner;  // none when there was no way to try
    std::optional<Plan> plan;
};

// Tries `ways` in their order from `seen` at `step`, as one by one: the first way's planner
// is kept even without a plan; after it a way is searched only for a plan ending sooner than
// the best so far, and passed over when it could not even dashing all the way. The searches
// of the ways ahead run side by side on `crew`, all against the best end known; a way that
// ends sooner sends the ways after it round again against its end. So the choice is the
// one-by-one choice, however many share the work.
WayChoice choose_way(const game_room& room, std::vector<Route> ways, double frame_delta, const PlanStyle& style,
                     std::int32_t step, const AgentState& seen, std::int32_t deadline, Crew& crew);

}  // namespace blindspot::bot
