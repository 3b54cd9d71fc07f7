#include "bot/plan_player.h"

#include <algorithm>
#include <cmath>

#include "engine/physics_bodies.h"
#include "game/game_exit_script.h"
#include "game/game_location_node.h"
#include "game/game_room.h"
#include "player/game_player.h"

namespace blindspot::bot {

namespace {

using G = GlobalVariableScope;

// Finger offsets from the joystick's centre: a walk well inside the dash ring, a dash
// well inside the rim.
constexpr float kWalkOffset = 50.0f;
constexpr float kDashOffset = 100.0f;
// The way keeps this far from walls and static lights beyond the body's own radius.
constexpr float kRouteClearance = 8.0f;
// How far the agent may stray from the plan before it plans afresh.
constexpr float kStray = 12.0f;
// Triggers a few ticks off the plan's are within the margin it keeps.
constexpr int kCycleTolerance = 5;
constexpr std::int32_t kRetrySteps = 5;
constexpr int kMostFailedPlans = 3;
constexpr float kProjectionWindow = 60.0f;
// Plans may run this far past the three-star time: a win with fewer stars still counts.
constexpr double kSpareSeconds = 30.0;
constexpr double kGiveUpClock = 600.0;
constexpr int kGiveUpFrames = 400000;

bool moves(Act act) { return act == Act::walk || act == Act::dash || act == Act::walk_back || act == Act::dash_back; }

}  // namespace

PlanPlayer::PlanPlayer(Harness& h, game_room& room, double frame_delta)
    : h_(h),
      g_(h.g()),
      room_(room),
      body_(*room.PlayerNode->behaviour_as<game_player>()),
      planner_(room, Route::through(room, room.PlayerNode->radius() + kRouteClearance), frame_delta),
      joystick_(h.target_centre("moving_button")),
      frame_(frame_delta),
      deadline_(static_cast<std::int32_t>(
          (g_.GameFullStarTime[static_cast<std::size_t>(G::level_index(g_.LSSLevel))] + kSpareSeconds) / kStepSeconds)) {
    for (const auto& child : room.LevelNode->children()) {
        if (auto* info = child->behaviour_as<game_location_node>()) info_point_ = info;
        if (auto* exit = child->behaviour_as<game_exit_script>()) exit_ = exit;
    }
}

bool PlanPlayer::play() {
    if (planner_.route().empty()) return false;
    for (int frame = 0; frame < kGiveUpFrames && g_.PlayerConsumedTime < kGiveUpClock; ++frame) {
        if (g_.PlayerGameStatus != G::PlayerGameStatusProceeding) {
            // The room records the outcome in the next frame.
            h_.frames(1, frame_);
            return g_.PlayerGameStatus == G::PlayerGameStatusCompleted;
        }
        if (failed_plans_ >= kMostFailedPlans) return false;
        if (release_tap_) {
            h_.release(kTapFinger);
            release_tap_ = false;
        }
        if (hint_page_open()) {
            // A pause ends the joystick's hold: the finger goes down again once the page
            // is closed, in the same frame.
            lift_finger();
            h_.press(h_.target_centre("game_hint_button"), kTapFinger);
            release_tap_ = true;
            act_this_frame();
        } else if (!g_.LevelPaused && !g_.RoomIsSwap) {
            act_this_frame();
        }
        h_.frames(1, frame_);
    }
    return false;
}

bool PlanPlayer::hint_page_open() const {
    return room_.HintInterface->self_visible() && !room_.HintInterface->self_suspended();
}

// A touch made now moves the body in the frame after the next one, so each step's touch
// goes in the frame whose end closes the step before.
void PlanPlayer::act_this_frame() {
    const double steps = (g_.PlayerConsumedTime + frame_) / kStepSeconds;
    const auto step = static_cast<std::int32_t>(std::lround(steps));
    if (std::abs(steps - step) * kStepSeconds < frame_ / 2.0) {
        start_step(step);
    } else if (moves(act_)) {
        steer(act_ == Act::dash || act_ == Act::dash_back);
    }
}

void PlanPlayer::start_step(std::int32_t step) {
    const Vec2 ahead = where_next_frame_leaves_the_agent();
    const bool covered = plan_covers(step);
    // Looked for close to where the agent was meant to be: where the route comes back
    // the way it went, the two passes lie side by side.
    const float near = covered ? static_cast<float>(planned_before(step).lattice) * kLattice : last_position_;
    last_position_ = planner_.route().project(ahead, near, kProjectionWindow);
    const AgentState seen = observe(last_position_);
    if ((!covered || !agrees(step, planned_before(step), seen)) && step >= next_try_) {
        plan_ = planner_.plan(step, seen, deadline_);
        // Without a way on, the agent stands a while before it looks again, and gives up
        // after a few such looks.
        failed_plans_ = plan_ ? 0 : failed_plans_ + 1;
        if (!plan_) next_try_ = step + kRetrySteps;
    }
    act_ = plan_covers(step) ? plan_->steps[static_cast<std::size_t>(step - plan_->first_step)].act : Act::stand;
    switch (act_) {
        case Act::stand: lift_finger(); break;
        case Act::hide:
        case Act::unhide:
            lift_finger();
            h_.press(h_.target_centre("stealth_button"), kTapFinger);
            release_tap_ = true;
            break;
        default: steer(act_ == Act::dash || act_ == Act::dash_back); break;
    }
}

bool PlanPlayer::plan_covers(std::int32_t step) const {
    return plan_ && step >= plan_->first_step && step < plan_->first_step + static_cast<std::int32_t>(plan_->steps.size());
}

const AgentState& PlanPlayer::planned_before(std::int32_t step) const {
    const std::int32_t index = step - plan_->first_step;
    return index == 0 ? plan_->start : plan_->steps[static_cast<std::size_t>(index - 1)].after;
}

AgentState PlanPlayer::observe(float route_position) const {
    AgentState s;
    s.lattice = static_cast<std::int32_t>(std::lround(route_position / kLattice));
    s.dash = static_cast<std::int16_t>(std::lround(std::clamp(g_.PlayerDashEnergy, 0.0, 3.0) * kEnergyUnitsPerSecond));
    s.stealth = static_cast<std::int16_t>(std::lround(std::clamp(g_.PlayerStealthEnergy, 0.0, 12.0) * kEnergyUnitsPerSecond));
    s.status = static_cast<std::uint8_t>(g_.PlayerStatus);
    if (s.status == G::PlayerStatusEnterStealth || s.status == G::PlayerStatusExitStealth) {
        s.status_steps = static_cast<std::uint8_t>(std::lround(body_.StealthTime / kStepSeconds));
    }
    s.have_info = g_.PlayerHaveInfo;
    if (info_point_) s.info_ticks = static_cast<std::int16_t>(std::lround(info_point_->InfoTime / kTickSeconds));
    if (exit_) s.exit_ticks = static_cast<std::int16_t>(std::lround(exit_->SafeTime / kTickSeconds));
    const auto now = static_cast<std::int32_t>(std::lround(g_.PlayerConsumedTime / kTickSeconds));
    for (std::size_t i = 0; i < room_.DetectLightArray.size(); ++i) {
        const DetectLight& light = room_.DetectLightArray[i];
        const int id = planner_.interaction_id(i);
        if (light.LightClass != DetectLight::InteractionLight || id < 0 || light.RedLight3.InteractionTime <= 0.0) continue;
        if (s.cycle_count == kMaxRunningCycles) break;
        const auto elapsed = static_cast<std::int32_t>(std::lround(light.RedLight3.InteractionTime / kTickSeconds));
        s.cycles[s.cycle_count++] = {static_cast<std::uint16_t>(id), now - elapsed + 1};
    }
    std::sort(s.cycles.begin(), s.cycles.begin() + s.cycle_count,
              [](const RunningCycle& x, const RunningCycle& y) { return x.light < y.light; });
    return s;
}

// The game and the plan agree while the agent is where the plan put it, in the same
// stealth state, and the same interaction lights run their cycles.
bool PlanPlayer::agrees(std::int32_t step, const AgentState& planned, const AgentState& seen) const {
    if (std::abs(planned.lattice - seen.lattice) * kLattice > kStray) return false;
    if (planned.status != seen.status || planned.have_info != seen.have_info) return false;
    const std::int32_t tick = step * kTicksPerStep;
    const auto find = [](const AgentState& s, std::uint16_t light) -> const RunningCycle* {
        for (std::size_t i = 0; i < s.cycle_count; ++i) {
            if (s.cycles[i].light == light) return &s.cycles[i];
        }
        return nullptr;
    };
    for (std::size_t i = 0; i < seen.cycle_count; ++i) {
        const RunningCycle& c = seen.cycles[i];
        // The game is seen a tick before the step starts: a cycle may end in between.
        if (tick - c.trigger_tick >= planner_.cycle_end_ticks(c.light)) continue;
        const RunningCycle* p = find(planned, c.light);
        if (!p && tick - c.trigger_tick > kCycleTolerance) return false;
        if (p && std::abs(p->trigger_tick - c.trigger_tick) > kCycleTolerance) return false;
    }
    for (std::size_t i = 0; i < planned.cycle_count; ++i) {
        const RunningCycle& c = planned.cycles[i];
        if (!find(seen, c.light) && tick - c.trigger_tick > kCycleTolerance) return false;
    }
    return true;
}

float PlanPlayer::planned_position(double tick) const {
    const double step = tick / kTicksPerStep;
    const auto index = static_cast<std::int32_t>(std::floor(step)) - plan_->first_step;
    const auto last = static_cast<std::int32_t>(plan_->steps.size()) - 1;
    if (index < 0) return static_cast<float>(plan_->start.lattice) * kLattice;
    if (index > last) return static_cast<float>(plan_->steps.back().after.lattice) * kLattice;
    const float from = static_cast<float>(index == 0 ? plan_->start.lattice : plan_->steps[static_cast<std::size_t>(index - 1)].after.lattice);
    const float to = static_cast<float>(plan_->steps[static_cast<std::size_t>(index)].after.lattice);
    const float part = static_cast<float>(step - std::floor(step));
    return (from + (to - from) * part) * kLattice;
}

// Heads for where the plan has the agent once the touch made now has moved it.
void PlanPlayer::steer(bool dash) {
    if (!plan_) return;
    const Vec2 ahead = where_next_frame_leaves_the_agent();
    const double tick = (g_.PlayerConsumedTime + 2.0 * frame_) / kTickSeconds;
    const Vec2 to = planner_.route().point_at(planned_position(tick)) - ahead;
    const float distance = to.length();
    if (distance < 0.01f) return;
    const Vec2 finger = joystick_ + to * ((dash ? kDashOffset : kWalkOffset) / distance);
    const bool dashing = dash && g_.PlayerDashEnergy > 0.0;
    heading_ = to * (static_cast<float>(dashing ? game_player::kDashSpeed : game_player::kWalkSpeed) / distance);
    if (finger_down_) {
        h_.move(finger, kStickFinger);
    } else {
        h_.press(finger, kStickFinger);
        finger_down_ = true;
    }
}

// The next frame moves the body as the touches of this one left the joystick.
Vec2 PlanPlayer::where_next_frame_leaves_the_agent() const {
    return room_.PlayerNode->position() + heading_ * static_cast<float>(frame_);
}

void PlanPlayer::lift_finger() {
    heading_ = {};
    if (!finger_down_) return;
    h_.release(kStickFinger);
    finger_down_ = false;
}

}  // namespace blindspot::bot
