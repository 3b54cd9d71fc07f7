#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "bot/light_forecast.h"
#include "bot/player_options.h"
#include "bot/route.h"

namespace blindspot {
class game_room;
}

namespace blindspot::bot {

// What the agent does for one plan step.
enum class Act : std::uint8_t { stand, walk, dash, walk_back, dash_back, hide, unhide };

// Plans run in steps of 0.1 s, six physics ticks of 1/60 s each; positions along the
// route on a lattice of 10 units, a walking step's length.
inline constexpr double kStepSeconds = 0.1;
inline constexpr int kTicksPerStep = 6;
inline constexpr double kTickSeconds = kStepSeconds / kTicksPerStep;
inline constexpr float kLattice = 10.0f;

// Energies in 1/240 s, so that every rate of the game is a whole number per step.
inline constexpr int kEnergyUnitsPerSecond = 240;

// How much room a plan leaves: the expert plans to the unit, the careful player with
// margins a person needs.
struct PlanStyle {
    float danger_margin = 8.0f;      // kept beyond a light's reach
    float static_margin = 8.0f;      // kept beyond a static light's shape
    int timed_slack_steps = 0;       // a timed light's coverage widened by this much before and after
    int flash_margin_ticks = 6;      // an interaction flash kept clear by this many ticks either side
    int fallback_flash_margin_ticks = 2;  // when the game has strayed too far for the first
    int min_dash_steps = 1;          // a dash, once begun, lasts this many steps
    int dash_reserve = 0;            // energy units of dash never planned
    int min_hidden_steps = 0;        // steps in full stealth before leaving it
    bool stealth = true;             // may press stealth at all

    static PlanStyle of(const PlayerOptions& options);
};

// The info point and the exit count the agent inside this distance of their centres,
// a shade less than the game does, for this many ticks (3 s and a little).
inline constexpr float kCountingDistance = 150.0f;
inline constexpr int kCountedTicks = 186;

// An interaction light whose cycle runs, with the tick at which it was triggered.
struct RunningCycle {
    std::uint16_t light = 0;
    std::int32_t trigger_tick = 0;
};
inline constexpr std::size_t kMaxRunningCycles = 8;

// The agent as the planner sees it at the start of a plan step.
struct AgentState {
    std::int32_t lattice = 0;  // position along the route: lattice × kLattice
    std::int16_t dash = 0;     // energy units
    std::int16_t stealth = 0;
    std::uint8_t status = 0;  // the stealth state
    std::uint8_t status_steps = 0;  // steps spent in an entry, an exit or (up to a few) in full stealth
    std::int8_t dash_run = 0;       // steps into the dash under way: + forward, - back
    std::int16_t info_ticks = 0;
    std::int16_t exit_ticks = 0;
    bool have_info = false;
    std::uint8_t cycle_count = 0;
    std::array<RunningCycle, kMaxRunningCycles> cycles{};
};

struct PlannedStep {
    Act act = Act::stand;
    AgentState after;  // the state at the end of the step
};

struct Plan {
    std::int32_t first_step = 0;  // the step index of the first entry; step k covers ticks 6k+1 .. 6k+6
    AgentState start;
    std::vector<PlannedStep> steps;
};

// The fewest plan steps in which an agent in state `s`, `distance` from where the exit
// counts it, could finish: dashing all the energy it has and would gain on the way, as no
// plan can beat.
std::int32_t fewest_steps_to_finish(float distance, const AgentState& s);

// Knows the route and every light of the built level by heart, and searches the
// agent's moves along the route in time for the quickest safe way to the end.
class Planner {
public:
    // `frame_delta` is the length of the run's frames: the game sees the agent once a frame.
    Planner(const game_room& room, Route route, double frame_delta, PlanStyle style = {});

    const Route& route() const { return route_; }
    // The quickest plan found from `start` at step `first_step` that ends before step
    // `deadline`, if any: keeping the style's margin from interaction flashes, or where that
    // finds none, its narrower fallback margin.
    std::optional<Plan> plan(std::int32_t first_step, const AgentState& start, std::int32_t deadline) const;
    enum class FlashMargin { wide, fallback };
    // The same with the one margin.
    std::optional<Plan> plan_keeping(FlashMargin margin, std::int32_t first_step, const AgentState& start,
                                     std::int32_t deadline) const;
    // The planner's number for the room's light `room_index` when it lies near the
    // route and is an interaction light; -1 otherwise.
    int interaction_id(std::size_t room_index) const;
    // How long the cycle of the planner's interaction light `id` runs, in ticks.
    int cycle_end_ticks(std::uint16_t id) const { return interaction_[id].cycle_end_ticks; }
    // False once the game has a light that the forecast did not foresee.
    bool foresaw_lights(const game_room& room) const;

