#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Turns one large picture, kept at the size it is drawn, by any angle, much as SDL's
// software renderer turns a picture (the same box and fixed-point steps, bilinear
// sampling by 256ths), but only where the picture shows: the box is cut into square tiles, and a tile
// whose part of the picture is wholly transparent is neither sampled nor drawn. A turning
// light is four narrow beams in a wide square, so most of its box is skipped.
class PictureTurner {
public:
    static constexpr int kTile = 16;

    // `pixels` holds `w` x `h` 32-bit pixels with alpha in the top byte, row by row.
    PictureTurner(std::vector<std::uint32_t> pixels, int w, int h);

    struct Box {
        int x = 0, y = 0, w = 0, h = 0;  // relative to the picture's unturned top left
    };
    // A run of tiles along a row of the box that has something to show.
    struct Run {
        int x = 0, y = 0, w = 0, h = 0;  // within the box
    };

    // The box the picture turned by `degrees` fills, as SDL works it out.
    Box box(double degrees) const;
    // Fills the shown tiles of the picture turned by `degrees` into `out` (the box's
    // pixels, `pitch` bytes a row; other tiles are left as they were) and returns them.
    const std::vector<Run>& turn(double degrees, std::uint32_t* out, int pitch);
    // The tiles that the last turn filled.
    const std::vector<Run>& runs() const { return runs_; }

    int width() const { return w_; }
    int height() const { return h_; }

private:
    bool shows(double x0, double y0, double x1, double y1) const;

    std::vector<std::uint32_t> pixels_;
    int w_, h_;
    // Counts of pixels that show, summed over tiles of the picture from its top left.
    int tiles_x_, tiles_y_;
    std::vector<int> shown_before_;
    std::vector<Run> runs_;
};

}  // namespace engine
