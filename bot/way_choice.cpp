#include "bot/way_choice.h"

#include "bot/crew.h"

namespace blindspot::bot {

namespace {

std::int32_t end_of(const Plan& plan) { return plan.first_step + static_cast<std::int32_t>(plan.steps.size()); }

}  // namespace

WayChoice choose_way(const game_room& room, std::vector<Route> ways, double frame_delta, const PlanStyle& style,
                     std::int32_t step, const AgentState& seen, std::int32_t deadline, Crew& crew) {
    const std::size_t count = ways.size();
    std::vector<std::int32_t> fastest(count);
    for (std::size_t i = 0; i < count; ++i) fastest[i] = fewest_steps_to_finish(ways[i].length() - kCountingDistance, seen);
    std::vector<std::unique_ptr<Planner>> planners(count);
    WayChoice choice;
    std::int32_t best_end = 0;
    const auto ruled_out = [&](std::size_t i) { return choice.planner && choice.plan && step + fastest[i] >= best_end; };

    for (std::size_t next = 0; next < count;) {
        // The ways ahead that the best end so far leaves open, all searched against it. Only
        // the next of them before there is a plan, as the first way mostly has one, or where
        // the crew has no hands free, as each may change that end.
        const std::int32_t against = choice.plan ? best_end : deadline;
        std::vector<std::size_t> open;
        for (std::size_t i = next; i < count; ++i) {
            if (ruled_out(i)) continue;
            open.push_back(i);
            if (!choice.plan || !crew.free()) break;
        }
        std::vector<std::optional<Plan>> found(open.size());
        crew.for_each(static_cast<int>(open.size()), [&](int k) {
            const std::size_t i = open[static_cast<std::size_t>(k)];
            // A way searched again keeps the planner made for it.
            if (!planners[i]) planners[i] = std::make_unique<Planner>(room, std::move(ways[i]), frame_delta, style);
            found[static_cast<std::size_t>(k)] = planners[i]->plan_keeping(Planner::FlashMargin::wide, step, seen, against);
        });
        // The narrower margin where the wide one found nothing.
        std::vector<std::size_t> again;
        for (std::size_t k = 0; k < open.size(); ++k) {
            if (!found[k]) again.push_back(k);
        }
        crew.for_each(static_cast<int>(again.size()), [&](int a) {
            const std::size_t k = again[static_cast<std::size_t>(a)];
            found[k] = planners[open[k]]->plan_keeping(Planner::FlashMargin::fallback, step, seen, against);
        });
        next = open.empty() ? count : open.back() + 1;
        for (std::size_t k = 0; k < open.size(); ++k) {
            std::optional<Plan>& plan = found[k];
            const bool better = plan && (!choice.plan || end_of(*plan) < best_end);
            if (choice.planner && !better) continue;
            choice.planner = std::move(planners[open[k]]);
            if (!plan) continue;
            choice.plan = std::move(plan);
            best_end = end_of(*choice.plan);
            // The ways after it are searched again against the new end.
            next = open[k] + 1;
            break;
        }
    }
    return choice;
}

}  // namespace blindspot::bot