    struct Interval {
        float low;
        float high;
    };

private:
    struct InteractionLight {
        std::uint16_t index;
        std::vector<Interval> touching;  // where the agent's body overlaps it
        std::vector<Interval> near;      // the same with a margin, for danger
        int alert_end_ticks;
        int flash_end_ticks;
        int cycle_end_ticks;
    };

    void forecast_timed_lights(const game_room& room);
    void widen_in_time(int slack);
    void measure_interaction_lights(const game_room& room, double frame_delta);
    bool covered(std::int32_t step, std::int32_t lattice) const;
    bool covered_between(std::int32_t first_step, std::int32_t last_step, std::int32_t lattice) const;
    // The row of `covered_` for `step`: one byte per lattice point.
    const std::uint8_t* covered_at(std::int32_t step) const;
    std::optional<Plan> search(std::int32_t first_step, const AgentState& start, std::int32_t deadline,
                               int flash_margin_ticks) const;
    void tabulate_finish_bound();
    std::int32_t steps_to_finish_at_best(const AgentState& s) const;
    bool dash_allowed(const AgentState& from, Act act, std::int8_t& run) const;
    bool danger_soon(std::int32_t step, const AgentState& s) const;
    bool light_near_after_exit(std::int32_t step, const AgentState& s) const;
    bool expand(std::int32_t step, const AgentState& from, Act act, AgentState& to, int flash_margin_ticks) const;
    bool run_cycles(std::int32_t step, const AgentState& from, AgentState& to, bool hidden_all_step,
                    int flash_margin_ticks) const;

    struct SearchNode {
        AgentState state;
        std::int32_t parent;
        Act act;
    };
    struct TreeLink {
        std::int32_t parent;
        Act act;
    };
    Plan plan_through(const std::vector<TreeLink>& tree, std::int32_t first_step, const AgentState& start,
                      std::int32_t link, Act last, int margin) const;

    Route route_;
    PlanStyle style_;
    float body_radius_ = 36.0f;
    // The timed lights as they were when the forecast was made.
    std::vector<std::pair<std::size_t, std::pair<DetectLight, Pose>>> foreseen_;
    // Ticks that a frame longer than a tick blurs every timing by.
    int frame_slack_ticks_ = 0;
    std::int32_t lattice_count_ = 0;
    std::int32_t info_lattice_end_ = 0;
    std::int32_t exit_lattice_begin_ = 0;  // the first point of the route inside the exit's count  // the agent stays short of it until it has the information
    std::vector<std::uint8_t> info_inside_;
    std::vector<std::uint8_t> exit_inside_;
    // Lights that follow the clock alone, as a table of covered lattice points by step
    // within the lights' common cycle.
    std::int32_t period_steps_ = 1;
    std::vector<std::uint8_t> covered_;
    // The parts of the bound on the steps left: the route left per lattice point, the
    // standing left per count of ticks, the dash per energy.
    std::vector<double> remaining_steps_;
    std::vector<double> standing_steps_;
    std::vector<double> dash_steps_;
    std::vector<InteractionLight> interaction_;
    // What an interaction light near a lattice point makes of one move from it: whether the
    // stretch moved over meets the light's margin or its touch, and at which of the step's
    // ticks (bit j: the tick j + 1 into the step). Worked out once, as the search asks it
    // of every move.
    struct MoveReach {
        std::uint16_t light;
        bool near_stretch;
        bool touching_stretch;
        std::uint8_t near_ticks;
        std::uint8_t touching_ticks;
    };
    // Per lattice point, per kind of move, one entry for each interaction light near it.
    std::vector<MoveReach> move_reach_;
    std::vector<std::uint32_t> reach_begin_;  // per lattice point, and one past the last
    std::vector<int> interaction_id_;                            // per room light
};

}  // namespace blindspot::bot
