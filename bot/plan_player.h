#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/harness.h"
#include "bot/planner.h"

namespace blindspot {
class game_room;
class game_player;
class game_location_node;
class game_exit_script;
}  // namespace blindspot

namespace blindspot::bot {

// The player at the controls: turns the planner's steps into touches (a finger on the
// joystick, taps on the stealth button and on the hint panel's close button) and plans
// afresh whenever the game and the plan part ways.
class PlanPlayer {
public:
    PlanPlayer(Harness& h, game_room& room, double frame_delta);

    // Plays until the level has an outcome; true on a win.
    bool play();

private:
    static constexpr int kStickFinger = 0;
    static constexpr int kTapFinger = 1;

    bool hint_page_open() const;
    void act_this_frame();
    void start_step(std::int32_t step);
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
    Planner planner_;
    Vec2 joystick_;
    double frame_;
    std::int32_t deadline_;
    std::optional<Plan> plan_;
    Act act_ = Act::stand;
    bool finger_down_ = false;
    Vec2 heading_{};  // the velocity the joystick asks for now
    bool release_tap_ = false;
    int failed_plans_ = 0;
    std::int32_t next_try_ = 0;
    float last_position_ = 0.0f;
};

}  // namespace blindspot::bot
