/*
 * Turns presence at the info point into g.PlayerHaveInfo: the callbacks switch InfoObtained, and
 * update moves InfoTime by it and shows the result as opacity and ring. Until InfoTime is full,
 * InfoObtained means only that the agent is here.
 */
#include "game/game_location_node.h"

#include "game/agent_body.h"
#include "game/progress_ring.h"

namespace blindspot {

void game_location_node::set_up() {
    LocSprite1->set_visible(true);
    LocSprite2->set_visible(true);
    Audio = &at<engine::AudioPlayer>("Game_room/AcquireInfoSound");
}

void game_location_node::on_body_entered(engine::Node& body) {
    if (is_agent_body(body) && !InfoObtained && InfoTime < kFullTime) InfoObtained = true;
}

void game_location_node::on_body_exited(engine::Node& body) {
    // Once the information is taken, leaving changes nothing.
    if (is_agent_body(body) && InfoObtained && InfoTime < kFullTime) InfoObtained = false;
}

void game_location_node::update(double delta) {
    if (InfoObtained && InfoTime < kFullTime) {
        // Resumes the sound where the progress stands.
        if (!Audio->is_playing()) Audio->play(InfoTime);
        InfoTime += delta;
    } else if (InfoObtained) {
        Audio->stop();
        InfoTime = kFullTime;
        // Written again on each later update, because a full InfoTime stops both callbacks from
        // changing InfoObtained.
        g.PlayerHaveInfo = true;
    } else {
        Audio->stop();
        InfoTime -= delta;
        if (InfoTime <= 0.0) InfoTime = 0.0;
    }
    LocSprite2->set_opacity(static_cast<float>(InfoTime / kFullTime));
    if (ProgressRing) show_progress_ring(*ProgressRing, InfoTime, kFullTime);
}

}  // namespace blindspot
