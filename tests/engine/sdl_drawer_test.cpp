#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "shell/blindspot_game.h"
#include "engine/sdl/sdl_screen.h"
#include "support/temp_dir.h"

namespace {

constexpr int kSide = 200;
constexpr SDL_Colour kBackground{12, 16, 28, 255};

std::vector<Uint8> read_rgba(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    std::vector<Uint8> pixels;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        pixels.insert(pixels.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

// The picture drawn by the game's drawer, turned by `degrees`.
std::vector<Uint8> drawn_by_the_game(const char* picture, double degrees, float opacity) {
    engine::SdlOffscreen screen(blindspot::BlindspotGame::assets_directory(), kSide, kSide);
    engine::DrawItem item;
    item.world = engine::Transform::make({100.0f, 100.0f}, float(degrees * std::numbers::pi / 180.0), {1.0f, 1.0f});
    item.size = {80.0f, 80.0f};
    item.texture = picture;
    item.opacity = opacity;
    screen.render_region({item}, {0.0f, 0.0f}, 1.0f);
    TempDir dir;
    std::string error;
    EXPECT_TRUE(screen.save_png(dir / "shot.png", error)) << error;
    SDL_Surface* shot = IMG_Load((dir / "shot.png").c_str());
    std::vector<Uint8> pixels = read_rgba(shot);
    SDL_FreeSurface(shot);
    return pixels;
}

// The same picture turned by SDL's software renderer itself, at every draw.
std::vector<Uint8> drawn_by_sdl(const char* picture, double degrees, float opacity) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, 255);
    SDL_RenderClear(renderer);
    SDL_Texture* texture =
        IMG_LoadTexture(renderer, (blindspot::BlindspotGame::assets_directory() / "images" / picture).c_str());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, Uint8(std::lround(opacity * 255.0f)));
    const SDL_FRect box{60.0f, 60.0f, 80.0f, 80.0f};
    SDL_RenderCopyExF(renderer, texture, nullptr, &box, degrees, nullptr, SDL_FLIP_NONE);
    SDL_RenderFlush(renderer);
    std::vector<Uint8> pixels = read_rgba(surface);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return pixels;
}

struct Turn {
    double degrees;
    float opacity;
};

TEST(SdlDrawer, AKeptTurnedPictureLooksAsSdlTurningItAtEveryDraw) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    for (const Turn turn : {Turn{30, 1.0f}, Turn{137, 1.0f}, Turn{-75, 1.0f}, Turn{200, 0.5f}}) {
        const std::vector<Uint8> game = drawn_by_the_game("PlayerMain.png", turn.degrees, turn.opacity);
        const std::vector<Uint8> sdl = drawn_by_sdl("PlayerMain.png", turn.degrees, turn.opacity);
        ASSERT_EQ(game.size(), sdl.size());
        // The two may place the picture a pixel apart: each pixel is matched within a pixel.
        int far_off = 0, lit = 0;
        for (int y = 1; y < kSide - 1; ++y) {
            for (int x = 1; x < kSide - 1; ++x) {
                const std::size_t at = std::size_t(y * kSide + x) * 4;
                int nearest = 255;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const std::size_t near = std::size_t((y + dy) * kSide + x + dx) * 4;
                        int off = 0;
                        for (int c = 0; c < 3; ++c) off = std::max(off, std::abs(int(game[at + c]) - int(sdl[near + c])));
                        nearest = std::min(nearest, off);
                    }
                }
                far_off += nearest > 24;
                lit += sdl[at] != kBackground.r || sdl[at + 1] != kBackground.g || sdl[at + 2] != kBackground.b;
            }
        }
        // A dark fringe, a filled box, a wrong turn or a shifted picture would be off over
        // much of the picture.
        EXPECT_GT(lit, 3000) << turn.degrees << " degrees";
        EXPECT_LT(far_off, lit / 100) << turn.degrees << " degrees at opacity " << turn.opacity;
    }
}

}  // namespace
