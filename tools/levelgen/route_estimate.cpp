/*
 * Searches for the quickest play of a route in steps of one tick and one position along the line.
 * Positions are first marked as blocked, lit or near a timed light; runs of lit positions become
 * stretches with crossings planned in advance, and a table records where timed lights touch the
 * route at each tick. The search then carries forward the most dash energy possible for each phase
 * and position. Dwells and crossings last longer than a tick, so they wait in a pending list until
 * the tick on which they end.
 */
#include "tools/levelgen/route_estimate.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <variant>

namespace blindspot::levelgen {

namespace {

// One position per tick makes walking 5 / 0.05 = 100 units a second and dashing 400. The formula
// in plan_crossings has these speeds written out, so they must change together.
constexpr double kStep = 5.0;       // units along the route per position
constexpr double kTick = 0.05;      // seconds per time step; walking moves one position per tick
constexpr int kDashPositions = 4;   // dashing is four times as fast
constexpr double kBody = 36.0;
constexpr double kLitMargin = 2.0;      // the interaction lights' shapes, grown a little
constexpr double kDangerMargin = 8.0;   // moving and turning lights, grown a little more
constexpr double kFlashMargin = 0.12;   // leave an interaction light this long before its flash
constexpr int kDwellTicks = 60;         // 3 s
// Both the starting energy and its cap, in seconds of dashing: a tick of dash costs kTick.
constexpr double kFullDash = 3.0;

// The positions, both ends included, at which one light touches the body, and the seconds after
// entering until it flashes.
struct LitInterval {
    int first;
    int last;
    double alert_end;
};

// One run of interaction light and the ways to cross it, each a position per tick.
struct Crossing {
    // Entry i is the position after i + 1 ticks; the last entry is the first position beyond the
    // stretch.
    std::vector<int> positions;
    // The deepest dip below the starting energy, whereas energy_change is the net result. Ten
    // ticks of dash followed by four of walking need 0.5 but change the energy by -0.45.
    double energy_needed = 0.0;
    double energy_change = 0.0;
};

struct Stretch {
    int first;
    int last;
    std::vector<LitInterval> lights;
    std::vector<Crossing> crossings;
};

// Positions per tick from just before the stretch to just after it, dashing where `dash` says.
Crossing plan_crossing(const Stretch& stretch, const std::vector<bool>& dash) {
    Crossing crossing;
    int at = stretch.first - 1;
    double used = 0.0;
    double lowest = 0.0;
    while (at <= stretch.last) {
        // Index 0 stands for the position just before the stretch, so index p - first + 1 belongs
        // to position p.
        const bool dashing = dash[at - stretch.first + 1];
        at = std::min(at + (dashing ? kDashPositions : 1), stretch.last + 1);
        // Walking gives back a quarter of the time walked, dashing uses up the full time.
        used += dashing ? -kTick : 0.25 * kTick;
        lowest = std::min(lowest, used);
        crossing.positions.push_back(at);
    }
    crossing.energy_needed = -lowest;
    crossing.energy_change = used;
    return crossing;
}

bool crossing_in_time(const Stretch& stretch, const Crossing& crossing) {
    for (const LitInterval& light : stretch.lights) {
        int entered = -1;
        int left = -1;
        for (std::size_t i = 0; i < crossing.positions.size(); ++i) {
            // A dash can jump over the exact edge, so the first position at or past it counts as
            // the entry. Each plan ends beyond the stretch, so both ticks are always found.
            if (entered < 0 && crossing.positions[i] >= light.first) entered = static_cast<int>(i);
            if (left < 0 && crossing.positions[i] > light.last) left = static_cast<int>(i);
        }
        if ((left - entered) * kTick > light.alert_end - kFlashMargin) return false;
    }
    return true;
}

void plan_crossings(Stretch& stretch) {
    const int span = stretch.last - stretch.first + 2;
    // Least dash: each light dashed from its edge for as long as walking would be too slow.
    std::vector<bool> dash(span + 1, false);
    for (const LitInterval& light : stretch.lights) {
        const double overlap = (light.last - light.first + 1) * kStep;
        // With T seconds allowed and d of them dashed, the way covered is 100 * T + 300 * d,
        // solved here for d. A light 200 units long with T = 1.4 needs 60 / 300 = 0.2 s of dash,
        // which covers 80 units or 16 positions.
        const double needed = (overlap - 100.0 * (light.alert_end - kFlashMargin)) / 300.0;
        const int dash_positions = static_cast<int>(std::ceil(std::max(needed, 0.0) * 400.0 / kStep));
        for (int p = light.first; p < light.first + dash_positions && p <= stretch.last; ++p) {
            dash[p - stretch.first + 1] = true;
        }
    }
    // Two plans are offered: this one spares energy, the full dash below saves time. Each is kept
    // only if it clears all lights of the stretch in time, so the list can stay empty.
    Crossing least = plan_crossing(stretch, dash);
    if (crossing_in_time(stretch, least)) stretch.crossings.push_back(least);
    std::fill(dash.begin(), dash.end(), true);
    Crossing full = plan_crossing(stretch, dash);
    if (crossing_in_time(stretch, full)) stretch.crossings.push_back(full);
}

// A state that becomes valid at a later tick, the tick being its index in the pending list.
struct Pending {
    int phase;
    int position;
    double energy;
};

}  // namespace

RouteEstimate estimate_route(const LevelDescription& level, const Route& route, double time_limit) {
    RouteEstimate estimate;
    // A length of 1003 gives 201 positions. The last one is set to the very end of the line, at
    // 1003 instead of 1000.
    const int count = static_cast<int>(std::floor(route.length / kStep)) + 1;
    const int info_at = std::clamp(static_cast<int>(std::lround(route.info_distance / kStep)), 0, count - 1);
    const int end_at = count - 1;
    std::vector<Point> position(count);
    for (int k = 0; k < count; ++k) position[k] = point_along(route, k == end_at ? route.length : k * kStep);

    // Static lights: never to be touched. Interaction lights: crossed in one go.
    std::vector<bool> blocked(count, false);
    std::vector<bool> lit(count, false);
    std::vector<std::vector<int>> lit_by(count);
    struct Dynamic {
        const LightDescription* light;
        std::vector<int> near;
    };
    std::vector<Dynamic> dynamics;
    // A set, so a light that touches many positions is counted once.
    std::set<int> crossed;
    for (std::size_t j = 0; j < level.Lights.size(); ++j) {
        const LightDescription& light = level.Lights[j];
        if (const auto* s = std::get_if<StaticLightDescription>(&light)) {
            for (int k = 0; k < count; ++k) {
                if (body_touches_shape(s->index, to_point(s->Position), position[k], kBody + kDangerMargin)) blocked[k] = true;
            }
        } else if (const auto* in = std::get_if<InteractionLightDescription>(&light)) {
            for (int k = 0; k < count; ++k) {
                if (body_touches_shape(in->index, to_point(in->Position), position[k], kBody + kLitMargin)) {
                    lit[k] = true;
                    lit_by[k].push_back(static_cast<int>(j));
                    crossed.insert(static_cast<int>(j));
                }
            }
        } else {
            // For timed lights only the positions within their farthest reach are collected, which
            // keeps the filling of the danger table short.
            Dynamic dynamic{&light, {}};
            for (int k = 0; k < count; ++k) {
                double reach = 0.0;
                if (const auto* m = std::get_if<MovingLightDescription>(&light)) {
                    reach = distance_to_segment(position[k], to_point(m->StartPosition), to_point(m->ProcessPosition[0]));
                    if (reach <= 170.0 + kBody + kDangerMargin) dynamic.near.push_back(k);
                } else {
                    const Vec2 apex = std::holds_alternative<RotatingLightDescription>(light)
                                          ? std::get<RotatingLightDescription>(light).Position
                                          : std::get<CustomRotatingLightDescription>(light).Position;
                    if (distance(position[k], to_point(apex)) <= kBeamLength + kBody + kDangerMargin) dynamic.near.push_back(k);
                }
            }
            if (!dynamic.near.empty()) dynamics.push_back(std::move(dynamic));
        }
    }
    estimate.route_lights = static_cast<int>(crossed.size());
    estimate.blocked_positions = static_cast<int>(std::count(blocked.begin(), blocked.end(), true));
    estimate.dynamic_lights_near = static_cast<int>(dynamics.size());
    // The player has to stand at these three places. The check also protects the indices below:
    // with both ends of the route unlit, each stretch has a position before it and one after it.
    if (blocked[0] || blocked[info_at] || blocked[end_at] || lit[0] || lit[info_at] || lit[end_at]) {
        estimate.failure = "a light on the spawn, the info point or the exit";
        return estimate;
    }

    std::vector<Stretch> stretches;
    std::vector<int> stretch_at(count, -1);
    for (int k = 0; k < count;) {
        if (!lit[k]) {
            ++k;
            continue;
        }
        Stretch stretch{k, k, {}, {}};
        while (stretch.last + 1 < count && lit[stretch.last + 1]) ++stretch.last;
        std::vector<int> lights;
        for (int p = stretch.first; p <= stretch.last; ++p) {
            for (int j : lit_by[p]) {
                if (std::find(lights.begin(), lights.end(), j) == lights.end()) lights.push_back(j);
            }
        }
        // Each light spans from its first to its last touched position in this stretch, gaps
        // included, because its time is counted from entering to leaving for good.
        for (int j : lights) {
            LitInterval interval{count, -1, std::get<InteractionLightDescription>(level.Lights[j]).AlertTimeEnd};
            for (int p = stretch.first; p <= stretch.last; ++p) {
                if (std::find(lit_by[p].begin(), lit_by[p].end(), j) != lit_by[p].end()) {
                    interval.first = std::min(interval.first, p);
                    interval.last = std::max(interval.last, p);
                }
            }
            stretch.lights.push_back(interval);
        }
        plan_crossings(stretch);
        estimate.longest_stretch = std::max(estimate.longest_stretch, (stretch.last - stretch.first + 1) * kStep);
        if (stretch.crossings.empty()) {
            estimate.failure = "a run of interaction light too long to cross before it flashes";
            return estimate;
        }
        // With the info point neither in the stretch nor directly behind it, a crossing starts and
        // ends within one phase. The search relies on that when it keeps the phase unchanged
        // across a crossing.
        if ((info_at >= stretch.first && info_at <= stretch.last + 1) || stretch.first == 0) {
            estimate.failure = "interaction light at the info point";
            return estimate;
        }
        // Filed under the position before the stretch, where the crossing begins. Stretches are as
        // long as possible, so at least one unlit position separates them and no two share an
        // entry.
        stretch_at[stretch.first - 1] = static_cast<int>(stretches.size());
        stretches.push_back(std::move(stretch));
        k = stretches.back().last + 1;
    }
    estimate.lit_stretches = static_cast<int>(stretches.size());

    const int ticks = static_cast<int>(std::ceil(time_limit / kTick)) + 1;
    // danger[t * count + k]: a moving or turning light touches position k at tick t.
    std::vector<bool> danger(static_cast<std::size_t>(ticks + kDwellTicks + 200) * count, false);
    // The table runs past the time limit because a dwell begun on the last tick looks 60 ticks
    // ahead, and a crossing looks ahead by its own length.
    const int horizon = ticks + kDwellTicks + 200;
    for (const Dynamic& dynamic : dynamics) {
        for (int t = 0; t < horizon; ++t) {
            const double clock = t * kTick;
            for (int k : dynamic.near) {
                bool touches = false;
                if (const auto* m = std::get_if<MovingLightDescription>(dynamic.light)) {
                    touches = body_touches_shape(m->index, moving_position(*m, clock), position[k], kBody + kDangerMargin);
                } else if (const auto* r = std::get_if<RotatingLightDescription>(dynamic.light)) {
                    touches = body_touches_beams(to_point(r->Position), rotating_heading(*r, clock), 4, position[k],
                                                 kBody + kDangerMargin);
                } else {
                    const auto& c = std::get<CustomRotatingLightDescription>(*dynamic.light);
                    touches = body_touches_beams(to_point(c.Position), custom_heading(c, clock), 1, position[k],
                                                 kBody + kDangerMargin);
                }
                if (touches) danger[static_cast<std::size_t>(t) * count + k] = true;
            }
        }
    }
    const auto safe = [&](int t, int k) { return !blocked[k] && !danger[static_cast<std::size_t>(t) * count + k]; };
    // Standing still must be safe on the first and the last tick too, hence 61 checks for 60
    // ticks.
    const auto safe_dwell = [&](int t, int k) {
        for (int d = 0; d <= kDwellTicks; ++d) {
            if (!safe(t + d, k)) return false;
        }
        return true;
    };

    // Best dash energy per phase (0 before the information, 1 after) and position, tick by tick.
    std::vector<std::vector<double>> best(2, std::vector<double>(count, -1.0));
    std::vector<std::vector<Pending>> pending(horizon + 1);
    best[0][0] = kFullDash;
    for (int t = 0; t < ticks; ++t) {
        // Starts empty each tick, with -1 for unreachable; a state survives only through a move or
        // a wait that leads into it.
        std::vector<std::vector<double>> next(2, std::vector<double>(count, -1.0));
        // Of two ways to the same phase, position and tick only the one with more energy is kept,
        // since it can do whatever the other can.
        const auto reach = [&](int phase, int k, double energy) {
            if (!safe(t + 1, k)) return;
            next[phase][k] = std::max(next[phase][k], std::min(energy, kFullDash));
        };
        for (int phase = 0; phase < 2; ++phase) {
            // The phases meet at the info point: the first ends there and the second starts there,
            // so the second never searches the way before it.
            const int limit = phase == 0 ? info_at : end_at;
            for (int k = phase == 0 ? 0 : info_at; k <= limit; ++k) {
                const double energy = best[phase][k];
                // Arrivals from the pending list do not pass through reach, so the position is
                // tested again here.
                if (energy < 0.0 || !safe(t, k)) continue;
                estimate.furthest = std::max(estimate.furthest, k * kStep);
                // Ticks are tried in rising order, so the first safe dwell at the exit ends the
                // quickest play found. Begun at tick 400, it gives (400 + 60) * 0.05 = 23 s.
                if (k == limit && safe_dwell(t, k)) {
                    if (phase == 1) {
                        estimate.feasible = true;
                        estimate.time = (t + kDwellTicks) * kTick;
                        return estimate;
                    }
                    // Standing gives back half the time, here 1.5 s of dash for the 3 s at the
                    // info point. The cap is applied when the entry is merged.
                    pending[t + kDwellTicks].push_back({1, k, energy + 0.5 * kDwellTicks * kTick});
                }
                // Waiting is always offered, also at the info point or exit while a passing light
                // spoils the dwell.
                reach(phase, k, energy + 0.5 * kTick);
                if (k == limit) continue;
                // From here the way on leads only through a planned crossing. The continue keeps
                // ordinary steps and dashes from entering the light.
                if (stretch_at[k] >= 0) {
                    const Stretch& stretch = stretches[stretch_at[k]];
                    for (const Crossing& crossing : stretch.crossings) {
                        if (energy < crossing.energy_needed) continue;
                        bool clear = true;
                        // Entry i is reached at tick t + 1 + i, so the crossing is tested against
                        // the timed lights where they will be by then.
                        for (std::size_t i = 0; i < crossing.positions.size() && clear; ++i) {
                            clear = safe(t + 1 + static_cast<int>(i), crossing.positions[i]);
                        }
                        if (clear) {
                            pending[t + crossing.positions.size()].push_back(
                                {phase, stretch.last + 1, energy + crossing.energy_change});
                        }
                    }
                    continue;
                }
                reach(phase, k + 1, energy + 0.25 * kTick);
                if (energy > 0.0) {
                    const int to = std::min(k + kDashPositions, limit);
                    bool clear = true;
                    // All positions passed over must be unlit and safe, not just the landing
                    // point; otherwise a dash begun two positions before a stretch would end
                    // inside it.
                    for (int p = k + 1; p <= to && clear; ++p) clear = !lit[p] && safe(t + 1, p);
                    if (clear) reach(phase, to, std::max(energy - kTick, 0.0));
                }
            }
        }
        // Must follow the loop over the states: a full dash over a stretch of up to three
        // positions takes one tick, so this very tick can still add entries for t + 1.
        for (const Pending& p : pending[t + 1]) {
            next[p.phase][p.position] = std::max(next[p.phase][p.position], std::min(p.energy, kFullDash));
        }
        best = std::move(next);
    }
    estimate.failure = "no play within the time limit";
    return estimate;
}

}  // namespace blindspot::levelgen
