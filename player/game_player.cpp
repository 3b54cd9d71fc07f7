/*
 * Moves the agent in physics_step and runs its energies and look in update; the two meet in the
 * fields of g and in NotStealth, which holds the body still through stealth and its transitions.
 * In update, the energy may end the stealth by changing g.PlayerStatus, and the state step then
 * acts on that status in the same frame. A pause stops the body and freezes the energies and
 * timers.
 */
#include "player/game_player.h"

#include <cmath>

#include "engine/physics_bodies.h"
#include "engine/sprite.h"
#include "engine/trig.h"
#include "player/player_shadow.h"

namespace blindspot {

using G = GlobalVariableScope;

bool game_player::stealth_runs_out_soon(std::int64_t player_status, double stealth_energy) {
    // The warning covers energies up to 1.0: 0.5 for the exit plus 0.5 of blinking.
    return player_status == G::PlayerStatusStealth && stealth_energy <= kStealthExitEnergy + kStealthWarningTime;
}

bool game_player::stealth_blink_dark(std::int64_t player_status, double stealth_energy) {
    if (!stealth_runs_out_soon(player_status, stealth_energy)) return false;
    // Even periods are dark: 0.8 / 0.125 = 6.4 gives 6, dark, while 0.9 / 0.125 = 7.2 gives 7,
    // lit.
    return static_cast<long long>(std::floor(stealth_energy / kStealthBlinkPeriod)) % 2 == 0;
}

void game_player::set_up() {
    PlayerImage = &node().get("PlayerImage");
    PlayerMain = &node().get("PlayerImage/PlayerMain");
    PlayerStealth = &node().get("PlayerImage/PlayerStealth");
    PlayerComplete = &node().get("PlayerImage/PlayerComplete");
    PlayerHalo = &node().get<engine::Sprite>("PlayerHalo");
    PlayerStealth->set_opacity(float(g.PlayerStealthEnergy / kStealthEnergyFull));
    PlayerComplete->set_opacity(g.PlayerHaveInfo ? 1.0f : 0.0f);
}

void game_player::physics_step(double) {
    auto& body = static_cast<engine::RigidBody&>(node());
    // Comes before the pause check, so a respawn takes place even while paused, and it sets
    // NotStealth so that the body may move again in this same step.
    if (g.PlayerRestartSwitch) reset_to_spawn(body);
    // Collisions must never leave the agent spinning.
    body.set_angular_velocity(0.0f);
    if (g.LevelPaused || !NotStealth) {
        body.set_velocity({});
        return;
    }
    const float heading = float(g.PlayerMovingAngle);
    body.set_rotation(heading);
    if (!g.PlayerMoving) {
        body.set_velocity({});
        return;
    }
    const Vec2 direction{engine::trig::cos(heading), engine::trig::sin(heading)};
    // With the energy used up, a dash goes on at walking speed.
    if (g.PlayerDashing && g.PlayerDashEnergy > 0.0) {
        body.set_velocity(direction * float(kDashSpeed));
        if (g.GameElement) leave_trail_sprite(body);
    } else {
        body.set_velocity(direction * float(kWalkSpeed));
    }
}

// Clears the switch at the end, so one request gives one respawn. The energies are not touched.
void game_player::reset_to_spawn(engine::RigidBody& body) {
    body.set_position(g.PlayerRestartPosition);
    NotStealth = true;
    StealthTime = 0.0;
    InfoTime = 0.0;
    PlayerImage->set_opacity(1.0f);
    PlayerMain->set_opacity(1.0f);
    PlayerStealth->set_opacity(1.0f);
    PlayerComplete->set_opacity(0.0f);
    g.PlayerStatus = G::PlayerStatusNormal;
    g.PlayerRestartSwitch = false;
}

void game_player::leave_trail_sprite(const engine::RigidBody& body) {
    // A sibling of the body, not part of the level, so a level build does not take it away
    // before it has counted itself off.
    node().parent()->add(player_shadow::make_trail_sprite(g, body.position(), body.rotation()));
}

void game_player::update(double delta) {
    if (g.LevelPaused) return;
    PlayerStealth->set_opacity(float(g.PlayerStealthEnergy / kStealthEnergyFull));
    PlayerComplete->set_opacity(g.PlayerHaveInfo ? 1.0f : 0.0f);
    run_stealth_energy(delta);
    step_stealth_state(delta);
    run_dash_energy(delta);
    fade_in_info_mark(delta);
}

void game_player::run_stealth_energy(double delta) {
    double& energy = g.PlayerStealthEnergy;
    // Entry, full stealth and exit all drain one unit a second, so an exit begun at 0.5 uses up
    // the rest in its half second. In the normal state 12 units refill in 6 s moving or 3 s
    // standing; a step may pass 12, and the next frame brings it back.
    if (g.PlayerStatus != G::PlayerStatusNormal) {
        energy -= delta;
        if (energy <= kStealthExitEnergy) g.PlayerStatus = G::PlayerStatusExitStealth;
    } else if (energy <= kStealthEnergyFull) {
        energy += delta * (g.PlayerMoving ? 2.0 : 4.0);
    } else {
        energy = kStealthEnergyFull;
    }
    if (energy <= 0.0) energy = 0.0;
}

// Summed frame times fall short of whole numbers (thirty sixtieths add up to
// 0.49999999999999994), which would stretch a transition by a frame at 30 and 60 Hz.
bool game_player::transition_over(double stealth_time) {
    // Far larger than the rounding error of such sums and far smaller than a frame.
    constexpr double kRoundingSlack = 1e-9;
    return stealth_time + kRoundingSlack >= kStealthTransitionTime;
}

void game_player::step_stealth_state(double delta) {
    switch (g.PlayerStatus) {
        case G::PlayerStatusEnterStealth:
            StealthTime += delta;
            // The entry fades from 1.0 to 0.5, the level full stealth holds, and the exit climbs
            // from 0.5 back to 1.0, so neither end jumps.
            PlayerImage->set_opacity(float(1.0 - StealthTime));
            PlayerHalo->set_frame(0);
            if (transition_over(StealthTime)) {
                g.PlayerStatus = G::PlayerStatusStealth;
                StealthTime = 0.0;
            }
            NotStealth = false;
            break;
        case G::PlayerStatusExitStealth:
            StealthTime += delta;
            PlayerHalo->set_frame(0);
            PlayerImage->set_opacity(float(0.5 + StealthTime));
            if (transition_over(StealthTime)) {
                g.PlayerStatus = G::PlayerStatusNormal;
                StealthTime = 0.0;
                NotStealth = true;
            } else {
                NotStealth = false;
            }
            break;
        case G::PlayerStatusStealth:
            PlayerImage->set_opacity(stealth_blink_dark(g.PlayerStatus, g.PlayerStealthEnergy) ? 0.12f : 0.5f);
            PlayerHalo->set_frame(1);
            NotStealth = false;
            break;
        default:
            PlayerHalo->set_frame(0);
            break;
    }
}

void game_player::run_dash_energy(double delta) {
    double& energy = g.PlayerDashEnergy;
    // A full dash lasts 3 s and refills in 12 s moving or 6 s standing. While PlayerDashing stays
    // set at zero energy no branch applies, so refilling waits until it is cleared.
    if (g.PlayerDashing && energy > 0.0) {
        energy -= delta;
        if (energy <= 0.0) energy = 0.0;
    } else if (!g.PlayerDashing && energy <= kDashEnergyFull) {
        energy += g.PlayerMoving ? delta / 4.0 : delta / 2.0;
    } else if (energy > kDashEnergyFull) {
        energy = kDashEnergyFull;
    }
}

void game_player::fade_in_info_mark(double delta) {
    // Must run after update has set the mark to full opacity, which this overrides until the fade
    // is over: 1.5 s in, the mark is at 0.5. Losing the information resets the timer for the next
    // fade.
    if (g.PlayerHaveInfo && InfoTime <= kInfoFadeTime) {
        InfoTime += delta;
        PlayerComplete->set_opacity(float(InfoTime / kInfoFadeTime));
    } else if (!g.PlayerHaveInfo) {
        InfoTime = 0.0;
    }
}

}  // namespace blindspot
