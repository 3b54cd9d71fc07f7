// The builders of the info point, the exit and the hint spots, and the mission pointer's
// placement.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics_bodies.h"
#include "engine/sprite.h"
#include "engine/trig.h"
#include "game/game_exit_script.h"
#include "game/game_hint_touchable.h"
#include "game/game_location_node.h"
#include "game/game_room.h"
#include "game/level_art.h"
#include "game/light_introduction.h"
#include "game/progress_ring.h"

namespace blindspot {

namespace {

std::unique_ptr<engine::SensorArea> make_objective(const char* name, Vec2 world_position, float radius) {
    auto area = std::make_unique<engine::SensorArea>(name);
    area->set_position(world_position);
    area->set_draw_layer(-1);
    area->add_shape(engine::SensorShape::circle(radius));
    return area;
}

engine::Sprite& add_picture(engine::Node& area, const char* name, const char* texture, Vec2 size) {
    auto& sprite = area.make<engine::Sprite>(name, texture, size);
    sprite.set_scale({kLevelArtScale, kLevelArtScale});
    return sprite;
}

engine::Sprite& add_progress_ring(engine::Node& area) {
    auto& ring = area.make<engine::Sprite>("ProgressRing", kProgressRingTexture, Vec2{1200.0f, 1200.0f},
                                           kProgressRingFrames);
    ring.set_scale({kLevelArtScale, kLevelArtScale});
    ring.set_visible(false);
    return ring;
}

}  // namespace

// The progress pictures start clear, as their count does, so nothing flashes before the
// first update.
void game_room::level_set_location(Vec2 Position) {
    auto area = make_objective("PlayerInfoPlace", Position + kLevelOrigin, 120.0f);
    auto& base = add_picture(*area, "LocSprite1", "PlayerInfoPlace1.png", {1200.0f, 1200.0f});
    auto& progress = add_picture(*area, "LocSprite2", "PlayerInfoPlace2.png", {1200.0f, 1200.0f});
    progress.set_opacity(0.0f);
    auto& behaviour = area->attach_behaviour<game_location_node>(g);
    behaviour.LocSprite1 = &base;
    behaviour.LocSprite2 = &progress;
    behaviour.ProgressRing = &add_progress_ring(*area);
    PlayerInfoPosition = area->position();
    add_to_level(std::move(area));
}

void game_room::level_set_goal(Vec2 Position) {
    auto area = make_objective("PlayerExitPlace", Position + kLevelOrigin, 120.0f);
    auto& base = add_picture(*area, "ExitScript1", "PlayerExitPlace1.png", {1200.0f, 1200.0f});
    auto& progress = add_picture(*area, "ExitScript2", "PlayerExitPlace2.png", {1200.0f, 1200.0f});
    progress.set_opacity(0.0f);
    area->set_visible(false);
    auto& behaviour = area->attach_behaviour<game_exit_script>(g);
    behaviour.ExitScript1 = &base;
    behaviour.ExitScript2 = &progress;
    behaviour.ProgressRing = &add_progress_ring(*area);
    PlayerGoalPosition = area->position();
    add_to_level(std::move(area));
}

void game_room::level_set_hint(Vec2 Position, int HintContentIndex) {
    auto area = make_objective("HelpHint", Position + kLevelOrigin, 100.0f);
    add_picture(*area, "Sprite", "HelpHint.png", {1000.0f, 1000.0f});
    area->attach_behaviour<game_hint_touchable>(g).HintIndex = HintContentIndex;
    add_to_level(std::move(area));
    want_hint_pages();
}

void game_room::want_hint_pages() {
    // A page opens as the doors do, or where the agent steps: read behind the doors.
    engine().want_picture(at<engine::Sprite>("Game_room/GameInterface/HintInterface/HintContent").texture());
}

void game_room::level_introduce_light(int kind) {
    auto opener = std::make_unique<engine::Node>("LightIntroduction");
    opener->attach_behaviour<light_introduction>(g).Kind = kind;
    add_to_level(std::move(opener));
    want_hint_pages();
}

void game_room::level_view_for_navigate(Vec2 ViewPosition, Vec2 View, float ViewLength, Vec2 ToPosition) {
    const Vec2 half = View * 0.5f;
    const bool in_view = ViewPosition.x - half.x <= ToPosition.x && ToPosition.x <= ViewPosition.x + half.x &&
                         ViewPosition.y - half.y <= ToPosition.y && ToPosition.y <= ViewPosition.y + half.y;
    if (in_view) {
        MissionPointer->set_rotation(static_cast<float>(std::numbers::pi / 2.0));
        MissionPointer->set_position(ToPosition + Vec2{0.0f, -ViewLength});
        return;
    }
    Vec2 delta = ToPosition - ViewPosition;
    MissionPointer->set_rotation(engine::trig::atan2(delta.y, delta.x));
    const float distance = delta.length();
    const Vec2 unit = delta * (1.0f / distance);
    const auto inside = [half](Vec2 d) { return -half.x <= d.x && d.x <= half.x && -half.y <= d.y && d.y <= half.y; };
    // Whole units back from the target until inside the half-view box; the centre lies
    // inside, so this takes fewer steps than the distance. The count of steps is worked
    // out per axis rather than walked one unit at a time.
    float steps = 0.0f;
    if (std::abs(delta.x) > half.x) steps = std::max(steps, std::ceil((std::abs(delta.x) - half.x) / std::abs(unit.x)));
    if (std::abs(delta.y) > half.y) steps = std::max(steps, std::ceil((std::abs(delta.y) - half.y) / std::abs(unit.y)));
    steps = std::min(steps, std::floor(distance) + 1.0f);
    delta = delta - unit * steps;
    // Rounding may leave it a hair outside: on by whole units, as the walk would go.
    for (; !inside(delta) && steps <= distance; steps += 1.0f) delta = delta - unit;
    delta = delta - unit * ViewLength;
    MissionPointer->set_position(ViewPosition + delta);
}

}  // namespace blindspot
