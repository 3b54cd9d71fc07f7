#include "bot/autoplay.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <iomanip>
#include <limits>
#include <numbers>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/physics_bodies.h"
#include "game/detect_light.h"
#include "game/game_room.h"
#include "game/mix_with_ratio.h"
#include "player/game_player.h"

namespace blindspot {

namespace {

using engine::Vec2;
using G = GlobalVariableScope;

constexpr double kNever = std::numeric_limits<double>::infinity();
// The forecast looks this far ahead, in steps of level clock.
constexpr double kHorizon = 3.0;
constexpr double kForecastStep = 1.0 / 30.0;
// Added to the agent's radius when testing whether a light would catch it, to cover the
// frame by which a light's picture leads its sensor.
constexpr float kSafetyMargin = 12.0f;
// Finger offsets from the joystick's centre: a walk well inside the dash ring, a dash
// well inside the rim.
constexpr float kWalkOffset = 50.0f;
constexpr float kDashOffset = 100.0f;
// A waypoint counts as reached within this distance.
constexpr float kReach = 4.0f;
// Below this the dash ring would only walk without refilling, so the bot walks.
constexpr double kLeastDashEnergy = 0.05;
constexpr double kStealthEntryEnergy = 1.0;
// Waiting longer than this for the way to clear, the bot goes on and hides when it must.
constexpr double kPatience = 2.0;
// Going on while hiding is the fallback needs the next catch this far off: the stealth
// entry, the tap's frame and a little to spare.
constexpr double kHideReserve = game_player::kStealthTransitionTime + 0.15;
// Leaving stealth to go on needs the exit, then a little way, before the next hiding.
constexpr double kLeaveStealthLead = game_player::kStealthTransitionTime + kHideReserve + 0.3;
// A play that has not ended after this much level clock is given up.
constexpr double kGiveUpClock = 600.0;
constexpr int kGiveUpFrames = 200000;

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Vec2 rotate(Vec2 v, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// ---------------------------------------------------------------------------------------
// The maze as cells joined by open sides.
class CellGrid {
public:
    explicit CellGrid(const game_room& room)
        : width_(room.LevelBlockWidth),
          height_(room.LevelBlockHeight),
          top_(room.LevelHaveTop),
          bottom_(room.LevelHaveButtom),
          left_(room.LevelHaveLeft),
          right_(room.LevelHaveRight) {}

    int cell_at(Vec2 world) const {
        const Vec2 level = world - game_room::kLevelOrigin;
        const int c = std::clamp(static_cast<int>(std::floor((level.x - 60.0f) / 360.0f)), 0, width_ - 1);
        const int r = std::clamp(static_cast<int>(std::floor((level.y - 60.0f) / 360.0f)), 0, height_ - 1);
        return r * width_ + c;
    }

    Vec2 centre(int cell) const {
        const int c = cell % width_;
        const int r = cell / width_;
        return Vec2{240.0f + 360.0f * static_cast<float>(c), 240.0f + 360.0f * static_cast<float>(r)} +
               game_room::kLevelOrigin;
    }

    // The cells from `from` to `to` along open sides, both included; empty when cut off.
    std::vector<int> path(int from, int to) const {
        const int count = width_ * height_;
        std::vector<int> previous(static_cast<std::size_t>(count), -1);
        std::deque<int> queue{from};
        previous[static_cast<std::size_t>(from)] = from;
        while (!queue.empty()) {
            const int cell = queue.front();
            queue.pop_front();
            if (cell == to) break;
            for (int next : neighbours(cell)) {
                if (previous[static_cast<std::size_t>(next)] != -1) continue;
                previous[static_cast<std::size_t>(next)] = cell;
                queue.push_back(next);
            }
        }
        if (previous[static_cast<std::size_t>(to)] == -1) return {};
        std::vector<int> cells{to};
        while (cells.back() != from) cells.push_back(previous[static_cast<std::size_t>(cells.back())]);
        std::reverse(cells.begin(), cells.end());
        return cells;
    }

private:
    bool flag(const std::vector<bool>& list, int cell) const {
        return static_cast<std::size_t>(cell) < list.size() && list[static_cast<std::size_t>(cell)];
    }

    // A side is a passage when neither of its two cells closes it.
    std::vector<int> neighbours(int cell) const {
        const int c = cell % width_;
        const int r = cell / width_;
        std::vector<int> out;
        if (c + 1 < width_ && !flag(right_, cell) && !flag(left_, cell + 1)) out.push_back(cell + 1);
        if (c > 0 && !flag(left_, cell) && !flag(right_, cell - 1)) out.push_back(cell - 1);
        if (r + 1 < height_ && !flag(bottom_, cell) && !flag(top_, cell + width_)) out.push_back(cell + width_);
        if (r > 0 && !flag(top_, cell) && !flag(bottom_, cell - width_)) out.push_back(cell - width_);
        return out;
    }

    int width_;
    int height_;
    const std::vector<bool>& top_;
    const std::vector<bool>& bottom_;
    const std::vector<bool>& left_;
    const std::vector<bool>& right_;
};

// ---------------------------------------------------------------------------------------
// Where a light will stand and how it will be turned at a level clock, from its record.

struct Pose {
    Vec2 position;
    float rotation;
};

// Runs start from the start point or the previous waypoint; between runs the light stays
// where the last run left it, which before the first run of a later cycle is the end of
// the cycle before.
Vec2 moving_light_position(const MovingRedLight& light, double clock) {
    const std::size_t n = light.MovingTime.size();
    if (n == 0) return light.StartPosition;
    const double length = light.SuspendTime[n - 1];
    const double t = cycle_time(clock, length);
    Vec2 resting = clock < length ? light.StartPosition : light.Position[n - 1];
    for (std::size_t j = 0; j < n; ++j) {
        if (t < light.MovingTime[j]) return resting;
        if (t < light.SuspendTime[j]) {
            const Vec2 from = j == 0 ? light.StartPosition : light.Position[j - 1];
            const double ratio = (t - light.MovingTime[j]) / (light.SuspendTime[j] - light.MovingTime[j]);
            return position_mix_with_ratio(from, light.Position[j], ratio);
        }
        resting = light.Position[j];
    }
    return resting;
}

double custom_light_heading(const CustomRotatingRedLight& light, double clock) {
    const std::size_t n = light.Direction.size();
    if (n == 0) return light.InitDirection;
    const double length = light.SuspendTime[n - 1];
    const double t = cycle_time(clock, length);
    double resting = clock < length ? light.InitDirection : light.Direction[n - 1];
    for (std::size_t j = 0; j < n; ++j) {
        if (t < light.RotateTime[j]) return resting;
        if (t < light.SuspendTime[j]) {
            const double from = j == 0 ? light.InitDirection : light.Direction[j - 1];
            const double ratio = (t - light.RotateTime[j]) / (light.SuspendTime[j] - light.RotateTime[j]);
            return rotate_mix_with_ratio(from, light.Direction[j], ratio);
        }
        resting = light.Direction[j];
    }
    return resting;
}

Pose light_pose(const DetectLight& light, double clock) {
    const engine::SensorArea& area = *light.light_object();
    Pose pose{area.position(), area.rotation()};
    switch (light.LightClass) {
        case DetectLight::MovingLight: pose.position = moving_light_position(light.RedLight2, clock); break;
        case DetectLight::RotatingLight: {
            const ContinuousRotatingRedLight& r = light.RedLight4;
            const double turned = cycle_time(clock, r.Duration) / r.Duration * 2.0 * std::numbers::pi;
            pose.rotation = static_cast<float>(r.ClockWise ? r.InitialRotate + turned : r.InitialRotate - turned);
            break;
        }
        case DetectLight::CustomRotatingLight:
            pose.rotation = static_cast<float>(custom_light_heading(light.RedLight5, clock));
            break;
        default: break;
    }
    return pose;
}

// Distance from `p` to the convex polygon's boundary, negative inside.
float polygon_signed_distance(const std::vector<Vec2>& points, Vec2 p) {
    float nearest = std::numeric_limits<float>::max();
    int side = 0;
    bool inside = true;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        const Vec2 ab = b - a;
        const float cross = ab.x * (p.y - a.y) - ab.y * (p.x - a.x);
        const int sign = cross > 0.0f ? 1 : cross < 0.0f ? -1 : 0;
        if (sign != 0 && side == 0) side = sign;
        if (sign != 0 && sign != side) inside = false;
        const float along = std::clamp(dot(p - a, ab) / std::max(dot(ab, ab), 1e-6f), 0.0f, 1.0f);
        nearest = std::min(nearest, (p - (a + ab * along)).length());
    }
    return inside ? -nearest : nearest;
}

// Whether a circle at `centre` overlaps any shape of the light standing at `pose`.
bool overlaps(const engine::SensorArea& area, Pose pose, Vec2 centre, float radius) {
    const Vec2 local = rotate(centre - pose.position, -pose.rotation);
    for (const engine::SensorShape& shape : area.shapes()) {
        switch (shape.kind) {
            case engine::SensorShape::Kind::circle:
                if ((local - shape.centre).length() < shape.radius + radius) return true;
                break;
            case engine::SensorShape::Kind::rect: {
                const Vec2 d = local - shape.centre;
                const float dx = std::max(std::abs(d.x) - shape.size.x / 2.0f, 0.0f);
                const float dy = std::max(std::abs(d.y) - shape.size.y / 2.0f, 0.0f);
                if (dx * dx + dy * dy < radius * radius) return true;
                break;
            }
            case engine::SensorShape::Kind::polygon:
                if (polygon_signed_distance(shape.points, local) < radius) return true;
                break;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// A plan for the next moments, and how long it keeps the agent out of the lights.

enum class Motion { hold, along_route };

struct Plan {
    Motion motion = Motion::hold;
    std::vector<Vec2> route;  // the points to pass, in order; then the agent stands
    bool dash = false;
    bool enter_stealth = false;
    bool leave_stealth = false;
};

class Forecast {
public:
    Forecast(const game_room& room, const G& g, const game_player& body, float agent_radius)
        : room_(room), g_(g), body_(body), radius_(agent_radius) {}

    // Level clock from now until the plan gets the agent caught, or kNever within the
    // horizon. Runs the lights' timetables and the interaction cycles on a copy, with the
    // agent's stealth states and energies as the game runs them.
    double first_catch(const Plan& plan) const {
        const std::vector<DetectLight>& lights = room_.DetectLightArray;
        std::vector<double> interaction(lights.size());
        for (std::size_t i = 0; i < lights.size(); ++i) interaction[i] = lights[i].RedLight3.InteractionTime;

        Vec2 position = room_.PlayerNode->position();
        double clock = g_.PlayerConsumedTime;
        double dash_energy = g_.PlayerDashEnergy;
        double stealth_energy = g_.PlayerStealthEnergy;
        std::int64_t status = g_.PlayerStatus;
        double stealth_time = body_.StealthTime;
        if (plan.enter_stealth || plan.leave_stealth) {
            status = plan.enter_stealth ? G::PlayerStatusEnterStealth : G::PlayerStatusExitStealth;
            stealth_time = 0.0;
        }
        std::size_t next = 0;

        // The first step is the next frame, when a touch made now takes effect.
        double dt = Harness::kFrame;
        for (double elapsed = dt; elapsed <= kHorizon; elapsed += dt) {
            clock += dt;
            if (status == G::PlayerStatusNormal && plan.motion == Motion::along_route) {
                const bool dashing = plan.dash && dash_energy > 0.0;
                if (dashing) dash_energy -= dt;
                float step = static_cast<float>((dashing ? game_player::kDashSpeed : game_player::kWalkSpeed) * dt);
                while (step > 0.0f && next < plan.route.size()) {
                    const Vec2 to = plan.route[next] - position;
                    const float distance = to.length();
                    if (distance <= step) {
                        position = plan.route[next++];
                        step -= distance;
                    } else {
                        position = position + to * (step / distance);
                        step = 0.0f;
                    }
                }
            }
            if (status != G::PlayerStatusNormal) {
                stealth_energy -= dt;
                if (stealth_energy <= game_player::kStealthExitEnergy) status = G::PlayerStatusExitStealth;
            }
            if (status == G::PlayerStatusEnterStealth || status == G::PlayerStatusExitStealth) {
                stealth_time += dt;
                if (stealth_time >= game_player::kStealthTransitionTime) {
                    status = status == G::PlayerStatusEnterStealth ? G::PlayerStatusStealth : G::PlayerStatusNormal;
                    stealth_time = 0.0;
                }
            }
            if (caught(lights, interaction, clock, dt, position, status)) return elapsed;
            dt = kForecastStep;
        }
        return kNever;
    }

private:
    bool caught(const std::vector<DetectLight>& lights, std::vector<double>& interaction, double clock, double dt,
                Vec2 position, std::int64_t status) const {
        const bool hidden = status == G::PlayerStatusStealth;
        bool caught_now = false;
        for (std::size_t i = 0; i < lights.size(); ++i) {
            const DetectLight& light = lights[i];
            if (!light.light_object()) continue;
            const Pose pose = light_pose(light, clock);
            const bool near = overlaps(*light.light_object(), pose, position, radius_ + kSafetyMargin);
            if (light.LightClass != DetectLight::InteractionLight) {
                caught_now = caught_now || (near && !hidden);
                continue;
            }
            // An interaction light runs its cycle from the first touch, as the game does.
            const InteractionRedLight& r = light.RedLight3;
            double& t = interaction[i];
            if (t > 0.0 && t <= r.InteractionBufferTime) {
                t += dt;
            } else if (t == 0.0 && !hidden && overlaps(*light.light_object(), pose, position, radius_)) {
                t += dt;
            } else {
                t = 0.0;
            }
            caught_now = caught_now || (near && !hidden && r.AlertTimeEnd < t && t <= r.InteractionEndTime);
        }
        return caught_now;
    }

    const game_room& room_;
    const G& g_;
    const game_player& body_;
    float radius_;
};

// ---------------------------------------------------------------------------------------
// The player at the controls.
class Bot {
public:
    Bot(Harness& h, game_room& room)
        : h_(h),
          g_(h.g()),
          room_(room),
          grid_(room),
          body_(*room.PlayerNode->behaviour_as<game_player>()),
          forecast_(room, h.g(), body_, room.PlayerNode->radius()),
          joystick_(h.target_centre("moving_button")) {}

    // Plays until the level has an outcome; true on a win.
    bool play() {
        for (int frame = 0; frame < kGiveUpFrames && g_.PlayerConsumedTime < kGiveUpClock; ++frame) {
            if (g_.PlayerGameStatus != G::PlayerGameStatusProceeding) {
                // The room records the outcome in the next frame.
                h_.frames(1);
                return g_.PlayerGameStatus == G::PlayerGameStatusCompleted;
            }
            if (hint_page_open()) {
                // A pause ends the joystick's hold: the finger goes down again afterwards.
                lift_finger();
                h_.tap("game_hint_button", kTapFinger);
                continue;
            }
            if (!g_.LevelPaused && !g_.RoomIsSwap) steer();
            h_.frames(1);
        }
        return false;
    }

private:
    static constexpr int kStickFinger = 0;
    static constexpr int kTapFinger = 1;

    bool hint_page_open() const {
        return room_.HintInterface->self_visible() && !room_.HintInterface->self_suspended();
    }

    void steer() {
        follow_route();
        if (g_.PlayerStatus == G::PlayerStatusStealth) {
            leave_stealth_when_safe();
            return;
        }
        if (g_.PlayerStatus != G::PlayerStatusNormal) return;  // entering or leaving: frozen
        carry_out(choose());
    }

    // In order of preference: onwards clear of every light, dashing while there is energy;
    // for a while, standing or stepping back while that is clear; then onwards while the
    // next catch is far enough off to hide in time, hiding when it is not; and failing
    // all that, whatever holds out longest.
    Plan choose() {
        const bool can_dash = g_.PlayerDashEnergy > kLeastDashEnergy;
        const bool can_hide = g_.PlayerStealthEnergy >= kStealthEntryEnergy;
        const Plan dash{Motion::along_route, ahead(), true, false, false};
        const Plan walk{Motion::along_route, ahead(), false, false, false};
        const Plan stand{Motion::hold, {}, false, false, false};
        const Plan hide{Motion::hold, {}, false, true, false};

        const double dash_catch = can_dash ? forecast_.first_catch(dash) : 0.0;
        if (dash_catch == kNever) return progress(dash);
        const double walk_catch = forecast_.first_catch(walk);
        if (walk_catch == kNever) return progress(walk);

        const double clock = g_.PlayerConsumedTime;
        if (waiting_since_ < 0.0) waiting_since_ = clock;
        const bool impatient = clock - waiting_since_ > kPatience;
        const double stand_catch = forecast_.first_catch(stand);
        const auto back = [&]() -> std::optional<Plan> {
            if (next_ == 0) return std::nullopt;
            for (bool dashing : {true, false}) {
                if (dashing && !can_dash) continue;
                Plan retreat{Motion::along_route, {route_[next_ - 1]}, dashing, false, false};
                if (forecast_.first_catch(retreat) == kNever) return retreat;
            }
            return std::nullopt;
        };
        // Waiting may still clear the way.
        if (!impatient) {
            if (stand_catch == kNever) return stand;
            if (auto retreat = back()) return *retreat;
        }
        // It does not: push on, and hide when a light comes close.
        const double hide_catch = can_hide ? forecast_.first_catch(hide) : 0.0;
        if (can_hide) {
            if (dash_catch > kHideReserve) return dash;
            if (walk_catch > kHideReserve) return walk;
            if (hide_catch == kNever) return hide;
        }
        if (stand_catch == kNever) return stand;
        if (auto retreat = back()) return *retreat;
        if (can_hide && hide_catch >= stand_catch) return hide;
        const double best = std::max({dash_catch, walk_catch, stand_catch});
        return best == dash_catch ? dash : best == walk_catch ? walk : stand;
    }

    Plan progress(const Plan& plan) {
        waiting_since_ = -1.0;
        return plan;
    }

    // Out of stealth once standing is clear, or once going on leaves time to get somewhere
    // before the next hiding.
    void leave_stealth_when_safe() {
        lift_finger();
        const Plan onward{Motion::along_route, ahead(), false, false, true};
        const Plan stay{Motion::hold, {}, false, false, true};
        const double onward_catch = forecast_.first_catch(onward);
        if (forecast_.first_catch(stay) == kNever || onward_catch > kLeaveStealthLead) {
            h_.tap("stealth_button", kTapFinger);
        }
    }

    void carry_out(const Plan& plan) {
        if (plan.enter_stealth) {
            lift_finger();
            h_.tap("stealth_button", kTapFinger);
            return;
        }
        if (plan.motion == Motion::hold || plan.route.empty()) {
            lift_finger();
            return;
        }
        const Vec2 to = plan.route.front() - room_.PlayerNode->position();
        const float distance = to.length();
        if (distance < kReach) {
            lift_finger();
            return;
        }
        const Vec2 finger = joystick_ + to * ((plan.dash ? kDashOffset : kWalkOffset) / distance);
        if (finger_down_) {
            h_.move(finger, kStickFinger);
        } else {
            h_.press(finger, kStickFinger);
            finger_down_ = true;
        }
    }

    void lift_finger() {
        if (!finger_down_) return;
        h_.release(kStickFinger);
        finger_down_ = false;
    }

    // Keeps the route to the current objective and the next point on it.
    void follow_route() {
        const Vec2 goal = g_.PlayerHaveInfo ? room_.PlayerGoalPosition : room_.PlayerInfoPosition;
        const Vec2 agent = room_.PlayerNode->position();
        if (route_.empty() || route_goal_.x != goal.x || route_goal_.y != goal.y) {
            route_.clear();
            for (int cell : grid_.path(grid_.cell_at(agent), grid_.cell_at(goal))) route_.push_back(grid_.centre(cell));
            if (!route_.empty()) route_.back() = goal;
            route_goal_ = goal;
            next_ = 0;
        }
        while (next_ < route_.size() && (route_[next_] - agent).length() < kReach) ++next_;
    }

    std::vector<Vec2> ahead() const { return {route_.begin() + static_cast<std::ptrdiff_t>(next_), route_.end()}; }

    Harness& h_;
    G& g_;
    game_room& room_;
    CellGrid grid_;
    const game_player& body_;
    Forecast forecast_;
    Vec2 joystick_;
    bool finger_down_ = false;
    double waiting_since_ = -1.0;
    std::vector<Vec2> route_;
    Vec2 route_goal_{};
    std::size_t next_ = 0;
};

std::ostream& seconds(std::ostream& out, double t) { return out << std::fixed << std::setprecision(2) << t << " s"; }

}  // namespace

AutoplayResult autoplay_level(Harness& h, int level) {
    G& g = h.g();
    h.start_level(level);
    auto* room = h.node("Game_room").behaviour_as<game_room>();
    // A level without a description builds nothing and cannot be won.
    AutoplayResult result;
    if (room && room->LevelBuilt && g.LSSLevel == level) result.accomplished = Bot(h, *room).play();
    result.clock = g.PlayerConsumedTime;
    if (result.accomplished) result.stars = static_cast<int>(g.GameLSStar[G::level_index(level)]);
    return result;
}

int run_autoplay(Harness& h, int level, std::ostream& out) {
    const AutoplayResult result = autoplay_level(h, level);
    out << "level " << level << ": ";
    if (!result.accomplished) {
        seconds(out << "failed at ", result.clock) << "\n";
        return 1;
    }
    seconds(out << "accomplished in ", result.clock)
        << ", " << result.stars << (result.stars == 1 ? " star" : " stars") << "\n";
    return 0;
}

}  // namespace blindspot
