/*
 * Scales the stored energies to the bars' range on every frame: 1.5 of 3 dash units and 6 of 12
 * stealth units both show as 5. The stealth bar also dims in step with the agent's warning blink.
 */
#include "player/energy_bars.h"

#include "engine/progress_bar.h"
#include "player/game_player.h"

namespace blindspot {

void dash_bar::update(double) {
    static_cast<engine::ProgressBar&>(node()).set_value(
        float(g.PlayerDashEnergy / game_player::kDashEnergyFull * kEnergyBarFull));
}

void stealth_bar::update(double) {
    auto& bar = static_cast<engine::ProgressBar&>(node());
    bar.set_value(float(g.PlayerStealthEnergy * kEnergyBarFull / game_player::kStealthEnergyFull));
    bar.set_opacity(game_player::stealth_blink_dark(g.PlayerStatus, g.PlayerStealthEnergy) ? 0.25f : 1.0f);
}

}  // namespace blindspot
