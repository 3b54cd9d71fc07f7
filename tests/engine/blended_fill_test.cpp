/*
 * Compares the engine's own blended fill, pixel for pixel, with that of SDL's software renderer.
 * Both start from the same pattern and fill the same inner rectangle with the same colour. The
 * whole surfaces are then compared, so a write outside the rectangle fails as well.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

#include "engine/sdl/blended_fill.h"

namespace {

constexpr int kSide = 64;

struct FillCase {
    Uint32 format;
    SDL_Colour colour;
};

// GoogleTest finds this by the argument's namespace and uses it in failure messages. The casts to
// int keep the 8-bit channels from being printed as characters.
void PrintTo(const FillCase& c, std::ostream* out) {
    *out << SDL_GetPixelFormatName(c.format) << ", colour " << int(c.colour.r) << " " << int(c.colour.g) << " "
         << int(c.colour.b) << " at alpha " << int(c.colour.a);
}

// Every value of every channel, alpha included, somewhere below the fill.
SDL_Surface* every_value(Uint32 format) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, format);
    for (int y = 0; y < kSide; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < kSide; ++x) {
            const unsigned i = unsigned(y * kSide + x);
            // The factors 7, 13 and 29 are odd, so modulo 256 each channel takes every value once
            // in 256 pixels, in its own order. For i = 1 the pixel is 0x01071228.
            row[x] = (i & 0xff) << 24 | ((i * 7) & 0xff) << 16 | ((i * 13 + 5) & 0xff) << 8 | ((i * 29 + 11) & 0xff);
        }
    }
    return surface;
}

std::vector<Uint32> pixels_of(SDL_Surface* surface) {
    std::vector<Uint32> pixels(std::size_t(kSide) * kSide);
    for (int y = 0; y < kSide; ++y) {
        // Copied row by row, since the pitch may be wider than the pixels; padding is not
        // compared.
        std::memcpy(&pixels[std::size_t(y) * kSide], static_cast<Uint8*>(surface->pixels) + y * surface->pitch,
                    kSide * 4);
    }
    return pixels;
}

class BlendedFillAsSdl : public ::testing::TestWithParam<FillCase> {};

TEST_P(BlendedFillAsSdl, BlendsEveryPixelAsSdlsOwnFill) {
    const FillCase& c = GetParam();
    // A part of the surface, so that what lies beside it is seen to stay as it was.
    const SDL_Rect part{3, 5, kSide - 10, kSide - 7};
    SDL_Surface* by_sdl = every_value(c.format);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(by_sdl);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
    SDL_RenderFillRect(renderer, &part);
    // SDL may queue its drawing, so the pixels are sure to be written only after the flush.
    SDL_RenderFlush(renderer);

    SDL_Surface* by_table = every_value(c.format);
    // SDL gives the pitch in bytes, while the fill steps through 32-bit pixels.
    const int pitch = by_table->pitch / 4;
    engine::blend_fill(static_cast<std::uint32_t*>(by_table->pixels) + part.y * pitch + part.x, pitch, part.w, part.h,
                       {c.colour.r, c.colour.g, c.colour.b, c.colour.a, by_table->format->Amask != 0});
    EXPECT_EQ(pixels_of(by_table), pixels_of(by_sdl));
    // The renderer draws into by_sdl without owning it, so it goes first and the surface is freed
    // separately.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(by_sdl);
    SDL_FreeSurface(by_table);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, BlendedFillAsSdl,
    ::testing::Values(
        // The window's own pixels and a surface with alpha, at the backdrops' fades, all but
        // clear and solid.
        FillCase{SDL_PIXELFORMAT_RGB888, {0, 0, 0, 153}}, FillCase{SDL_PIXELFORMAT_RGB888, {12, 16, 28, 1}},
        FillCase{SDL_PIXELFORMAT_RGB888, {255, 128, 3, 254}}, FillCase{SDL_PIXELFORMAT_RGB888, {40, 200, 90, 255}},
        FillCase{SDL_PIXELFORMAT_ARGB8888, {0, 0, 0, 153}}, FillCase{SDL_PIXELFORMAT_ARGB8888, {90, 30, 250, 77}},
        FillCase{SDL_PIXELFORMAT_ARGB8888, {255, 255, 255, 255}}));

}  // namespace
