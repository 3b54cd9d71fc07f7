#include "engine/sdl/blended_fill.h"

#include <array>
#include <cstddef>

namespace engine {
namespace {

std::uint32_t share(unsigned value, unsigned alpha) { return value * alpha / 255; }

// What each value of a channel becomes, already in its place in the pixel.
std::array<std::uint32_t, 256> channel_table(std::uint8_t colour, std::uint8_t alpha, int shift) {
    std::array<std::uint32_t, 256> table{};
    const unsigned added = share(colour, alpha), kept = 255u - alpha;
    for (unsigned value = 0; value < 256; ++value) table[value] = (share(value, kept) + added) << shift;
    return table;
}

}  // namespace

void blend_fill(std::uint32_t* pixels, int pitch, int w, int h, const BlendedFill& fill) {
    if (w <= 0 || h <= 0) return;
    const auto reds = channel_table(fill.r, fill.a, 16), greens = channel_table(fill.g, fill.a, 8),
               blues = channel_table(fill.b, fill.a, 0);
    // The colour's alpha is added whole, and what was there covered further.
    std::array<std::uint32_t, 256> alphas{};
    if (fill.alpha_on_top) {
        for (unsigned value = 0; value < 256; ++value) alphas[value] = (share(value, 255u - fill.a) + fill.a) << 24;
    }
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = pixels + std::ptrdiff_t(y) * pitch;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t pixel = row[x];
            row[x] = alphas[pixel >> 24] | reds[(pixel >> 16) & 0xff] | greens[(pixel >> 8) & 0xff] |
                     blues[pixel & 0xff];
        }
    }
}

}  // namespace engine
