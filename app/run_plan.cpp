/*
 * Decides before each frame whether the run goes on, and if so feeds it the level request, then
 * the script, then the pad input.
 */
#include "app/run_plan.h"

#include "drive/level_start.h"

namespace blindspot {

RunPlan::RunPlan(std::optional<int> level, std::optional<long long> frame_limit, std::optional<TouchScript> script)
    : level_(level), frame_limit_(frame_limit) {
    if (script) {
        // Read before the script is moved from on the next line.
        script_end_ = script->last_frame();
        script_.emplace(std::move(*script));
    }
}

RunPlan::Next RunPlan::before_frame(BlindspotGame& game, long long frame, std::string& error,
                                   const engine::PadInput& live) {
    if (frame_limit_ && frame >= *frame_limit_) return Next::end;
    // With a last command at frame 100, frame 101 still runs and 102 ends it.
    if (!frame_limit_ && script_ && frame > script_end_ + 1) return Next::end;
    if (level_ && frame == kLevelRequestFrame) request_level(game, *level_);
    engine::PadInput keys = live;
    if (script_ && !script_->before_frame(game.engine(), frame, keys, error)) return Next::fault;
    pad_.apply(game.engine(), keys);
    return Next::frame;
}

}  // namespace blindspot
