/*
 * Looks up the game room at set-up and turns the agent's entering and leaving into writes to the
 * light record at LightIndex.
 */
#include "game/game_red_lights.h"

#include "game/agent_body.h"
#include "game/game_room.h"

namespace blindspot {

void detect_light_sensor::set_up() { room_ = at<engine::Node>("Game_room").behaviour_as<game_room>(); }

void detect_light_sensor::on_body_entered(engine::Node& body) { set_on_light(body, true); }

void detect_light_sensor::on_body_exited(engine::Node& body) { set_on_light(body, false); }

void detect_light_sensor::set_on_light(const engine::Node& body, bool value) {
    if (!is_agent_body(body) || !room_) return;
    auto& lights = room_->DetectLightArray;
    // An index without a record is ignored: with three lights, only 0 to 2 write.
    if (LightIndex < 0 || static_cast<std::size_t>(LightIndex) >= lights.size()) return;
    on_light(lights[static_cast<std::size_t>(LightIndex)]) = value;
}

}  // namespace blindspot
