/*
 * Runs the exit's progress: the body callbacks record the agent's presence in IsSafe, and update
 * fills or drains SafeTime from it, then derives the sound, opacity and ring from that one value.
 * IsSafe can become true only while g.PlayerHaveInfo is set.
 */
#include "game/game_exit_script.h"

#include "game/agent_body.h"
#include "game/progress_ring.h"

namespace blindspot {

void game_exit_script::set_up() { Audio = &at<engine::AudioPlayer>("Game_room/SafeSound"); }

void game_exit_script::on_body_entered(engine::Node& body) {
    if (is_agent_body(body) && !IsSafe && g.PlayerHaveInfo) IsSafe = true;
}

void game_exit_script::on_body_exited(engine::Node& body) {
    if (is_agent_body(body) && IsSafe && g.PlayerHaveInfo) IsSafe = false;
}

void game_exit_script::update(double delta) {
    const bool open = g.PlayerHaveInfo;
    node().set_visible(open);
    ExitScript1->set_visible(open);
    ExitScript2->set_visible(open);
    if (!open) IsSafe = false;

    if (IsSafe && SafeTime < kFullTime) {
        if (!Audio->is_playing()) Audio->play(SafeTime);
        SafeTime += delta;
    } else if (IsSafe) {
        Audio->stop();
        SafeTime = kFullTime;
        g.PlayerGameStatus = GlobalVariableScope::PlayerGameStatusCompleted;
    } else if (SafeTime > 0.0) {
        Audio->stop();
        // Drains as fast as it filled: 2 s gained and 0.5 s away leave 1.5 s, where a return
        // resumes.
        SafeTime -= delta;
    } else {
        Audio->stop();
        SafeTime = 0.0;
    }
    ExitScript2->set_opacity(static_cast<float>(SafeTime / kFullTime));
    if (ProgressRing) show_progress_ring(*ProgressRing, SafeTime, kFullTime);
}

}  // namespace blindspot
