// The five light builders of game_room.
#include <cmath>
#include <numbers>

#include "engine/physics_bodies.h"
#include "engine/sprite.h"
#include "engine/trig.h"
#include "game/game_red_lights.h"
#include "game/game_room.h"
#include "game/level_art.h"

namespace blindspot {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr float kBeamLength = 300.0f;

struct LightLook {
    engine::SensorShape shape;
    const char* texture;
    Vec2 sprite_size;  // before the art scale
    float sprite_rotation;
};

// The detecting shape and picture of a shape index. Left to the implementer: an index
// outside 0 to 5 builds a light without shape or picture, which never detects; its
// record still takes its place, so the indices of the lights after it stay right.
bool light_look(int index, LightLook& look) {
    using engine::SensorShape;
    switch (index) {
        case 0: look = {SensorShape::circle(120.0f), "Redlight1.png", {1200.0f, 1200.0f}, 0.0f}; return true;
        case 1: look = {SensorShape::rect({240.0f, 240.0f}), "Redlight2.png", {1200.0f, 1200.0f}, 0.0f}; return true;
        case 2: look = {SensorShape::circle(60.0f), "Redlight3.png", {600.0f, 600.0f}, 0.0f}; return true;
        case 3: look = {SensorShape::rect({120.0f, 120.0f}), "Redlight4.png", {600.0f, 600.0f}, 0.0f}; return true;
        case 4: look = {SensorShape::rect({120.0f, 240.0f}), "RedLight5.png", {600.0f, 1200.0f}, 0.0f}; return true;
        case 5:
            look = {SensorShape::rect({240.0f, 120.0f}),
                    "RedLight5.png",
                    {600.0f, 1200.0f},
                    static_cast<float>(std::numbers::pi / 2.0)};
            return true;
        default: return false;
    }
}

std::unique_ptr<engine::SensorArea> make_light_area(const char* name, Vec2 world_position) {
    auto area = std::make_unique<engine::SensorArea>(name);
    area->set_position(world_position);
    area->set_draw_layer(1);
    return area;
}

// The shaped light of the static, moving and interaction kinds; returns its picture.
engine::Sprite* add_look(engine::SensorArea& area, int index) {
    LightLook look;
    if (!light_look(index, look)) return nullptr;
    area.add_shape(look.shape);
    auto& sprite = area.make<engine::Sprite>("LightSprite", look.texture, look.sprite_size);
    sprite.set_scale({kLevelArtScale, kLevelArtScale});
    sprite.set_rotation(look.sprite_rotation);
    return &sprite;
}

// A fan from the centre: `count` points at the beam's length, one degree apart, from
// `first_degrees` downwards.
engine::SensorShape beam(double first_degrees, int count) {
    std::vector<Vec2> points{{0.0f, 0.0f}};
    for (int j = 0; j < count; ++j) {
        const double angle = (first_degrees - j) * kDegree;
        points.push_back({kBeamLength * static_cast<float>(engine::trig::cos(angle)),
                          kBeamLength * static_cast<float>(engine::trig::sin(angle))});
    }
    return engine::SensorShape::polygon(std::move(points));
}

void add_rotating_picture(engine::SensorArea& area, const char* texture) {
    area.make<engine::Sprite>("LightSprite", texture, Vec2{3000.0f, 3000.0f})
        .set_scale({kLevelArtScale, kLevelArtScale});
}

}  // namespace

void game_room::add_static_redlight(int index, Vec2 Position) {
    auto area = make_light_area("StaticRedLight", Position + kLevelOrigin);
    add_look(*area, index);
    DetectLight record;
    record.LightClass = DetectLight::StaticLight;
    record.RedLight1.LightObject = area.get();
    area->attach_behaviour<game_static_red_light>(g).LightIndex = static_cast<int>(DetectLightArray.size());
    DetectLightArray.push_back(std::move(record));
    add_to_level(std::move(area));
}

void game_room::add_moving_redlight(int index, Vec2 StartPosition, const std::vector<Vec2>& ProcessPosition,
                                    const std::vector<double>& MovingTime, const std::vector<double>& SuspendTime) {
    auto area = make_light_area("MovingRedLight", StartPosition + kLevelOrigin);
    add_look(*area, index);
    DetectLight record;
    record.LightClass = DetectLight::MovingLight;
    MovingRedLight& r = record.RedLight2;
    r.LightObject = area.get();
    r.StartPosition = StartPosition + kLevelOrigin;
    // As many timetable entries as waypoints; further entries are ignored.
    for (std::size_t i = 0; i < ProcessPosition.size(); ++i) {
        r.Position.push_back(ProcessPosition[i] + kLevelOrigin);
        r.MovingTime.push_back(MovingTime[i]);
        r.SuspendTime.push_back(SuspendTime[i]);
    }
    area->attach_behaviour<game_moving_red_light>(g).LightIndex = static_cast<int>(DetectLightArray.size());
    DetectLightArray.push_back(std::move(record));
    add_to_level(std::move(area));
}

