/*
 * Turns a press into a request to enter or leave stealth by setting PlayerStatus, with the
 * matching sound, while update derives the icon from that status.
 */
#include "player/stealth_button.h"

#include "engine/audio_player.h"
#include "engine/sprite.h"

namespace blindspot {

using G = GlobalVariableScope;

void stealth_button::set_up() {
    BaseButton = &node().get<engine::Sprite>("BaseButton");
    Button = &node().get<engine::Sprite>("Button");
    EnterStealth = &node().get<engine::AudioPlayer>("EnterStealth");
    ExitStealth = &node().get<engine::AudioPlayer>("ExitStealth");
}

void stealth_button::update(double) {
    // This relies on the numeric order of the statuses: each one up to and including
    // PlayerStatusEnterStealth shows frame 0.
    Button->set_frame(g.PlayerStatus <= G::PlayerStatusEnterStealth ? 0 : 1);
}

void stealth_button::on_press() {
    if (g.LevelPaused) {
        EnterStealth->set_paused(true);
        ExitStealth->set_paused(true);
        return;
    }
    EnterStealth->set_paused(false);
    ExitStealth->set_paused(false);
    BaseButton->set_frame(1);
    const double energy = g.PlayerStealthEnergy;
    // The energy is only compared here, not spent, and the status moves to the transition, not
    // straight to its end.
    if (g.PlayerStatus == G::PlayerStatusNormal && energy >= kEnterEnergy) {
        if (!EnterStealth->is_playing()) EnterStealth->play();
        g.PlayerStatus = G::PlayerStatusEnterStealth;
    } else if (g.PlayerStatus == G::PlayerStatusStealth && energy >= kExitEnergy) {
        if (!ExitStealth->is_playing()) ExitStealth->play();
        g.PlayerStatus = G::PlayerStatusExitStealth;
    } else if (g.PlayerStatus != G::PlayerStatusEnterStealth && g.PlayerStatus != G::PlayerStatusExitStealth) {
        EnterStealth->stop();
        ExitStealth->stop();
    }
}

void stealth_button::on_release() { BaseButton->set_frame(0); }

}  // namespace blindspot
