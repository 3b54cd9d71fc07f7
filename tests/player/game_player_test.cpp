#include <cmath>
#include <cstdio>
#include <numbers>

#include "player/game_player.h"
#include "player/level_one_fixture.h"

namespace blindspot::testing {
namespace {

using G = GlobalVariableScope;

TEST_F(LevelOne, Sanity) {
    start();
    EXPECT_EQ(agent().position(), (engine::Vec2{-360.0f, -30.0f}));
    for (int i = 0; i < 3; ++i) { h.frames(1); std::printf("swap %d t %f src %s dst %s gr %d\n", g().RoomIsSwap, g().RoomSwapTime, g().RoomSwapSource ? g().RoomSwapSource->name().c_str() : "-", g().RoomSwapDestination ? g().RoomSwapDestination->name().c_str():"-", h.node("Game_room").is_running()); }
    hold_joystick({0.0f, 50.0f});
    h.frames(3);
    std::printf("paused %d moving %d frame %d running %d shown %d centre %f %f\n", g().LevelPaused, g().PlayerMoving,
                sprite("Game_room/GameInterface/Joystick/Button").frame(), hud("Joystick").is_running(), hud("Joystick").is_shown(), joystick_centre().x, joystick_centre().y);
    for (const char* p : {"Game_room", "Game_room/GameInterface", "Game_room/GameInterface/Joystick"}) std::printf("%s susp %d run %d\n", p, h.node(p).self_suspended(), h.node(p).is_running());
    h.frames(28);
    EXPECT_NEAR(agent().velocity().y, 100.0f, 0.01f);
    EXPECT_NEAR(agent().position().y, -30.0f + 50.0f, 1.0f);
}

}  // namespace
}  // namespace blindspot::testing
