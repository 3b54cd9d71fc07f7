#include "bot/planner.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <span>
#include <tuple>

#include "bot/state_index.h"
#include "engine/physics_bodies.h"
#include "game/game_room.h"

namespace blindspot::bot {

namespace {

// An interaction light counts the agent in from this far beyond its shape.
constexpr float kTouchMargin = 1.0f;

constexpr int kDashFull = 3 * kEnergyUnitsPerSecond;
constexpr int kStealthFull = 12 * kEnergyUnitsPerSecond;
constexpr int kPerStep = kEnergyUnitsPerSecond / 10;  // one second's unit rate over a step
constexpr int kStealthEntryEnergy = kEnergyUnitsPerSecond;
constexpr int kStealthExitEnergy = kEnergyUnitsPerSecond / 2;
constexpr int kTransitionSteps = 5;
// How many steps past a stealth entry a light must reach the agent for the entry to be tried.
constexpr int kHideLookahead = 5;

// The search keeps this many states for every few lattice points of the route.
constexpr std::int32_t kBucketLattice = 3;
constexpr std::uint32_t kPerBucket = 2;
// States this far behind the front are dropped: no wait takes that long a way back.
constexpr std::int32_t kKeptBehind = 120;
constexpr std::int32_t kMostSteps = 2000;

// The lattice moves a step can make, as the reach table holds them.
constexpr std::array<std::int32_t, 5> kLatticeMoves = {-4, -1, 0, 1, 4};

std::size_t move_slot(std::int32_t move) {
    switch (move) {
        case -4: return 0;
        case -1: return 1;
        case 0: return 2;
        case 1: return 3;
        default: return 4;
    }
}

// Bits `first` to `last` of a step's tick mask.
std::uint8_t ticks_between(std::int32_t first, std::int32_t last) {
    return static_cast<std::uint8_t>(((1u << (last + 1)) - 1u) & ~((1u << first) - 1u));
}

int lattice_move(Act act) {
    switch (act) {
        case Act::walk: return 1;
        case Act::dash: return 4;
        case Act::walk_back: return -1;
        case Act::dash_back: return -4;
        default: return 0;
    }
}

bool inside(const std::vector<Planner::Interval>& intervals, float s) {
    for (const auto& i : intervals) {
        if (s >= i.low && s <= i.high) return true;
    }
    return false;
}

bool overlaps(const std::vector<Planner::Interval>& intervals, float low, float high) {
    for (const auto& i : intervals) {
        if (i.high >= low && i.low <= high) return true;
    }
    return false;
}

template <class Test>
std::vector<Planner::Interval> intervals_where(const Route& route, float from, float to, Test test) {
    constexpr float kSample = 2.0f;
    std::vector<Planner::Interval> out;
    bool open = false;
    for (float s = std::max(0.0f, from); s <= std::min(route.length(), to); s += kSample) {
        const bool in = test(route.point_at(s));
        if (in && !open) out.push_back({s - kSample, s});
        if (in) out.back().high = s;
        open = in;
    }
    return out;
}

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

std::uint64_t obligations_of(const AgentState& s) {
    return static_cast<std::uint64_t>(static_cast<std::uint8_t>(s.dash_run));
}

std::uint64_t key_of(const AgentState& s) {
    std::uint64_t h = static_cast<std::uint64_t>(s.lattice);
    h = mix(h, static_cast<std::uint64_t>(s.status) | (static_cast<std::uint64_t>(s.status_steps) << 8) |
                   (static_cast<std::uint64_t>(s.have_info) << 16) | (obligations_of(s) << 24));
    h = mix(h, static_cast<std::uint64_t>(s.info_ticks / kTicksPerStep) |
                   (static_cast<std::uint64_t>(s.exit_ticks / kTicksPerStep) << 16));
    for (std::size_t i = 0; i < s.cycle_count; ++i) {
        h = mix(h, static_cast<std::uint64_t>(s.cycles[i].light) << 32 |
                       static_cast<std::uint32_t>(s.cycles[i].trigger_tick));
    }
    return h;
}

double energy_worth(const AgentState& s) { return 0.6 * s.dash + 0.05 * s.stealth; }

double progress(const AgentState& s) {
    double p = s.lattice * static_cast<double>(kLattice);
    p += s.have_info ? 100000.0 + 2.0 * s.exit_ticks : 2.0 * s.info_ticks;
    return p + energy_worth(s);
}

}  // namespace

PlanStyle PlanStyle::of(const PlayerOptions& options) {
    PlanStyle style;
    if (options.kind == PlayerKind::careful) {
        // Clear of every light by 30 units and of a timed light's cycle by 0.3 s each side;
        // dashes of 0.4 s at least, never into the last tenth of the tank; stealth held
        // for 0.3 s at least before it is left.
        style.danger_margin = 30.0f;
        // A static light leaves a lane of 120 units beside it, 24 either side of the body:
        // the careful player keeps to its middle.
        style.static_margin = 20.0f;
        style.timed_slack_steps = 3;
        style.flash_margin_ticks = 18;
        style.fallback_flash_margin_ticks = 12;
        style.min_dash_steps = 4;
        style.dash_reserve = kDashFull / 10;
        style.min_hidden_steps = 3;
    }
    style.stealth = options.stealth;
    return style;
}

Planner::Planner(const game_room& room, Route route, double frame_delta, PlanStyle style)
    : route_(std::move(route)),
      style_(style),
      frame_slack_ticks_(std::max(0, static_cast<int>(std::ceil(frame_delta / kTickSeconds - 1e-6)) - 1)) {
    lattice_count_ = static_cast<std::int32_t>(std::floor(route_.length() / kLattice)) + 1;
    info_inside_.resize(static_cast<std::size_t>(lattice_count_));
    exit_inside_.resize(static_cast<std::size_t>(lattice_count_));
    // The info point is the corner where the first leg ends.
    float info_s = 0.0f;
    for (std::size_t i = 0; i < route_.points().size(); ++i) {
        if ((route_.points()[i] - room.PlayerInfoPosition).length() < 1.0f) {
            info_s = route_.length_at_corner(i);
            break;
        }
    }
    for (std::int32_t i = 0; i < lattice_count_; ++i) {
        const Vec2 p = route_.point_at(static_cast<float>(i) * kLattice);
        info_inside_[static_cast<std::size_t>(i)] = (p - room.PlayerInfoPosition).length() < kCountingDistance;
        exit_inside_[static_cast<std::size_t>(i)] = (p - room.PlayerGoalPosition).length() < kCountingDistance;
        if (exit_inside_[static_cast<std::size_t>(i)] && exit_lattice_begin_ == 0) exit_lattice_begin_ = i;
        if (info_inside_[static_cast<std::size_t>(i)] && static_cast<float>(i) * kLattice <= info_s + kCountingDistance) {
            info_lattice_end_ = i;
        }
    }
    body_radius_ = room.PlayerNode ? room.PlayerNode->radius() : 36.0f;
    forecast_timed_lights(room);
    measure_interaction_lights(room, frame_delta);
    tabulate_finish_bound();
}

void Planner::forecast_timed_lights(const game_room& room) {
    std::vector<const DetectLight*> timed;
    for (std::size_t i = 0; i < room.DetectLightArray.size(); ++i) {
        const DetectLight& light = room.DetectLightArray[i];
        if (light.LightClass == DetectLight::InteractionLight || !light.light_object()) continue;
        timed.push_back(&light);
        foreseen_.push_back({i, {light, Pose{light.light_object()->position(), light.light_object()->rotation()}}});
    }
    // The common cycle of all of them, in steps.
    std::int64_t period = 1;
    for (const DetectLight* light : timed) {
        double cycle = 0.0;
        if (light->LightClass == DetectLight::MovingLight && !light->RedLight2.SuspendTime.empty()) {
            cycle = light->RedLight2.SuspendTime.back();
        } else if (light->LightClass == DetectLight::RotatingLight) {
            cycle = light->RedLight4.Duration;
        } else if (light->LightClass == DetectLight::CustomRotatingLight && !light->RedLight5.SuspendTime.empty()) {
            cycle = light->RedLight5.SuspendTime.back();
        }
        if (cycle <= 0.0) continue;
        const auto steps = static_cast<std::int64_t>(std::llround(cycle / kStepSeconds));
        period = std::min<std::int64_t>(std::lcm(period, std::max<std::int64_t>(steps, 1)), kMostSteps);
    }
    period_steps_ = static_cast<std::int32_t>(period);
    covered_.assign(static_cast<std::size_t>(period_steps_) * static_cast<std::size_t>(lattice_count_), 0);

    const float radius = body_radius_ + style_.danger_margin;
    // Each step is looked at from two frames before it starts to its end: the lights'
    // sensors stand where the frame before put them.
    const int lead = 2 + frame_slack_ticks_;
    const int kSamples = kTicksPerStep + 1 + lead;
    std::vector<Pose> poses(static_cast<std::size_t>(period_steps_) * kSamples);
    for (const DetectLight* light : timed) {
        const engine::SensorArea& area = *light->light_object();
        const Pose built{area.position(), area.rotation()};
        const float reach = light_reach(*light) + radius;
        Vec2 low = built.position;
        Vec2 high = built.position;
        if (light->LightClass == DetectLight::MovingLight) {
            for (Vec2 p : light->RedLight2.Position) {
                low = {std::min(low.x, p.x), std::min(low.y, p.y)};
                high = {std::max(high.x, p.x), std::max(high.y, p.y)};
            }
            const Vec2 start = light->RedLight2.StartPosition;
            low = {std::min(low.x, start.x), std::min(low.y, start.y)};
            high = {std::max(high.x, start.x), std::max(high.y, start.y)};
        }
        const bool still = light->LightClass == DetectLight::StaticLight;
        for (std::int32_t k = 0; k < period_steps_ && !still; ++k) {
            for (int j = 0; j < kSamples; ++j) {
                const double clock = k * kStepSeconds + (j - lead) * kTickSeconds;
                poses[static_cast<std::size_t>(k) * kSamples + static_cast<std::size_t>(j)] = light_pose(*light, built, clock);
            }
        }
        for (std::int32_t i = 0; i < lattice_count_; ++i) {
            const Vec2 p = route_.point_at(static_cast<float>(i) * kLattice);
            const float dx = std::max({low.x - p.x, 0.0f, p.x - high.x});
            const float dy = std::max({low.y - p.y, 0.0f, p.y - high.y});
            if (dx * dx + dy * dy > reach * reach) continue;
            if (still) {
                if (!light_covers(*light, built, p, body_radius_ + style_.static_margin)) continue;
                for (std::int32_t k = 0; k < period_steps_; ++k) covered_[static_cast<std::size_t>(k) * lattice_count_ + i] = 1;
                continue;
            }
            for (std::int32_t k = 0; k < period_steps_; ++k) {
                for (int j = 0; j < kSamples; ++j) {
                    if (light_covers(*light, poses[static_cast<std::size_t>(k) * kSamples + static_cast<std::size_t>(j)], p, radius)) {
                        covered_[static_cast<std::size_t>(k) * lattice_count_ + i] = 1;
                        break;
                    }
                }
            }
        }
    }
    widen_in_time(style_.timed_slack_steps);
}

// A point covered at some step counts as covered `slack` steps before and after it too.
void Planner::widen_in_time(int slack) {
    if (slack <= 0) return;
    const std::vector<std::uint8_t> exact = covered_;
    const auto n = static_cast<std::size_t>(lattice_count_);
    for (std::int32_t k = 0; k < period_steps_; ++k) {
        for (int d = -slack; d <= slack; ++d) {
            const std::int32_t other = ((k + d) % period_steps_ + period_steps_) % period_steps_;
            const std::uint8_t* from = &exact[static_cast<std::size_t>(other) * n];
            std::uint8_t* to = &covered_[static_cast<std::size_t>(k) * n];
            for (std::size_t i = 0; i < n; ++i) to[i] |= from[i];
        }
    }
}

namespace {

bool same_timetable(const DetectLight& a, const DetectLight& b) {
    if (a.LightClass != b.LightClass) return false;
    switch (a.LightClass) {
        case DetectLight::MovingLight:
            return a.RedLight2.StartPosition == b.RedLight2.StartPosition && a.RedLight2.Position == b.RedLight2.Position &&
                   a.RedLight2.MovingTime == b.RedLight2.MovingTime && a.RedLight2.SuspendTime == b.RedLight2.SuspendTime;
        case DetectLight::RotatingLight:
            return a.RedLight4.InitialRotate == b.RedLight4.InitialRotate && a.RedLight4.ClockWise == b.RedLight4.ClockWise &&
                   a.RedLight4.Duration == b.RedLight4.Duration;
        case DetectLight::CustomRotatingLight:
            return a.RedLight5.InitDirection == b.RedLight5.InitDirection && a.RedLight5.Direction == b.RedLight5.Direction &&
                   a.RedLight5.RotateTime == b.RedLight5.RotateTime && a.RedLight5.SuspendTime == b.RedLight5.SuspendTime;
        default: return true;
    }
}

}  // namespace

// The forecast holds while every timed light keeps the timetable it was made from, and a
// light that stands still stands where it stood.
bool Planner::foresaw_lights(const game_room& room) const {
    for (const auto& [index, snapshot] : foreseen_) {
        if (index >= room.DetectLightArray.size()) return false;
        const DetectLight& now = room.DetectLightArray[index];
        if (!same_timetable(snapshot.first, now)) return false;
        if (now.LightClass == DetectLight::StaticLight && now.light_object() &&
            !(now.light_object()->position() == snapshot.second.position)) {
            return false;
        }
    }
    return true;
}

namespace {

// The last tick of an interaction light's cycle, counted from its trigger as the game
// counts it: the light's clock adds a frame at a time while it is within the buffer time,
// is set back to zero on the frame after, and may trigger on the one after that. Summed
// frame times drift from whole numbers, so the frames are counted, not worked out.
int cycle_end_ticks_as_counted(double buffer_time, double frame_delta) {
    double clock = frame_delta;
    int frames = 1;
    while (clock <= buffer_time) {
        clock += frame_delta;
        ++frames;
    }
    return static_cast<int>(std::lround((frames + 1) * frame_delta / kTickSeconds)) - 1;
}

}  // namespace

void Planner::measure_interaction_lights(const game_room& room, double frame_delta) {
    std::vector<std::vector<std::uint16_t>> near_point(static_cast<std::size_t>(lattice_count_));
    interaction_id_.assign(room.DetectLightArray.size(), -1);
    for (std::size_t index = 0; index < room.DetectLightArray.size(); ++index) {
        const DetectLight& light = room.DetectLightArray[index];
        if (light.LightClass != DetectLight::InteractionLight || !light.light_object()) continue;
        const engine::SensorArea& area = *light.light_object();
        const Pose pose{area.position(), area.rotation()};
        const float reach = light_reach(light) + body_radius_ + style_.danger_margin + kLattice;
        // The stretch of route within reach, found on the lattice first.
        float from = route_.length();
        float to = 0.0f;
        for (std::int32_t i = 0; i < lattice_count_; ++i) {
            const float s = static_cast<float>(i) * kLattice;
            if ((route_.point_at(s) - pose.position).length() > reach) continue;
            from = std::min(from, s - kLattice);
            to = std::max(to, s + kLattice);
        }
        if (from > to) continue;
        InteractionLight l;
        l.index = static_cast<std::uint16_t>(index);
        l.touching = intervals_where(route_, from, to, [&](Vec2 p) { return light_covers(light, pose, p, body_radius_ + kTouchMargin); });
        l.near = intervals_where(route_, from, to, [&](Vec2 p) { return light_covers(light, pose, p, body_radius_ + style_.danger_margin); });
        if (l.near.empty()) continue;
        const InteractionRedLight& r = light.RedLight3;
        l.alert_end_ticks = static_cast<int>(std::lround(r.AlertTimeEnd / kTickSeconds));
        l.flash_end_ticks = static_cast<int>(std::lround(r.InteractionEndTime / kTickSeconds));
        l.cycle_end_ticks = cycle_end_ticks_as_counted(r.InteractionBufferTime, frame_delta);
        const auto id = static_cast<std::uint16_t>(interaction_.size());
        interaction_id_[index] = id;
        for (std::int32_t i = 0; i < lattice_count_; ++i) {
            const float s = static_cast<float>(i) * kLattice;
            for (const Interval& near : l.near) {
                if (near.high >= s - 4.5f * kLattice && near.low <= s + 4.5f * kLattice) {
                    near_point[static_cast<std::size_t>(i)].push_back(id);
                    break;
                }
            }
        }
        interaction_.push_back(std::move(l));
    }
    reach_begin_.assign(1, 0);
    for (std::int32_t a = 0; a < lattice_count_; ++a) {
        for (const std::int32_t move : kLatticeMoves) {
            const std::int32_t b = a + move;
            const float low = static_cast<float>(std::min(a, b)) * kLattice;
            const float high = static_cast<float>(std::max(a, b)) * kLattice;
            for (const std::uint16_t id : near_point[static_cast<std::size_t>(a)]) {
                const InteractionLight& light = interaction_[id];
                MoveReach reach{id, overlaps(light.near, low, high), overlaps(light.touching, low, high), 0, 0};
                for (int j = 0; j < kTicksPerStep; ++j) {
                    const float s = (static_cast<float>(a) + static_cast<float>(b - a) * static_cast<float>(j + 1) / kTicksPerStep) * kLattice;
                    if (inside(light.near, s)) reach.near_ticks = static_cast<std::uint8_t>(reach.near_ticks | 1u << j);
                    if (inside(light.touching, s)) reach.touching_ticks = static_cast<std::uint8_t>(reach.touching_ticks | 1u << j);
                }
                move_reach_.push_back(reach);
            }
        }
        reach_begin_.push_back(static_cast<std::uint32_t>(move_reach_.size()));
    }
}

int Planner::interaction_id(std::size_t room_index) const {
    return room_index < interaction_id_.size() ? interaction_id_[room_index] : -1;
}

const std::uint8_t* Planner::covered_at(std::int32_t step) const {
    std::int32_t k = step % period_steps_;
    if (k < 0) k += period_steps_;
    return &covered_[static_cast<std::size_t>(k) * static_cast<std::size_t>(lattice_count_)];
}

bool Planner::covered(std::int32_t step, std::int32_t lattice) const { return covered_at(step)[lattice] != 0; }

bool Planner::run_cycles(std::int32_t step, const AgentState& from, AgentState& to, bool hidden, int margin) const {
    const auto a = static_cast<std::size_t>(from.lattice);
    const std::size_t nearby = (reach_begin_[a + 1] - reach_begin_[a]) / kLatticeMoves.size();
    if (to.cycle_count == 0 && (hidden || nearby == 0)) return true;
    const MoveReach* reach = &move_reach_[reach_begin_[a] + move_slot(to.lattice - from.lattice) * nearby];
    const std::int32_t first_tick = step * kTicksPerStep + 1;
    const std::int32_t last_tick = first_tick + kTicksPerStep - 1;
    // The tick from which each light is idle again within this step; running cycles that
    // end in it are dropped, and their lights may trigger anew after the end.
    std::array<std::int32_t, kMaxRunningCycles> idle_from{};
    std::array<std::uint16_t, kMaxRunningCycles> ending{};
    std::size_t ended = 0;
    std::size_t kept = 0;
    for (std::size_t c = 0; c < to.cycle_count; ++c) {
        const RunningCycle cycle = to.cycles[c];
        const InteractionLight& light = interaction_[cycle.light];
        const std::int32_t idle = cycle.trigger_tick + light.cycle_end_ticks + 1;
        if (!hidden) {
            // A light not near the point is beyond the margin of every move from it.
            const MoveReach* r = reach;
            while (r != reach + nearby && r->light != cycle.light) ++r;
            if (r != reach + nearby && r->near_stretch) {
                const std::int32_t flash_from = std::max(first_tick, cycle.trigger_tick + light.alert_end_ticks - margin);
                const std::int32_t flash_to = std::min(last_tick, cycle.trigger_tick + light.flash_end_ticks - 1 + margin);
                if (flash_from <= flash_to && (r->near_ticks & ticks_between(flash_from - first_tick, flash_to - first_tick))) {
                    return false;
                }
            }
        }
        if (idle <= last_tick) {
            idle_from[ended] = std::max(idle, first_tick);
            ending[ended++] = cycle.light;
            continue;
        }
        to.cycles[kept++] = cycle;
    }
    to.cycle_count = static_cast<std::uint8_t>(kept);
    if (hidden) return true;
    bool added = false;
    for (const MoveReach* r = reach; r != reach + nearby; ++r) {
        if (!r->touching_stretch) continue;
        const std::uint16_t id = r->light;
        std::int32_t from_tick = first_tick;
        bool running = false;
        for (std::size_t c = 0; c < to.cycle_count; ++c) running = running || to.cycles[c].light == id;
        if (running) continue;
        for (std::size_t e = 0; e < ended; ++e) {
            if (ending[e] == id) from_tick = idle_from[e];
        }
        const unsigned touching = static_cast<unsigned>(r->touching_ticks) >> (from_tick - first_tick);
        if (touching == 0) continue;
        if (to.cycle_count == kMaxRunningCycles) return false;
        // A light triggered in this step flashes a second later at the soonest.
        to.cycles[to.cycle_count++] = {id, from_tick + std::countr_zero(touching)};
        added = true;
    }
    if (added) {
        std::sort(to.cycles.begin(), to.cycles.begin() + to.cycle_count,
                  [](const RunningCycle& x, const RunningCycle& y) { return x.light < y.light; });
    }
    return true;
}

// Hiding is worth it only where a light is about to reach the agent or one it woke is running,
// and only where the entry can end before a timed light arrives.
bool Planner::danger_soon(std::int32_t step, const AgentState& s) const {
    // At a frame rate below the tick's the entry ends up to a frame later than its half
    // second: the step after it must still be clear of the timed lights.
    if (frame_slack_ticks_ > 0 && covered(step + kTransitionSteps, s.lattice)) return false;
    return s.cycle_count > 0 || covered_between(step + 1, step + kTransitionSteps + kHideLookahead, s.lattice);
}

// The agent stands still a step after its exit ends too, and a timed light that grazes it then
// would catch it before it could step away.
bool Planner::light_near_after_exit(std::int32_t step, const AgentState& s) const {
    return covered_between(step, step + kTransitionSteps + 1, s.lattice);
}

bool Planner::covered_between(std::int32_t first_step, std::int32_t last_step, std::int32_t lattice) const {
    for (std::int32_t step = first_step; step <= last_step; ++step) {
        if (covered(step, lattice)) return true;
    }
    return false;
}

// A dash once begun runs its least length in one direction, and none is planned into the
// reserve; `run` becomes the dash's count of steps after this one.
bool Planner::dash_allowed(const AgentState& from, Act act, std::int8_t& run) const {
    const bool forward = act == Act::dash;
    const bool dashing = forward || act == Act::dash_back;
    const int least = style_.min_dash_steps;
    const bool owed = from.dash_run != 0 && std::abs(from.dash_run) < least;
    const bool same_way = dashing && from.dash_run != 0 && (from.dash_run > 0) == forward;
    if (owed && !same_way) return false;
    run = 0;
    if (!dashing) return true;
    const int needed = style_.dash_reserve + (same_way ? 1 : least) * kPerStep;
    if (from.dash < std::max(needed, kPerStep)) return false;
    if (least > 1) {
        const int length = same_way ? std::min(std::abs(from.dash_run) + 1, least) : 1;
        run = static_cast<std::int8_t>(forward ? length : -length);
    }
    return true;
}

bool Planner::expand(std::int32_t step, const AgentState& from, Act act, AgentState& to, int margin) const {
    to = from;
    const std::uint8_t status = from.status;
    // Stealth: entering and leaving take five steps; the body is still in every stealth state.
    if (status != 0) {
        if (act != Act::stand && act != Act::unhide) return false;
        if (act == Act::unhide && (status != 2 || from.stealth < kStealthExitEnergy + kPerStep)) return false;
        if (act == Act::unhide && from.status_steps < style_.min_hidden_steps) return false;
        if (act == Act::unhide && light_near_after_exit(step, from)) return false;
        to.stealth = static_cast<std::int16_t>(from.stealth - kPerStep);
        to.dash = static_cast<std::int16_t>(std::min(kDashFull, from.dash + kPerStep / 2));
        if (act == Act::unhide) {
            to.status = 3;
            to.status_steps = 1;
        } else if (status == 2) {
            to.status_steps = static_cast<std::uint8_t>(std::min<int>(from.status_steps + 1, style_.min_hidden_steps));
        } else {
            to.status_steps = static_cast<std::uint8_t>(from.status_steps + 1);
            if (to.status_steps >= kTransitionSteps) {
                to.status = status == 1 ? 2 : 0;
                to.status_steps = 0;
            }
        }
        // Never let the energy run out in hiding: the exit it forces is not the plan's.
        if (to.status != 0 && to.status != 3 && to.stealth <= kStealthExitEnergy + 2 * kPerStep) return false;
    } else {
        if (act == Act::unhide || (act == Act::hide && !style_.stealth)) return false;
        if (!dash_allowed(from, act, to.dash_run)) return false;
        const int move = lattice_move(act);
        to.lattice = from.lattice + move;
        if (to.lattice < 0 || to.lattice >= lattice_count_) return false;
        if (!from.have_info && to.lattice > info_lattice_end_) return false;
        if (act == Act::dash || act == Act::dash_back) {
            to.dash = static_cast<std::int16_t>(from.dash - kPerStep);
        } else {
            const int refill = move == 0 ? kPerStep / 2 : kPerStep / 4;
            to.dash = static_cast<std::int16_t>(std::min(kDashFull, from.dash + refill));
        }
        if (act == Act::hide) {
            if (from.stealth < kStealthEntryEnergy + kPerStep || !danger_soon(step, from)) return false;
            to.status = 1;
            to.status_steps = 1;
            to.stealth = static_cast<std::int16_t>(from.stealth - kPerStep);
        } else {
            const int refill = move == 0 ? 4 * kPerStep : 2 * kPerStep;
            to.stealth = static_cast<std::int16_t>(std::min(kStealthFull, from.stealth + refill));
        }
    }

    // Only a step begun and ended in full stealth is safe from every light.
    const bool hidden = status == 2 && act != Act::unhide;
    if (!hidden) {
        const std::uint8_t* covered_now = covered_at(step);
        for (std::int32_t x = std::min(from.lattice, to.lattice); x <= std::max(from.lattice, to.lattice); ++x) {
            if (covered_now[x]) return false;
        }
    }
    if (!run_cycles(step, from, to, hidden, margin + frame_slack_ticks_)) return false;

    // The info point and the exit count the agent while it stays inside.
    const auto count = [&](const std::vector<std::uint8_t>& zone, std::int16_t& ticks) {
        const bool in_from = zone[static_cast<std::size_t>(from.lattice)] != 0;
        const bool in_to = zone[static_cast<std::size_t>(to.lattice)] != 0;
        if (in_from && in_to) ticks = static_cast<std::int16_t>(ticks + kTicksPerStep);
        if (!in_from && !in_to) ticks = static_cast<std::int16_t>(std::max(0, ticks - kTicksPerStep));
    };
    if (!to.have_info) {
        count(info_inside_, to.info_ticks);
        if (to.info_ticks >= kCountedTicks) to.have_info = true;
    } else {
        count(exit_inside_, to.exit_ticks);
    }
    return true;
}

namespace {

double standing_steps(int counted_ticks) { return (kCountedTicks - counted_ticks) / static_cast<double>(kTicksPerStep); }

// The bound from its parts: the steps of route left, the steps to stand in the two counts,
// and the steps of dash in the tank.
std::int32_t finish_bound(double remaining, double standing, double dash_in_tank) {
    const double dash_steps = dash_in_tank + standing / 2.0;
    const double moving = std::max(remaining / 4.0, (remaining - 3.0 * dash_steps) / 1.75);
    return static_cast<std::int32_t>(std::max(0.0, moving + standing));
}

}  // namespace

std::int32_t fewest_steps_to_finish(float distance, const AgentState& s) {
    const double standing = (s.have_info ? 0.0 : standing_steps(s.info_ticks)) + standing_steps(s.exit_ticks);
    const double remaining = std::max(0.0f, distance) / kLattice;
    return finish_bound(remaining, standing, s.dash / static_cast<double>(kPerStep));
}

void Planner::tabulate_finish_bound() {
    for (std::int32_t i = 0; i < lattice_count_; ++i) {
        remaining_steps_.push_back(std::max(0.0f, static_cast<float>(exit_lattice_begin_ - i) * kLattice) / kLattice);
    }
    for (int ticks = 0; ticks <= kCountedTicks + kTicksPerStep; ++ticks) standing_steps_.push_back(standing_steps(ticks));
    for (int dash = 0; dash <= kDashFull; ++dash) dash_steps_.push_back(dash / static_cast<double>(kPerStep));
}

// A state that cannot make the deadline even so is dropped. The same sums as
// fewest_steps_to_finish, their divisions looked up.
std::int32_t Planner::steps_to_finish_at_best(const AgentState& s) const {
    const auto in = [](const std::vector<double>& table, int at) { return at >= 0 && static_cast<std::size_t>(at) < table.size(); };
    if (!in(standing_steps_, s.info_ticks) || !in(standing_steps_, s.exit_ticks) || !in(dash_steps_, s.dash)) {
        return fewest_steps_to_finish(static_cast<float>(exit_lattice_begin_ - s.lattice) * kLattice, s);
    }
    const double standing = (s.have_info ? 0.0 : standing_steps_[static_cast<std::size_t>(s.info_ticks)]) +
                            standing_steps_[static_cast<std::size_t>(s.exit_ticks)];
    return finish_bound(remaining_steps_[static_cast<std::size_t>(s.lattice)], standing, dash_steps_[static_cast<std::size_t>(s.dash)]);
}

std::optional<Plan> Planner::plan(std::int32_t first_step, const AgentState& observed, std::int32_t deadline) const {
    if (auto wide = plan_keeping(FlashMargin::wide, first_step, observed, deadline)) return wide;
    return plan_keeping(FlashMargin::fallback, first_step, observed, deadline);
}

std::optional<Plan> Planner::plan_keeping(FlashMargin margin, std::int32_t first_step, const AgentState& observed,
                                          std::int32_t deadline) const {
    // An agent seen at the very end of the route rounds to the point past its last one.
    AgentState start = observed;
    start.lattice = std::clamp(start.lattice, 0, lattice_count_ - 1);
    return search(first_step, start, deadline,
                  margin == FlashMargin::wide ? style_.flash_margin_ticks : style_.fallback_flash_margin_ticks);
}

// The plan that ends with `last` from the tree's node `link`: its acts read back through
// the tree, its states made again by the same moves as in the search.
Plan Planner::plan_through(const std::vector<TreeLink>& tree, std::int32_t first_step, const AgentState& start,
                           std::int32_t link, Act last, int margin) const {
    std::vector<Act> acts{last};
    for (std::int32_t n = link; tree[static_cast<std::size_t>(n)].parent >= 0; n = tree[static_cast<std::size_t>(n)].parent) {
        acts.push_back(tree[static_cast<std::size_t>(n)].act);
    }
    std::reverse(acts.begin(), acts.end());
    Plan plan;
    plan.first_step = first_step;
    plan.start = start;
    AgentState at = start;
    for (std::size_t i = 0; i < acts.size(); ++i) {
        AgentState after;
        expand(first_step + static_cast<std::int32_t>(i), at, acts[i], after, margin);
        plan.steps.push_back({acts[i], after});
        at = after;
    }
    return plan;
}

std::optional<Plan> Planner::search(std::int32_t first_step, const AgentState& start, std::int32_t deadline,
                                    int margin) const {
    // One search tree for every plan of the thread: players plan afresh often, on several
    // ways, and a tree of millions of nodes grown anew each time cost more in fresh pages
    // than in the search itself. The tree holds only how each state that survived a step's
    // cut was reached, its parent and act: the plan found makes its states again from the
    // start. The states of the layer under way, and the step's new ones until the cut, are
    // kept apart.
    static thread_local std::vector<TreeLink> tree;
    static thread_local std::vector<SearchNode> fresh;
    tree.clear();
    tree.push_back({-1, Act::stand});
    struct LayerNode {
        AgentState state;
        std::int32_t link;  // in the tree
    };
    std::vector<LayerNode> layer{{start, 0}};
    std::vector<LayerNode> next;
    static thread_local StateIndex best;
    struct Ranked {
        std::uint64_t bucket;
        double worth;
        std::int32_t node;
        std::uint32_t room;  // how many of its bucket are kept
    };
    std::vector<Ranked> ranked;
    // The acts worth trying in and out of stealth, in the same order: `expand` refuses the others.
    constexpr Act kActs[] = {Act::stand, Act::walk, Act::dash, Act::walk_back, Act::dash_back, Act::hide};
    constexpr Act kStealthActs[] = {Act::stand, Act::unhide};
    struct Move {
        AgentState state;
        Act act;
        std::uint64_t key;
    };
    // Made once: `expand` writes every field of a state.
    std::array<Move, std::size(kActs)> moves;

    for (std::int32_t step = first_step; step < std::min(deadline, first_step + kMostSteps) && !layer.empty(); ++step) {
        best.clear();
        fresh.clear();
        for (const LayerNode& node : layer) {
            // Every move from the node is made first, and the slot of each new state's key
            // fetched meanwhile; then they are looked up in order, as one by one.
            std::size_t made = 0;
            const std::int32_t at = node.link;
            const AgentState& from = node.state;
            const std::span<const Act> acts = from.status != 0 ? std::span<const Act>(kStealthActs) : std::span<const Act>(kActs);
            for (const Act act : acts) {
                if (!expand(step, from, act, moves[made].state, margin)) continue;
                moves[made].act = act;
                moves[made].key = key_of(moves[made].state);
                best.prefetch(moves[made].key);
                ++made;
            }
            for (std::size_t m = 0; m < made; ++m) {
                const AgentState& to = moves[m].state;
                const Act act = moves[m].act;
                if (to.exit_ticks >= kCountedTicks) return plan_through(tree, first_step, start, at, act, margin);
                const std::uint64_t key = moves[m].key;
                if (const std::int32_t found = best.find(key); found >= 0) {
                    // The state kept could make the deadline, and this one has more in hand.
                    SearchNode& kept = fresh[static_cast<std::size_t>(found)];
                    if (energy_worth(to) > energy_worth(kept.state)) kept = {to, at, act};
                    continue;
                }
                if (step + steps_to_finish_at_best(to) > deadline) continue;
                best.insert(key, static_cast<std::int32_t>(fresh.size()));
                fresh.push_back({to, at, act});
            }
        }
        // Keep the most promising few at every stretch of the route, not only at its
        // front: the way on may need a long wait further back. Each stage of a stealth
        // entry or exit is kept apart, else the fresh entries, with the most energy,
        // would crowd out the ones about to be hidden when a light comes.
        std::int32_t front = 0;
        for (const SearchNode& n : fresh) front = std::max(front, n.state.lattice);
        ranked.clear();
        for (std::size_t n = 0; n < fresh.size(); ++n) {
            const AgentState& a = fresh[n].state;
            if (a.lattice < front - kKeptBehind) continue;
            const std::uint64_t bucket = (static_cast<std::uint64_t>(a.have_info) << 40) |
                                         (static_cast<std::uint64_t>(a.lattice / kBucketLattice) << 16) |
                                         (static_cast<std::uint64_t>(a.status * 16 + a.status_steps) << 8) | a.cycle_count;
            // A stage of stealth keeps one state, the normal state a few.
            ranked.push_back({bucket, -progress(a), static_cast<std::int32_t>(n), a.status == 0 ? kPerBucket : 1});
        }
        std::sort(ranked.begin(), ranked.end(), [](const Ranked& x, const Ranked& y) {
            return x.bucket != y.bucket ? x.bucket < y.bucket : x.worth < y.worth;
        });
        next.clear();
        for (std::size_t i = 0, in_bucket = 0; i < ranked.size(); ++i) {
            in_bucket = i > 0 && ranked[i].bucket == ranked[i - 1].bucket ? in_bucket + 1 : 0;
            if (in_bucket >= ranked[i].room) continue;
            const SearchNode& kept = fresh[static_cast<std::size_t>(ranked[i].node)];
            next.push_back({kept.state, static_cast<std::int32_t>(tree.size())});
            tree.push_back({kept.parent, kept.act});
        }
        layer.swap(next);
    }
    return std::nullopt;
}

}  // namespace blindspot::bot
