#pragma once

#include <cstdint>

#include "state/game_behaviour.h"

namespace engine {
class Node;
class RigidBody;
class Sprite;
}  // namespace engine

namespace blindspot {

// The agent's body: turns the steering fields into a velocity on every physics step, and
// runs the energies, the stealth states and the agent's look on every frame.
class game_player : public GameBehaviour {
public:
    static constexpr std::string_view kName = "game_player";
    std::string_view name() const override { return kName; }

    static constexpr double kWalkSpeed = 100.0;
    static constexpr double kDashSpeed = 400.0;
    static constexpr double kStealthEnergyFull = 12.0;
    static constexpr double kDashEnergyFull = 3.0;
    static constexpr double kStealthTransitionTime = 0.5;
    // Below this the stealth ends by itself: the exit costs the last half unit.
    static constexpr double kStealthExitEnergy = 0.5;
    static constexpr double kInfoFadeTime = 3.0;

    // The last stretch of stealth before it ends by itself, in which the agent and the
    // stealth bar blink as a warning.
    static constexpr double kStealthWarningTime = 0.5;
    static constexpr double kStealthBlinkPeriod = 0.125;

    // In full stealth with less than kStealthWarningTime left before the exit starts.
    static bool stealth_runs_out_soon(std::int64_t player_status, double stealth_energy);
    // The dark half of each blink. The energy falls one unit a second in stealth, so it is
    // its own clock.
    static bool stealth_blink_dark(std::int64_t player_status, double stealth_energy);
    // An entry or exit that has run this long is over.
    static bool transition_over(double stealth_time);

    using GameBehaviour::GameBehaviour;

    void set_up() override;
    void physics_step(double dt) override;
    void update(double delta) override;

    // The body may move: false from the first frame of a stealth entry until its exit ends.
    bool NotStealth = true;
    // Time spent in the current stealth entry or exit.
    double StealthTime = 0.0;
    // Time since the information was taken, for the info mark's fade-in.
    double InfoTime = 0.0;

private:
    void reset_to_spawn(engine::RigidBody& body);
    void leave_trail_sprite(const engine::RigidBody& body);
    void run_stealth_energy(double delta);
    void step_stealth_state(double delta);
    void run_dash_energy(double delta);
    void fade_in_info_mark(double delta);

    engine::Node* PlayerImage = nullptr;
    engine::Node* PlayerMain = nullptr;
    engine::Node* PlayerStealth = nullptr;
    engine::Node* PlayerComplete = nullptr;
    engine::Sprite* PlayerHalo = nullptr;
};

}  // namespace blindspot
