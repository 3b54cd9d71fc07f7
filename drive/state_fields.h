#pragma once

#include "engine/node.h"
#include "state/global_variable_scope.h"

namespace blindspot {

// Every field of the game state, in declaration order, handed to `visit(name, field)`;
// `State` is GlobalVariableScope, const or not. The state report and the state hash both
// read the fields through this one list, so neither can miss a field that the other has.
template <class State, class Visit>
void visit_state_fields(State& g, Visit&& visit) {
    visit("GameSplash", g.GameSplash);
    visit("GameElement", g.GameElement);
    visit("GameSound", g.GameSound);
    visit("GameMusic", g.GameMusic);
    visit("GameSplashPlayed", g.GameSplashPlayed);
    visit("GameNextLevel", g.GameNextLevel);
    visit("GameLSSelection", g.GameLSSelection);
    visit("GameProgress", g.GameProgress);
    visit("GameLevelUnlock", g.GameLevelUnlock);
    visit("GameLSTime", g.GameLSTime);
    visit("GameLSStar", g.GameLSStar);
    visit("GameStartHintShown", g.GameStartHintShown);
    visit("GameEndHintShown", g.GameEndHintShown);
    visit("GamePrivacyShown", g.GamePrivacyShown);
    visit("GameFullStarTime", g.GameFullStarTime);
    visit("GameTwoStarTime", g.GameTwoStarTime);
    visit("CPosition", g.CPosition);
    visit("LobbyStatus", g.LobbyStatus);
    visit("LSStatus", g.LSStatus);
    visit("LSSLevel", g.LSSLevel);
    visit("LSSShowIndex", g.LSSShowIndex);
    visit("TouchPosition", g.TouchPosition);
    visit("RoomIsSwap", g.RoomIsSwap);
    visit("RoomSwapTime", g.RoomSwapTime);
    visit("RoomSwapSource", g.RoomSwapSource);
    visit("RoomSwapDestination", g.RoomSwapDestination);
    visit("PlayerRestart", g.PlayerRestart);
    visit("PlayerRestarted", g.PlayerRestarted);
    visit("PlayerTemporary", g.PlayerTemporary);
    visit("PlayerDashEnergy", g.PlayerDashEnergy);
    visit("PlayerStealthEnergy", g.PlayerStealthEnergy);
    visit("PlayerMoving", g.PlayerMoving);
    visit("PlayerMovingAngle", g.PlayerMovingAngle);
    visit("PlayerDashing", g.PlayerDashing);
    visit("PlayerStatus", g.PlayerStatus);
    visit("LevelPaused", g.LevelPaused);
    visit("PlayerConsumedTime", g.PlayerConsumedTime);
    visit("PlayerRoomSize", g.PlayerRoomSize);
    visit("PlayerHaveInfo", g.PlayerHaveInfo);
    visit("PlayerGameStatus", g.PlayerGameStatus);
    visit("PlayerRestartSwitch", g.PlayerRestartSwitch);
    visit("PlayerRestartPosition", g.PlayerRestartPosition);
    visit("PlayerNeedFreeShadow", g.PlayerNeedFreeShadow);
    visit("PlayerNeedFreeShadowCount", g.PlayerNeedFreeShadowCount);
}

}  // namespace blindspot