void game_room::add_interaction_redlight(int index, Vec2 Position, double AlertTimeStart, double AlertTimeEnd,
                                         double EndTime, double TotalEndTime) {
    auto area = make_light_area("InteractionRedLight", Position + kLevelOrigin);
    engine::Sprite* picture = add_look(*area, index);
    // Dark at rest: the picture shows only in the flash. A dotted rim of the same shape
    // marks where it lies, so it can be seen coming without being a danger yet.
    if (picture) {
        picture->set_opacity(0.0f);
        auto& rim = area->make<engine::Sprite>("DormantRim", "Dormant" + picture->texture(), picture->size());
        rim.set_scale(picture->scale());
        rim.set_rotation(picture->rotation());
        rim.set_draw_layer(-1);
    }
    auto& alert = area->make<engine::Sprite>("AlertSprite", "LightAlert.png", Vec2{600.0f, 600.0f});
    alert.set_scale({kLevelArtScale, kLevelArtScale});
    alert.set_opacity(0.0f);
    alert.set_draw_layer(-1);
    DetectLight record;
    record.LightClass = DetectLight::InteractionLight;
    InteractionRedLight& r = record.RedLight3;
    r.LightSprite = picture;
    r.AlertSprite = &alert;
    r.AlertTimeStart = AlertTimeStart;
    r.AlertTimeEnd = AlertTimeEnd;
    r.InteractionEndTime = EndTime;
    r.InteractionBufferTime = TotalEndTime;
    r.LightObject = area.get();
    area->attach_behaviour<game_interaction_red_light>(g).LightIndex = static_cast<int>(DetectLightArray.size());
    DetectLightArray.push_back(std::move(record));
    add_to_level(std::move(area));
}

void game_room::add_rotating_redlight(Vec2 Position, double Rotation, double Duration, bool isClockWise) {
    auto area = make_light_area("RotatingRedLight", Position + kLevelOrigin);
    area->set_rotation(static_cast<float>(Rotation * kDegree));
    // Four fans of 29°, from 15° down to −14° about each axis: right, up, left, down.
    for (int i = 0; i < 4; ++i) area->add_shape(beam(15.0 - 90.0 * i, 30));
    add_rotating_picture(*area, "Redlight6.png");
    DetectLight record;
    record.LightClass = DetectLight::RotatingLight;
    ContinuousRotatingRedLight& r = record.RedLight4;
    r.LightObject = area.get();
    r.ClockWise = isClockWise;
    r.Duration = Duration;
    r.InitialRotate = Rotation * kDegree;
    area->attach_behaviour<game_rotating_red_light>(g).LightIndex = static_cast<int>(DetectLightArray.size());
    DetectLightArray.push_back(std::move(record));
    add_to_level(std::move(area));
}

void game_room::add_custom_rotating_redlight(Vec2 Position, double InitDirection, const std::vector<double>& Direction,
                                             const std::vector<double>& RotatingTime,
                                             const std::vector<double>& SuspendTime) {
    auto area = make_light_area("CustomRotatingRedLight", Position + kLevelOrigin);
    area->set_rotation(static_cast<float>(InitDirection * kDegree));
    // One fan of 59°, from 30° down to −29° about the light's axis.
    area->add_shape(beam(30.0, 60));
    add_rotating_picture(*area, "Redlight7.png");
    DetectLight record;
    record.LightClass = DetectLight::CustomRotatingLight;
    CustomRotatingRedLight& r = record.RedLight5;
    r.InitDirection = InitDirection * kDegree;
    for (std::size_t i = 0; i < Direction.size(); ++i) {
        r.Direction.push_back(Direction[i] * kDegree);
        r.RotateTime.push_back(RotatingTime[i]);
        r.SuspendTime.push_back(SuspendTime[i]);
    }
    r.LightObject = area.get();
    area->attach_behaviour<game_custom_rotating_red_light>(g).LightIndex = static_cast<int>(DetectLightArray.size());
    DetectLightArray.push_back(std::move(record));
    add_to_level(std::move(area));
}

}  // namespace blindspot
