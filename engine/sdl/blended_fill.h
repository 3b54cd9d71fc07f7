#pragma once

#include <cstdint>

namespace engine {

// A rectangle of one colour blended over 32-bit pixels with red, green and blue in bytes
// 2, 1 and 0, as SDL's software renderer blends its fills: each channel d becomes
// d * (255 - a) / 255 + c * a / 255, each product rounded down. SDL works that out pixel
// by pixel; a table of the 256 results per channel makes a dark backdrop over the whole
// view a fifth of the cost.
struct BlendedFill {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    // Whether the top byte is the pixels' alpha, covered further as SDL covers it; else
    // it is cleared, as SDL clears it.
    bool alpha_on_top = false;
};

// Blends `fill` over the `w` x `h` pixels from `pixels`, `pitch` pixels a row.
void blend_fill(std::uint32_t* pixels, int pitch, int w, int h, const BlendedFill& fill);

}  // namespace engine
