#include "bot/plan_player.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bot/crew.h"
#include "bot/way_choice.h"
#include "engine/physics_bodies.h"
#include "engine/trig.h"
#include "game/game_exit_script.h"
#include "game/game_location_node.h"
#include "game/game_room.h"
#include "player/game_player.h"
#include "player/moving_button.h"
#include "player/stealth_button.h"
#include "ui/game_hint_button.h"

namespace blindspot::bot {

namespace {

using G = GlobalVariableScope;

// Finger offsets from the joystick's centre: a walk well inside the dash ring, a dash
// well inside the rim.
constexpr float kWalkOffset = 50.0f;
constexpr float kDashOffset = 100.0f;
// The way keeps this far from walls beyond the body's own radius, and from static lights
// as far as the player keeps clear of every light.
constexpr float kRouteClearance = 8.0f;
// Ways tried at the start of a level.
constexpr std::size_t kMostWays = 8;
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

std::uint64_t split_mix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

double unit_interval(std::uint64_t& state) {
    return (static_cast<double>(split_mix(state) >> 11) + 0.5) / static_cast<double>(1ull << 53);
}

Vec2 turned(Vec2 v, double angle) {
    const auto c = static_cast<float>(engine::trig::cos(angle));
    const auto s = static_cast<float>(engine::trig::sin(angle));
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

PlanPlayer::PlanPlayer(Harness& h, game_room& room, double frame_delta, const PlayerOptions& options,
                       std::function<void()> after_frame)
    : h_(h),
      g_(h.g()),
      room_(room),
      body_(*room.PlayerNode->behaviour_as<game_player>()),
      options_(options),
      style_(PlanStyle::of(options)),
      after_frame_(std::move(after_frame)),
      joystick_(h.target_centre(moving_button::kName)),
      frame_(frame_delta),
      deadline_(static_cast<std::int32_t>(
          (g_.GameFullStarTime[static_cast<std::size_t>(G::level_index(g_.LSSLevel))] + kSpareSeconds) / kStepSeconds)) {
    for (const auto& child : room.LevelNode->children()) {
        if (auto* info = child->behaviour_as<game_location_node>()) info_point_ = info;
        if (auto* exit = child->behaviour_as<game_exit_script>()) exit_ = exit;
    }
    noise_state_ = options.seed;
}

PlanPlayer::~PlanPlayer() = default;

const Route& PlanPlayer::way() const {
    static const Route kNone({});
    return planner_ ? planner_->route() : kNone;
}

bool PlanPlayer::play() {
    for (int frame = 0; frame < kGiveUpFrames && g_.PlayerConsumedTime < kGiveUpClock; ++frame) {
        if (g_.PlayerGameStatus != G::PlayerGameStatusProceeding) {
            // The room records the outcome in the next frame.
            h_.frames(1, frame_);
            if (after_frame_) after_frame_();
            return g_.PlayerGameStatus == G::PlayerGameStatusCompleted;
        }
        if (failed_plans_ >= kMostFailedPlans || (planner_ && planner_->route().empty())) return false;
        if (tap_frames_left_ > 0 && --tap_frames_left_ == 0) h_.release(kTapFinger);
        if (release_hint_tap_) {
            h_.release(kHintFinger);
            release_hint_tap_ = false;
        }
        if (hint_page_open()) {
            // A pause ends the joystick's hold: the finger goes down again once the page
            // is closed, in the same frame.
            lift_finger();
            h_.press(h_.target_centre(game_hint_button::kName), kHintFinger);
            release_hint_tap_ = true;
            act_this_frame();
        } else if (!g_.LevelPaused && !g_.RoomIsSwap) {
            act_this_frame();
        }
        h_.frames(1, frame_);
        if (after_frame_) after_frame_();
    }
    return false;
}

bool PlanPlayer::hint_page_open() const {
    return room_.HintInterface->self_visible() && !room_.HintInterface->self_suspended();
}

// A touch made now moves the body in the frame after the next one, so each step's touch
// goes in the frame whose end closes the step before. The stealth button answers a frame
// sooner, so its tap goes a frame later: the entry or exit then starts with the step.
void PlanPlayer::act_this_frame() {
    if (stealth_tap_due_) {
        press_stealth();
        stealth_tap_due_ = false;
    }
    const double steps = (g_.PlayerConsumedTime + frame_) / kStepSeconds;
    const auto step = static_cast<std::int32_t>(std::lround(steps));
    if (std::abs(steps - step) * kStepSeconds < frame_ / 2.0) {
        start_step(step);
    } else if (moves(act_)) {
        steer(act_ == Act::dash || act_ == Act::dash_back);
    }
}

void PlanPlayer::start_step(std::int32_t step) {
    if (!planner_) {
        choose_way(step, observe(0.0f));
        if (planner_->route().empty()) return;
    } else {
        const Vec2 ahead = where_next_frame_leaves_the_agent();
        const bool covered = plan_covers(step);
        // Looked for close to where the agent was meant to be: where the route comes back
        // the way it went, the two passes lie side by side.
        const float near = covered ? static_cast<float>(planned_before(step).lattice) * kLattice : last_position_;
        last_position_ = planner_->route().project(ahead, near, kProjectionWindow);
        const AgentState seen = observe(last_position_);
        lights_changed_ = lights_changed_ || !planner_->foresaw_lights(room_);
        const bool departed = !covered || lights_changed_ || !agrees(step, planned_before(step), seen);
        if (departed && !reaction_step_) {
            const bool late = options_.kind == PlayerKind::careful;
            reaction_step_ = late ? step + static_cast<std::int32_t>(std::ceil(kReactionSeconds / kStepSeconds - 1e-9)) : step;
        }
        if (reaction_step_ && step >= *reaction_step_ && step >= next_try_) {
            replan(step, seen);
            reaction_step_.reset();
        }
    }
    act_ = plan_covers(step) ? plan_->steps[static_cast<std::size_t>(step - plan_->first_step)].act : Act::stand;
    switch (act_) {
        case Act::stand: lift_finger(); break;
        case Act::hide:
        case Act::unhide:
            lift_finger();
            stealth_tap_due_ = true;
            break;
        default: steer(act_ == Act::dash || act_ == Act::dash_back); break;
    }
}

// Plans every way worth trying from the level's start and keeps the quickest that has a
// safe plan; a way longer than the best plan so far could not beat it even dashing.
void PlanPlayer::choose_way(std::int32_t step, const AgentState& seen) {
    const float radius = room_.PlayerNode->radius();
    const float wall_clearance = radius + kRouteClearance;
    std::vector<Route> ways = Route::candidates(room_, wall_clearance, radius + style_.static_margin, kMostWays);
    if (ways.empty()) ways = Route::candidates(room_, wall_clearance, wall_clearance, kMostWays);
    WayChoice choice = bot::choose_way(room_, std::move(ways), frame_, style_, step, seen, deadline_, Crew::shared());
    planner_ = std::move(choice.planner);
    plan_ = std::move(choice.plan);
    if (!planner_) planner_ = std::make_unique<Planner>(room_, Route({}), frame_, style_);
    if (!plan_) {
        failed_plans_ = 1;
        next_try_ = step + kRetrySteps;
    }
}

void PlanPlayer::replan(std::int32_t step, const AgentState& seen) {
    // A light that went otherwise than foreseen is forecast again as it stands now.
    if (lights_changed_) {
        planner_ = std::make_unique<Planner>(room_, planner_->route(), frame_, style_);
        lights_changed_ = false;
    }
    plan_ = planner_->plan(step, seen, deadline_);
    ++fresh_plans_;
    // Without a way on, the agent stands a while before it looks again, and gives up
    // after a few such looks.
    failed_plans_ = plan_ ? 0 : failed_plans_ + 1;
    if (!plan_) next_try_ = step + kRetrySteps;
}

// The expert taps; a person's press lasts a while.
void PlanPlayer::press_stealth() {
    if (tap_frames_left_ > 0) h_.release(kTapFinger);
    h_.press(h_.target_centre(stealth_button::kName), kTapFinger);
    const bool careful = options_.kind == PlayerKind::careful;
    tap_frames_left_ = careful ? std::max(1, static_cast<int>(std::ceil(kStealthPressSeconds / frame_ - 1e-9))) : 1;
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
        // Seen a frame before the step starts: an entry or exit over in that frame is over.
        if (game_player::transition_over(body_.StealthTime + frame_)) {
            s.status = s.status == G::PlayerStatusEnterStealth ? G::PlayerStatusStealth : G::PlayerStatusNormal;
        } else {
            s.status_steps = static_cast<std::uint8_t>(std::lround(body_.StealthTime / kStepSeconds));
        }
    }
    s.have_info = g_.PlayerHaveInfo;
    if (info_point_) s.info_ticks = static_cast<std::int16_t>(std::lround(info_point_->InfoTime / kTickSeconds));
    if (exit_) s.exit_ticks = static_cast<std::int16_t>(std::lround(exit_->SafeTime / kTickSeconds));
    const auto now = static_cast<std::int32_t>(std::lround(g_.PlayerConsumedTime / kTickSeconds));
    for (std::size_t i = 0; i < room_.DetectLightArray.size(); ++i) {
        const DetectLight& light = room_.DetectLightArray[i];
        const int id = planner_ ? planner_->interaction_id(i) : -1;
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
// stealth state, and the same interaction lights run their cycles within a few ticks.
bool PlanPlayer::agrees(std::int32_t step, const AgentState& planned, const AgentState& seen) const {
    if (std::abs(planned.lattice - seen.lattice) * kLattice > kStray) return false;
    if (planned.status != seen.status) return false;
    // The game may count the information in a step before the plan does, which only stands
    // out the rest of its count.
    const bool info_taken_sooner = seen.have_info && planned.info_ticks + kTicksPerStep >= kCountedTicks;
    if (planned.have_info != seen.have_info && !info_taken_sooner) return false;
    const std::int32_t tick = step * kTicksPerStep;
    const auto find = [](const AgentState& s, std::uint16_t light) -> const RunningCycle* {
        for (std::size_t i = 0; i < s.cycle_count; ++i) {
            if (s.cycles[i].light == light) return &s.cycles[i];
        }
        return nullptr;
    };
    // A cycle a few ticks from its start or its end may be missing from the other side, or
    // be the other's next or last one: a few ticks apart either way.
    const auto young = [&](const RunningCycle& c) { return tick - c.trigger_tick <= kCycleTolerance; };
    const auto ending = [&](const RunningCycle& c) {
        return tick - c.trigger_tick >= planner_->cycle_end_ticks(c.light) - kCycleTolerance;
    };
    const auto matches = [&](const RunningCycle& c, const RunningCycle* other) {
        if (!other) return young(c) || ending(c);
        if (std::abs(other->trigger_tick - c.trigger_tick) <= kCycleTolerance) return true;
        const RunningCycle& older = other->trigger_tick < c.trigger_tick ? *other : c;
        const RunningCycle& newer = other->trigger_tick < c.trigger_tick ? c : *other;
        return ending(older) && young(newer);
    };
    for (std::size_t i = 0; i < seen.cycle_count; ++i) {
        if (!matches(seen.cycles[i], find(planned, seen.cycles[i].light))) return false;
    }
    for (std::size_t i = 0; i < planned.cycle_count; ++i) {
        if (!find(seen, planned.cycles[i].light) && !matches(planned.cycles[i], nullptr)) return false;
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
    const auto wanted_in = [&](double seconds) {
        const double tick = (g_.PlayerConsumedTime + 2.0 * frame_ + seconds) / kTickSeconds;
        return planner_->route().point_at(planned_position(tick)) - ahead;
    };
    const Vec2 wanted = wanted_in(0.0);
    if (wanted.length() < 0.01f) return;
    const Vec2 to = aim(wanted, wanted_in(kLeastHoldSeconds), dash);
    const float distance = to.length();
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

// The expert points the stick exactly where it means to go. The careful player keeps a
// direction for a while once it has taken it, and takes each a little off.
// A direction to be held is taken towards where the plan has the agent when the hold ends.
Vec2 PlanPlayer::aim(Vec2 wanted, Vec2 wanted_after_hold, bool dash) {
    if (options_.kind != PlayerKind::careful) return wanted;
    const double now = g_.PlayerConsumedTime;
    const bool holding = finger_down_ && held_since_ >= 0.0 && dash == held_dash_;
    if (holding && now - held_since_ < kLeastHoldSeconds - 1e-9) return held_finger_;
    held_finger_ = turned(wanted_after_hold.length() > 0.01f ? wanted_after_hold : wanted, aim_noise());
    held_dash_ = dash;
    held_since_ = now;
    return held_finger_;
}

// A normal deviate by Box and Muller from the player's own seeded sequence, in radians.
double PlanPlayer::aim_noise() {
    const double u = unit_interval(noise_state_);
    const double v = unit_interval(noise_state_);
    const double normal = std::sqrt(-2.0 * std::log(u)) * engine::trig::cos(2.0 * std::numbers::pi * v);
    return normal * kAimSpreadDegrees * std::numbers::pi / 180.0;
}

void PlanPlayer::lift_finger() {
    held_since_ = -1.0;
    heading_ = {};
    if (!finger_down_) return;
    h_.release(kStickFinger);
    finger_down_ = false;
}

}  // namespace blindspot::bot
