#include "player/player_tree.h"

#include "engine/audio_player.h"
#include "engine/label.h"
#include "engine/physics_bodies.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "engine/touch_button.h"
#include "player/control_fade.h"
#include "player/energy_bars.h"
#include "player/game_player.h"
#include "player/moving_button.h"
#include "player/stealth_button.h"

namespace blindspot {

namespace {

// The body is a circle of 36 units, the size the art draws: 72 units across, it passes the
// 240-unit passages with room to spare. The engine's rigid body has unit density (about
// 2.5 kg at this size), no friction and no bounce; the mass hardly matters, since the
// velocity is set on every physics step.
constexpr float kPlayerRadius = 36.0f;
// Above the lights, so the agent stays readable inside a red beam, and below the pointer.
constexpr int kPlayerDrawLayer = 2;

// Thumb positions in landscape, as offsets from the view's centre. The joystick's touch
// area reaches well past its rim so a thumb that slides a little still lands on it.
constexpr Vec2 kJoystickCentre{-430.0f, 140.0f};
constexpr Vec2 kJoystickTouchArea{420.0f, 300.0f};
constexpr Vec2 kStealthButtonCentre{440.0f, 140.0f};
constexpr Vec2 kStealthButtonTouchArea{260.0f, 260.0f};
constexpr Vec2 kEnergyBarSize{240.0f, 20.0f};
constexpr float kEnergyBarX = -330.0f;
constexpr float kDashBarY = -242.0f;
constexpr float kStealthBarY = -210.0f;

template <class Bar>
void add_energy_bar(std::vector<std::unique_ptr<engine::Node>>& controls, GlobalVariableScope& g, const char* name,
                    const char* caption, float y, engine::Colour fill) {
    auto label = std::make_unique<engine::Label>(std::string(name) + "Caption", caption, 18.0f, engine::TextAlign::right);
    label->set_position({kEnergyBarX - kEnergyBarSize.x / 2.0f - 10.0f, y});
    controls.push_back(std::move(label));
    auto bar = std::make_unique<engine::ProgressBar>(name, kEnergyBarSize, kEnergyBarFull, fill,
                                                     engine::Colour{20, 24, 30, 190});
    bar->set_position({kEnergyBarX, y});
    bar->attach_behaviour<Bar>(g);
    controls.push_back(std::move(bar));
}

}  // namespace

std::unique_ptr<engine::Node> build_player(GlobalVariableScope& g) {
    auto player = std::make_unique<engine::RigidBody>("Player", kPlayerRadius);
    player->set_draw_layer(kPlayerDrawLayer);
    // The halo comes first so that it lies under the agent.
    player->make<engine::Sprite>("PlayerHalo", "PlayerHalo.png", Vec2{120.0f, 120.0f}, 2);
    auto& image = player->make<engine::Node>("PlayerImage");
    image.make<engine::Sprite>("PlayerMain", "PlayerMain.png", Vec2{80.0f, 80.0f});
    image.make<engine::Sprite>("PlayerStealth", "PlayerStealth.png", Vec2{80.0f, 80.0f});
    image.make<engine::Sprite>("PlayerComplete", "PlayerComplete.png", Vec2{40.0f, 40.0f});
    player->attach_behaviour<game_player>(g);
    return player;
}

std::vector<std::unique_ptr<engine::Node>> build_touch_controls(GlobalVariableScope& g) {
    std::vector<std::unique_ptr<engine::Node>> controls;
    // Each control is complete before it is attached, so its set-up finds its parts even
    // when the interface is already live.
    auto joystick = std::make_unique<engine::TouchButton>("Joystick", kJoystickTouchArea);
    joystick->set_position(kJoystickCentre);
    joystick->make<engine::Sprite>("Base", "Joystick.png", Vec2{240.0f, 240.0f});
    joystick->make<engine::Sprite>("Button", "JoystickKnob.png", Vec2{90.0f, 90.0f}, 2);
    joystick->make<engine::AudioPlayer>("MovingSound", "MovingSound.ogg");
    joystick->make<engine::AudioPlayer>("DashSound", "DashSound.ogg");
    joystick->attach_behaviour<moving_button>(g);
    controls.push_back(std::move(joystick));

    auto stealth = std::make_unique<engine::TouchButton>("StealthButton", kStealthButtonTouchArea);
    stealth->set_position(kStealthButtonCentre);
    stealth->make<engine::Sprite>("BaseButton", "StealthButtonBase.png", Vec2{170.0f, 170.0f}, 2);
    stealth->make<engine::Sprite>("Button", "StealthButtonIcon.png", Vec2{170.0f, 170.0f}, 2);
    stealth->make<engine::AudioPlayer>("EnterStealth", "EnterStealth.ogg");
    stealth->make<engine::AudioPlayer>("ExitStealth", "ExitStealth.ogg");
    stealth->attach_behaviour<stealth_button>(g);
    controls.push_back(std::move(stealth));
    auto fade = std::make_unique<engine::Node>("ControlFade");
    fade->attach_behaviour<control_fade>(g);
    controls.push_back(std::move(fade));

    add_energy_bar<dash_bar>(controls, g, "DashBar", "DASH", kDashBarY, engine::Colour{255, 196, 48});
    add_energy_bar<stealth_bar>(controls, g, "StealthBar", "STEALTH", kStealthBarY,
                                engine::Colour{96, 200, 255});
    return controls;
}

}  // namespace blindspot
