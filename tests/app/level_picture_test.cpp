#include "app/level_picture.h"

#include <gtest/gtest.h>

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "game/levels/level_cells.h"
#include "game/levels/levels.h"
#include "support/temp_dir.h"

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
    LevelDescription level = levels::level_01();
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

TEST(LevelPicture, NamesALevelWithoutDescription) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(render_level_picture(31, dir / "maze.png", error));
    EXPECT_EQ(error, "level 31 has no description");
}

}  // namespace
}  // namespace blindspot
