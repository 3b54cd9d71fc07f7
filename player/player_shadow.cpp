/*
 * Fades a trail sprite out and frees it, either when its time is up or when g asks for all of them
 * to go, and keeps the shared count of live shadows in step.
 */
#include "player/player_shadow.h"

#include "engine/sprite.h"

namespace blindspot {

player_shadow::player_shadow(GlobalVariableScope& state) : GameBehaviour(state) { ++g.PlayerNeedFreeShadowCount; }

std::unique_ptr<engine::Sprite> player_shadow::make_trail_sprite(GlobalVariableScope& g, Vec2 position,
                                                                 float rotation) {
    // The picture is drawn at a tenth of its size, which matches the agent's 80 units.
    auto sprite = std::make_unique<engine::Sprite>("PlayerShadow", "PlayerShadow.png", Vec2{800.0f, 800.0f});
    sprite->set_scale({0.1f, 0.1f});
    sprite->set_draw_layer(-1);
    sprite->set_position(position);
    sprite->set_rotation(rotation);
    sprite->attach_behaviour<player_shadow>(g);
    return sprite;
}

void player_shadow::update(double delta) {
    // Each shadow answers the request in its own update, so the flag must stay up until the last
    // one has brought the count to zero.
    if (g.PlayerNeedFreeShadow && g.PlayerNeedFreeShadowCount > 0) {
        count_off_and_free();
        if (g.PlayerNeedFreeShadowCount == 0) g.PlayerNeedFreeShadow = false;
        return;
    }
    // The opacity starts at 0.8 * 1.5 / 2 = 0.6 and falls evenly to 0; in a pause it holds, since
    // ShadowTime stands still.
    node().set_opacity(float(0.8 * ShadowTime / 2.0));
    if (g.LevelPaused) return;
    ShadowTime -= delta;
    if (ShadowTime <= 0.0) count_off_and_free();
}

void player_shadow::count_off_and_free() {
    --g.PlayerNeedFreeShadowCount;
    node().free();
}

}  // namespace blindspot
