/*
 * On each frame of a built level, gathers the boxes of whatever must stay visible, tests them
 * against each control's box and moves that control's opacity one step towards faint or full.
 * Set-up gives each control an outline that appears as its pictures fade. The light sizes come
 * from a cache that is rebuilt once the room's level node or light areas no longer match it.
 */
#include "player/control_fade.h"

#include <algorithm>
#include <cmath>

#include "engine/physics_bodies.h"
#include "engine/sprite.h"
#include "engine/touch_button.h"
#include "game/game_room.h"

namespace blindspot {

namespace {
constexpr float kAgentHalf = 40.0f;
constexpr float kObjectiveHalf = 120.0f;
}  // namespace

// Boxes that merely touch do not overlap. The stealth button (half 85) and the agent (half 40)
// overlap when their centres are less than 125 apart on both axes.
bool footprints_overlap(const Footprint& a, const Footprint& b) {
    return std::abs(a.centre.x - b.centre.x) < a.half.x + b.half.x &&
           std::abs(a.centre.y - b.centre.y) < a.half.y + b.half.y;
}

float control_fade_rule::step(float current, bool covered, bool held, double delta) {
    const float goal = target(covered, held);
    // The whole range of 0.82 takes 0.25 s, so a frame of 0.05 s moves the opacity by 0.164, from
    // 1.0 to 0.836. The min and max below stop it at the goal.
    const float most = static_cast<float>(delta / kFadeTime) * (1.0f - kFaint);
    return current < goal ? std::min(goal, current + most) : std::max(goal, current - most);
}

void control_fade::set_up() {
    engine::Node& room = at("Game_room");
    room_ = room.behaviour_as<game_room>();
    player_ = &room.get("Player");
    add_control("Joystick", 240.0f);
    add_control("StealthButton", 170.0f);
}

void control_fade::add_control(const char* name, float art_size) {
    auto& button = node().parent()->get<engine::TouchButton>(name);
    Control control{&button, {}, nullptr, art_size / 2.0f, 1.0f};
    // The pictures are collected before the outline is made, as the outline fades the opposite way
    // and must not be among them.
    for (const auto& child : button.children()) {
        if (auto* picture = dynamic_cast<engine::Sprite*>(child.get())) control.pictures.push_back(picture);
    }
    auto& outline = button.make<engine::Sprite>("Outline", "ControlOutline.png", engine::Vec2{art_size, art_size});
    outline.set_opacity(0.0f);
    control.outline = &outline;
    controls_.push_back(control);
}

void control_fade::cache_lights() {
    lights_.clear();
    for (const DetectLight& light : room_->DetectLightArray) {
        const engine::Node* area = light.light_object();
        const auto* picture = area ? dynamic_cast<const engine::Sprite*>(area->child("LightSprite")) : nullptr;
        // The picture's box, turned or not: its larger side bounds it either way.
        float half = 0.0f;
        if (picture) {
            const engine::Vec2 scale = picture->world_transform().scale();
            half = std::max(picture->size().x * scale.x, picture->size().y * scale.y) / 2.0f;
        }
        const bool moves = light.LightClass == DetectLight::MovingLight;
        const Footprint kept{area && !moves ? area->world_position() : engine::Vec2{}, {half, half}};
        lights_.push_back({area, half, moves, kept});
    }
    // Room for the agent, the info point and the exit besides the lights.
    things_.reserve(3 + lights_.size());
    cached_level_ = room_->LevelNode;
}

bool control_fade::gather_lights() {
    const std::vector<DetectLight>& lights = room_->DetectLightArray;
    if (room_->LevelNode != cached_level_ || lights.size() != lights_.size()) return false;
    for (std::size_t i = 0; i < lights.size(); ++i) {
        const engine::Node* area = lights[i].light_object();
        // The pointers are compared before the area is used, so a stale cached pointer is never
        // followed.
        if (area != lights_[i].area) return false;
        const LightFootprint& light = lights_[i];
        if (light.half <= 0.0f) continue;
        things_.push_back(light.moves ? Footprint{area->world_position(), {light.half, light.half}} : light.kept);
    }
    return true;
}

const std::vector<Footprint>& control_fade::what_matters() {
    things_.clear();
    things_.push_back({player_->world_position(), {kAgentHalf, kAgentHalf}});
    things_.push_back({room_->PlayerInfoPosition, {kObjectiveHalf, kObjectiveHalf}});
    if (g.PlayerHaveInfo) things_.push_back({room_->PlayerGoalPosition, {kObjectiveHalf, kObjectiveHalf}});
    const std::size_t fixed = things_.size();
    if (!gather_lights()) {
        cache_lights();
        // A mismatch found part way through may have left some lights in the list; they are
        // dropped here so the second pass does not add them twice.
        things_.resize(fixed);
        gather_lights();
    }
    return things_;
}

void control_fade::update(double delta) {
    if (!room_->LevelBuilt) return;
    const std::vector<Footprint>& things = what_matters();
    const Footprint agent{player_->world_position(), {kAgentHalf, kAgentHalf}};
    for (Control& control : controls_) {
        const Footprint own{control.button->world_position(), {control.half_size, control.half_size}};
        const bool covered = std::any_of(things.begin(), things.end(),
                                         [&](const Footprint& thing) { return footprints_overlap(own, thing); });
        // A finger on a control keeps it whole, but never over the agent; keys and the
        // gamepad have no use for the pictures at all.
        const bool agent_under = footprints_overlap(own, agent);
        const bool steps_aside = agent_under || engine().touch().input_kind() != engine::InputKind::touch;
        // A held control over a light stays at 1.0, but over the agent the hold is ignored and it
        // goes to 0.18.
        control.opacity = control_fade_rule::step(control.opacity, covered || steps_aside,
                                                  control.button->held() && !steps_aside, delta);
        for (engine::Sprite* picture : control.pictures) picture->set_opacity(control.opacity);
        // Maps opacity 1.0 to 0, 0.59 to 0.5 and 0.18 to 1, so the outline is full just when the
        // pictures are faintest.
        control.outline->set_opacity((1.0f - control.opacity) / (1.0f - control_fade_rule::kFaint));
    }
}

}  // namespace blindspot
