#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <random>
#include <vector>

#include "engine/sdl/picture_turner.h"

namespace {

constexpr int kOutputW = 240, kOutputH = 160;

// A picture that shows only in scattered single pixels, a few of them at its edges: a
// sample that reads one is found only if the turner's outline takes in every pixel that
// shows, and the edges check that no sample reads beyond the picture. (SDL's turning never
// reads the last row and column, which it copies at right angles: they are left clear.)
SDL_Surface* scattered_picture(int w, int h) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, 0);
    std::mt19937 random(7);
    auto* pixels = static_cast<Uint32*>(picture->pixels);
    const auto colour = [&random] { return 0xff000000u | (random() & 0xffffffu); };
    for (int i = 0; i < w * h / 40; ++i) pixels[random() % std::uint32_t((w - 1) * h - w)] = colour();
    for (const int x : {0, w / 3, w - 2}) pixels[x] = pixels[(h - 2) * w + x] = colour();
    for (const int y : {0, h / 4, h - 2}) pixels[y * w] = pixels[y * w + w - 2] = colour();
    for (int y = 0; y < h; ++y) pixels[y * w + w - 1] = 0;
    // Part-clear too, over a bright patch, for the blending.
    for (int y = h / 2; y < h / 2 + 6; ++y) {
        for (int x = w / 2; x < w / 2 + 9; ++x) pixels[y * w + x] = (Uint32(40 + 20 * (x % 9)) << 24) | 0x30e0a0u;
    }
    return picture;
}

// A background that shows any pixel drawn a level off.
SDL_Surface* patterned_output() {
    SDL_Surface* output = SDL_CreateRGBSurfaceWithFormat(0, kOutputW, kOutputH, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<Uint32*>(output->pixels);
    for (int y = 0; y < kOutputH; ++y) {
        for (int x = 0; x < kOutputW; ++x) {
            pixels[y * (output->pitch / 4) + x] =
                SDL_MapRGBA(output->format, Uint8(x * 7), Uint8(y * 5), Uint8((x ^ y) * 3), 255);
        }
    }
    return output;
}

struct Turn {
    double degrees;
    Uint8 alpha;
    int x, y;  // where the unturned picture's top left is drawn
};

void PrintTo(const Turn& turn, std::ostream* out) {
    *out << turn.degrees << " degrees, alpha " << int(turn.alpha) << ", at " << turn.x << ", " << turn.y;
}

// SDL's software renderer turning and blending the picture itself.
std::vector<Uint32> drawn_by_sdl(SDL_Surface* picture, const Turn& turn) {
    SDL_Surface* output = patterned_output();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(output);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, turn.alpha);
    const SDL_Rect box{turn.x, turn.y, picture->w, picture->h};
    SDL_RenderCopyEx(renderer, texture, nullptr, &box, turn.degrees, nullptr, SDL_FLIP_NONE);
    SDL_RenderFlush(renderer);
    const auto* pixels = static_cast<const Uint32*>(output->pixels);
    std::vector<Uint32> drawn(pixels, pixels + kOutputW * kOutputH);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(output);
    return drawn;
}

std::vector<Uint32> drawn_by_turner(engine::PictureTurner& turner, const Turn& turn) {
    SDL_Surface* output = patterned_output();
    const engine::PictureTurner::Box box = turner.box(turn.degrees);
    turner.draw(turn.degrees, turn.alpha, turn.x + box.x, turn.y + box.y,
                {static_cast<std::uint32_t*>(output->pixels), output->pitch / 4, 0, 0, kOutputW, kOutputH});
    const auto* pixels = static_cast<const Uint32*>(output->pixels);
    std::vector<Uint32> drawn(pixels, pixels + kOutputW * kOutputH);
    SDL_FreeSurface(output);
    return drawn;
}

int farthest_channel(Uint32 a, Uint32 b) {
    int off = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        off = std::max(off, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
    }
    return off;
}

class PictureTurnerAgainstSdl : public ::testing::TestWithParam<Turn> {};

// Sampled where SDL samples and blended as SDL blends: every pixel within a few levels of
// SDL's own turning (its weights are 65536ths, the turner's 256ths, each step rounded
// down), none missed, none drawn beyond the output.
TEST_P(PictureTurnerAgainstSdl, DrawsEveryPixelAsSdlTurnsIt) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    for (const auto& [w, h] : {std::pair{96, 64}, std::pair{61, 37}}) {
        SDL_Surface* picture = scattered_picture(w, h);
        SDL_Surface* in_output_order = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ABGR8888, 0);
        const auto* pixels = static_cast<const std::uint32_t*>(in_output_order->pixels);
        engine::PictureTurner turner(std::vector<std::uint32_t>(pixels, pixels + w * h), w, h);
        const std::vector<Uint32> sdl = drawn_by_sdl(picture, GetParam());
        const std::vector<Uint32> turned = drawn_by_turner(turner, GetParam());
        SDL_Surface* background = patterned_output();
        const auto* below = static_cast<const Uint32*>(background->pixels);
        int worst = 0, changed = 0;
        for (std::size_t i = 0; i < sdl.size(); ++i) {
            worst = std::max(worst, farthest_channel(sdl[i], turned[i]));
            changed += farthest_channel(sdl[i], below[i]) > 8;
        }
        SDL_FreeSurface(background);
        EXPECT_LE(worst, 4) << w << " x " << h;
        EXPECT_GT(changed, w * h / 200) << "the picture was drawn in view: " << w << " x " << h;
        SDL_FreeSurface(in_output_order);
        SDL_FreeSurface(picture);
    }
}

INSTANTIATE_TEST_SUITE_P(Turns, PictureTurnerAgainstSdl,
                         ::testing::Values(Turn{0.0, 255, 70, 40}, Turn{17.3, 255, 70, 40}, Turn{45.0, 255, 70, 40},
                                           Turn{90.0, 255, 70, 40}, Turn{133.7, 153, 70, 40}, Turn{250.05, 255, 70, 40},
                                           Turn{-141.6, 96, 70, 40},
                                           // Off each edge of the output.
                                           Turn{31.0, 255, -40, -25}, Turn{-58.0, 255, kOutputW - 50, kOutputH - 30},
                                           Turn{200.0, 200, -20, kOutputH - 20}));

}  // namespace
