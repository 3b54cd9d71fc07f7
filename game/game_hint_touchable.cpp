/*
 * Latches the agent's presence in HintEffect and leaves the opening to update, so a step made
 * during a pause or a room transition waits for play to resume, provided the agent is still there.
 */
#include "game/game_hint_touchable.h"

#include "engine/sprite.h"
#include "game/agent_body.h"

namespace blindspot {

void game_hint_touchable::on_body_entered(engine::Node& body) {
    if (is_agent_body(body)) HintEffect = true;
}

void game_hint_touchable::on_body_exited(engine::Node& body) {
    if (is_agent_body(body)) HintEffect = false;
}

void game_hint_touchable::update(double /*delta*/) {
    if (!HintEffect || g.LevelPaused || g.RoomIsSwap) return;
    at<engine::Sprite>("Game_room/GameInterface/HintInterface/HintContent").set_frame(HintIndex - 1);
    enable_and_show_node(at<engine::Node>("Game_room/GameInterface/HintInterface"));
    g.LevelPaused = true;
    node().free();
}

}  // namespace blindspot
