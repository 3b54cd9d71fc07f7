/*
 * Gathers figures on a run by watching the room once a frame, without steering anything. Each
 * counted frame extends the path, then updates the lights met, the lit stretches, the stealth time
 * and the waits. The last two tallies of events depend on state carried from frame to frame, so
 * frames must come in order.
 */
#include "bot/play_trace.h"

#include "bot/light_forecast.h"
#include "engine/physics_bodies.h"
#include "game/game_room.h"
#include "state/global_variable_scope.h"

namespace blindspot::bot {

namespace {

// Standing this near the info point or the exit is counting, not waiting.
constexpr float kObjectiveDistance = 160.0f;
// Units per frame, not per second: at 60 frames a second, drifting slower than 30 units a second
// counts as still.
constexpr float kStillDistance = 0.5f;

}  // namespace

PlayTrace::PlayTrace(const game_room& room) : room_(room) { figures_.in_play.assign(room.DetectLightArray.size(), 0); }

void PlayTrace::after_frame(const GlobalVariableScope& g, double delta) {
    // A skipped frame leaves the carried state untouched, so a pause neither ends a wait nor
    // lengthens it.
    if (!room_.PlayerNode || g.LevelPaused || g.RoomIsSwap) return;
    const Vec2 agent = room_.PlayerNode->position();
    // The path is stored relative to the level origin, which is added back here. The first frame
    // has no predecessor and counts as no movement.
    const Vec2 before = figures_.path.empty() ? agent : figures_.path.back() + game_room::kLevelOrigin;
    figures_.path.push_back(agent - game_room::kLevelOrigin);

    const float reach = room_.PlayerNode->radius() + kInPlayDistance;
    bool lit = false;
    for (std::size_t i = 0; i < room_.DetectLightArray.size(); ++i) {
        const DetectLight& light = room_.DetectLightArray[i];
        const engine::SensorArea* area = light.light_object();
        if (!area) continue;
        // Once set, a light's flag stays set and its coverage is not tested again.
        if (!figures_.in_play[i] && light_covers(light, {area->position(), area->rotation()}, agent, reach)) {
            figures_.in_play[i] = 1;
        }
        lit = lit || (light.LightClass == DetectLight::InteractionLight && light.on_light());
    }
    // Counts only the change from dark to lit, so overlapping flashes of several lights make one
    // stretch.
    if (lit && !was_lit_) ++figures_.lit_stretches;
    was_lit_ = lit;

    if (g.PlayerStatus != GlobalVariableScope::PlayerStatusNormal) figures_.stealth_seconds += delta;

    const bool near_objective = (agent - room_.PlayerInfoPosition).length() < kObjectiveDistance ||
                                (agent - room_.PlayerGoalPosition).length() < kObjectiveDistance;
    const bool still = (agent - before).length() < kStillDistance && g.PlayerStatus == GlobalVariableScope::PlayerStatusNormal;
    standing_ = still && !near_objective ? standing_ + delta : 0.0;
    if (standing_ == 0.0) counted_wait_ = false;
    // The tolerance absorbs rounding in the summed deltas. One standing counts once however long
    // it lasts, until moving, stealth or an objective resets it.
    if (standing_ >= kWaitSeconds - 1e-9 && !counted_wait_) {
        ++figures_.waits;
        counted_wait_ = true;
    }
}

}  // namespace blindspot::bot
