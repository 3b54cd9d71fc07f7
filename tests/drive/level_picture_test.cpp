#include "drive/level_picture.h"

#include <gtest/gtest.h>

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "game/level_catalogue.h"
#include "game/levels/level_cells.h"
#include "support/temp_dir.h"

using namespace blindspot::testing;

namespace blindspot {
namespace {

struct Rgb {
    int r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
};

// The picture's pixel at a point in level coordinates: the maze is drawn at half a pixel
// per world unit, with 60 units of margin before the outer walls.
Rgb pixel_at(SDL_Surface* picture, Vec2 level_point) {
    const int x = static_cast<int>((level_point.x + 60.0f) * 0.5f);
    const int y = static_cast<int>((level_point.y + 60.0f) * 0.5f);
    Uint8 r = 0, g = 0, b = 0;
    const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * picture->format->BytesPerPixel, picture->format->BytesPerPixel);
    SDL_GetRGB(value, picture->format, &r, &g, &b);
    return {r, g, b};
}

// The game hides the exit until the information is taken and keeps interaction lights
// dark at rest; the picture shows both.
TEST(LevelPicture, ShowsTheHiddenExitAndTheDarkInteractionLights) {
    LevelDescription level = *level_description(1);
    level.Lights.push_back(InteractionLightDescription{2, levels::cell(1, 1), 1.0, 2.0, 3.0, 5.0});
    TempDir dir;
    std::string error;
    ASSERT_TRUE(render_level_picture(level, dir / "maze.png", error)) << error;

    SDL_Surface* picture = IMG_Load((dir / "maze.png").c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 1200);
    EXPECT_EQ(picture->h, 480);
    const Rgb floor{26, 32, 48};
    EXPECT_EQ(pixel_at(picture, {700.0f, 700.0f}), floor) << "an empty spot of cell (1, 1)";
    EXPECT_NE(pixel_at(picture, level.GoalPosition), floor) << "the exit";
    EXPECT_NE(pixel_at(picture, levels::cell(1, 1)), floor) << "the interaction light";
    SDL_FreeSurface(picture);
}

// A route through cell (1, 1) and on, with the first of two lights in play: the path, a
// ring round the light in play and none round the other, rings round the info point and exit.
TEST(LevelPicture, DrawsARouteAndRingsTheLightsInPlay) {
    LevelDescription level = *level_description(1);
    level.Lights = {InteractionLightDescription{1, levels::cell(1, 1), 1.0, 2.0, 3.0, 5.0},
                    InteractionLightDescription{1, levels::cell(4, 0), 1.0, 2.0, 3.0, 5.0}};
    RouteOverlay route;
    for (float x = 240.0f; x <= 960.0f; x += 4.0f) route.path.push_back({x, 520.0f});
    route.in_play = {1, 0};
    TempDir dir;
    std::string error;
    ASSERT_TRUE(render_level_picture(level, dir / "route.png", error, &route)) << error;

    SDL_Surface* picture = IMG_Load((dir / "route.png").c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    const Rgb path = pixel_at(picture, {820.0f, 520.0f});
    EXPECT_TRUE(path.b > 200 && path.g > 180 && path.r < 100) << "the path: " << path.r << " " << path.g << " " << path.b;
    const auto ringed = [&](Vec2 at) {
        const Rgb ring = pixel_at(picture, at + Vec2{70.0f, 0.0f});
        return ring.g > 200 && ring.r > 120 && ring.b < 120;
    };
    EXPECT_TRUE(ringed(levels::cell(1, 1))) << "the light in play";
    EXPECT_FALSE(ringed(levels::cell(4, 0))) << "the light out of play";
    const Rgb exit_ring = pixel_at(picture, level.GoalPosition + Vec2{0.0f, 110.0f});
    EXPECT_EQ(exit_ring, (Rgb{255, 255, 255}));
    SDL_FreeSurface(picture);
}

TEST(LevelPicture, NamesALevelWithoutDescription) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(render_level_picture(31, dir / "maze.png", error));
    EXPECT_EQ(error, "level 31 has no description");
}

}  // namespace
}  // namespace blindspot
