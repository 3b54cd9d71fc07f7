/*
 * Builds the splash room in the pose its animation starts from, sharing the sword count,
 * directions and start positions with splash_room so the two agree. The sword, title and sound
 * names are those that splash_room::set_up looks up.
 */
#include <numbers>
#include <string>

#include "engine/audio_player.h"
#include "engine/sprite.h"
#include "shell/room_trees.h"
#include "shell/splash_room.h"

namespace blindspot {

std::unique_ptr<engine::Node> build_splash_room(GlobalVariableScope& g) {
    auto room = std::make_unique<engine::Node>("Splash_room");
    room->attach_behaviour<splash_room>(g);
    room->make<engine::Sprite>("Background", "MenuBackground.png", Vec2{1200.0f, 540.0f});

    for (int i = 0; i < splash_room::kSwordCount; ++i) {
        auto& sword = room->make<engine::Sprite>("SprSword" + std::to_string(i + 1), "Sword.png", Vec2{160.0f, 40.0f});
        sword.set_position(splash_room::start_position(i));
        // Each blade points at the centre, so the six meet as a star.
        const float direction = splash_room::kSwordDirections[static_cast<std::size_t>(i)] * std::numbers::pi_v<float> / 180.0f;
        // The direction points outward, so half a turn is added: the sword at 30 degrees is
        // rotated to 210.
        sword.set_rotation(direction + std::numbers::pi_v<float>);
        sword.set_draw_layer(1);
    }

    auto& title = room->make<engine::Sprite>("SprWord", "Title.png", Vec2{700.0f, 160.0f});
    // Equals the animated height at time zero, 180 + 2 * 30.
    title.set_position({0.0f, 240.0f});
    // Above the swords, because the one starting at 90 degrees flies through the title's place.
    title.set_draw_layer(2);
    room->make<engine::AudioPlayer>("SplashSound", "SplashSound.ogg");
    return room;
}

}  // namespace blindspot
