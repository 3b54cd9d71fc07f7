/*
 * Marks the agent and the light that caught it for as long as the game status is failed. On each
 * update the code either clears everything, or looks for the caught light until it has one and
 * then moves the mark and the outline along with what they trace. The room's light records are
 * only read, and the light is known by its index there. The agent's mark lasts as long as this
 * node's setup, while the outline is made for one capture and freed after it.
 */
#include "game/capture_highlight.h"

#include <cmath>
#include <numbers>

#include "engine/physics_bodies.h"
#include "engine/sprite.h"
#include "game/game_room.h"

namespace blindspot {

namespace {
constexpr engine::Vec2 kMarkSize{160.0f, 160.0f};
}  // namespace

std::string light_kind_phrase(int light_class) {
    switch (light_class) {
        case DetectLight::StaticLight: return "A static light";
        case DetectLight::MovingLight: return "A moving light";
        case DetectLight::InteractionLight: return "An interaction light, in its flash,";
        case DetectLight::RotatingLight: return "A sweeping four-beam light";
        case DetectLight::CustomRotatingLight: return "A turning beam";
        default: return "A light";
    }
}

std::string caught_outline_texture(const std::string& light_texture) { return "Caught" + light_texture; }

void capture_highlight::set_up() {
    engine::Node& room = at("Game_room");
    room_ = room.behaviour_as<game_room>();
    player_ = &room.get("Player");
    node().set_draw_layer(kDrawLayer);
    mark_ = &node().make<engine::Sprite>("AgentMark", "CaughtMark.png", kMarkSize);
    // Needs mark_, so it comes after the mark is made.
    show_nothing();
}

void capture_highlight::update(double delta) {
    if (g.PlayerGameStatus != GlobalVariableScope::PlayerGameStatusFailed) {
        // Runs on every frame outside a failure, so the next capture starts with no light and no
        // outline.
        show_nothing();
        return;
    }
    // While the room names no valid light this is tried again on the next frame; the agent's mark
    // shows meanwhile.
    if (CaughtLight < 0) catch_first_light();
    time_ += delta;
    follow_caught_light();
}

void capture_highlight::catch_first_light() {
    // The sweep that failed the level ran earlier in this frame and named the light; the
    // condition itself may no longer hold (a stealth entry that completed since).
    const auto& lights = room_->DetectLightArray;
    const int caught = room_->CatchingLight;
    if (caught < 0 || static_cast<std::size_t>(caught) >= lights.size()) return;
    CaughtLight = caught;
    CaughtLightClass = lights[static_cast<std::size_t>(caught)].LightClass;
    time_ = 0.0;
    add_outline_of(lights[static_cast<std::size_t>(caught)]);
}

void capture_highlight::add_outline_of(const DetectLight& light) {
    engine::Node* area = light.light_object();
    // The cast also gives null when there is no such child. Without a picture there is no outline,
    // but the agent is still marked.
    picture_ = area ? dynamic_cast<engine::Sprite*>(area->child("LightSprite")) : nullptr;
    if (!picture_) return;
    outline_ = &node().make<engine::Sprite>("LightOutline", caught_outline_texture(picture_->texture()),
                                            picture_->size());
}

void capture_highlight::follow_caught_light() {
    // Swings between 0 and 1 and starts at 0.5. With a period of 0.5 it peaks 0.125 seconds in,
    // when the mark is 1.12 times its size.
    const float pulse = 0.5f + 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * time_ / kPulsePeriod));
    // The mark and the outline are children of this node, so world places must be brought into its
    // own space first.
    const engine::Transform to_local = node().world_transform().inverse();

    mark_->set_visible(true);
    mark_->set_position(to_local.apply(player_->world_position()));
    mark_->set_scale({1.0f + 0.12f * pulse, 1.0f + 0.12f * pulse});

    if (!outline_) return;
    // An interaction light catches in the first instant of its flash, when its picture has
    // barely begun to light, and the level then halts: it is shown in its flash.
    if (CaughtLightClass == DetectLight::InteractionLight) picture_->set_opacity(1.0f);
    // Taken afresh on each frame, so the outline keeps to the picture's place, turn and scale.
    const engine::Transform local = to_local * picture_->world_transform();
    const float grow = 1.0f + 0.04f * pulse;
    outline_->set_position(local.t);
    outline_->set_rotation(local.rotation());
    outline_->set_scale(local.scale() * grow);
    outline_->set_opacity(0.65f + 0.35f * pulse);
}

void capture_highlight::show_nothing() {
    CaughtLight = -1;
    CaughtLightClass = -1;
    mark_->set_visible(false);
    // The outline is this node's own and is freed; the picture hangs under the light's area, so
    // only the pointer is dropped.
    if (outline_) outline_->free();
    outline_ = nullptr;
    picture_ = nullptr;
}

}  // namespace blindspot
