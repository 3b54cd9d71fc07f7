#pragma once

#include <cstdint>

namespace engine {

// A run of output pixels along a row that a turned picture is blended onto, and where in
// the picture SDL's turning samples for the first of them: 16.16 fixed point, stepping by
// (`step_x`, `step_y`) from one pixel to the next. Every sample and the pixel right and
// below it lie inside the picture, whose sides fit 16 bits.
struct TurnedRun {
    const std::uint32_t* picture = nullptr;
    int picture_w = 0;
    int x = 0, y = 0, step_x = 0, step_y = 0;
    std::uint32_t* out = nullptr;
    int count = 0;
    std::uint8_t alpha = 255;
};

// Samples the picture along the run as SDL's software renderer samples a turned picture
// (bilinear by 256ths, rounded down across then down) and blends each sample, faded to the
// run's alpha, over the pixel below as SDL blends: each colour moved towards the sample's by
// its alpha, and the alpha covered further. A clear sample leaves the pixel as it was, a
// solid one replaces it. Pixels are 32 bits with alpha in the top byte, the picture's
// colours in the order of the output's.
void blend_turned_run(const TurnedRun& run);

}  // namespace engine
