#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bot/planner.h"
#include "drive/harness.h"

namespace blindspot {
class game_room;
class game_player;
class game_location_node;
class game_exit_script;
}  // namespace blindspot

namespace blindspot::bot {

// The player at the controls: chooses its way, turns the planner's steps into touches (a
// finger on the joystick, taps on the stealth button and on the hint panel's close
// button) and plans afresh whenever the game and the plan part ways. The careful player
// does all of it later and less exactly than the expert.
class PlanPlayer {
public:
    // `after_frame` runs after every frame the player plays.
    PlanPlayer(Harness& h, game_room& room, double frame_delta, const PlayerOptions& options = {},
               std::function<void()> after_frame = {});
    ~PlanPlayer();

    // Plays until the level has an outcome; true on a win.
    bool play();
    // The way chosen at the first step; empty before it.
    const Route& way() const;
    // Times it planned afresh after the first plan.
    int fresh_plans() const { return fresh_plans_; }

    // A person sees a change a quarter of a second before the touches answer it; answers
    // land on the plan's steps, so at the first step start at least that late.
    static constexpr double kReactionSeconds = 0.25;
    // Each direction the careful player holds is off by a random angle of this spread, and
    // held at least this long.
    static constexpr double kAimSpreadDegrees = 6.0;
    static constexpr double kLeastHoldSeconds = 0.15;
    static constexpr double kStealthPressSeconds = 0.3;

private:
    static constexpr int kStickFinger = 0;
    static constexpr int kTapFinger = 1;
    static constexpr int kHintFinger = 2;

    bool hint_page_open() const;
    void act_this_frame();
    void start_step(std::int32_t step);
    void choose_way(std::int32_t step, const AgentState& seen);
    void replan(std::int32_t step, const AgentState& seen);
    void press_stealth();
    Vec2 aim(Vec2 wanted, Vec2 wanted_after_hold, bool dash);
    double aim_noise();
    AgentState observe(float route_position) const;
    bool agrees(std::int32_t step, const AgentState& planned, const AgentState& seen) const;
    bool plan_covers(std::int32_t step) const;
    const AgentState& planned_before(std::int32_t step) const;
    float planned_position(double tick) const;
    void steer(bool dash);
    void lift_finger();
    Vec2 where_next_frame_leaves_the_agent() const;

    Harness& h_;
    GlobalVariableScope& g_;
    game_room& room_;
    const game_player& body_;
    const game_location_node* info_point_ = nullptr;
    const game_exit_script* exit_ = nullptr;
    PlayerOptions options_;
    PlanStyle style_;
    std::function<void()> after_frame_;
    std::unique_ptr<Planner> planner_;
    Vec2 joystick_;
    double frame_;
    std::int32_t deadline_;
    std::optional<Plan> plan_;
    Act act_ = Act::stand;
    bool finger_down_ = false;
    Vec2 heading_{};  // the velocity the joystick asks for now
    int tap_frames_left_ = 0;  // frames until the stealth finger lifts
    bool stealth_tap_due_ = false;  // the step's stealth tap goes in the next frame
    bool release_hint_tap_ = false;
    // A departure from the plan seen and not yet answered: the step of the answer.
    std::optional<std::int32_t> reaction_step_;
    bool lights_changed_ = false;
    // The careful player's held aim.
    Vec2 held_finger_{};
    bool held_dash_ = false;
    double held_since_ = -1.0;
    std::uint64_t noise_state_ = 0;
    int failed_plans_ = 0;
    int fresh_plans_ = 0;
    std::int32_t next_try_ = 0;
    float last_position_ = 0.0f;
};

}  // namespace blindspot::bot
