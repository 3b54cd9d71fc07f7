#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Draws one large picture, kept at the size it is drawn, turned by any angle straight onto
// 32-bit output pixels: sampled as SDL's software renderer turns a picture (the same box
// and fixed-point steps, bilinear sampling by 256ths) and blended over what is there as SDL
// blends it. Only the pixels the picture can show on are touched: how far it reaches from
// its centre in each direction is measured once, and that outline turns with it. A turning
// light is a few narrow beams in a wide square, so most of its box is neither read nor
// written, and no turned copy of it is made.
class PictureTurner {
public:
    // Steps of angle the outline is measured by.
    static constexpr int kDirections = 720;

    // `pixels` holds `w` x `h` 32-bit pixels row by row, alpha in the top byte and the
    // colours in the order of the output's pixels.
    PictureTurner(std::vector<std::uint32_t> pixels, int w, int h);

    struct Box {
        int x = 0, y = 0, w = 0, h = 0;  // relative to the picture's unturned top left
    };
    // Pixels to draw onto, `pitch` of them a row: only those from (left, top) up to
    // (right, bottom) are drawn on.
    struct Output {
        std::uint32_t* pixels = nullptr;
        int pitch = 0;
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    // The box the picture turned by `degrees` fills, as SDL works it out.
    Box box(double degrees) const;
    // Blends the picture turned by `degrees` and faded to `alpha` 255ths onto `out`, the
    // top left of its box at (x, y) there.
    void draw(double degrees, std::uint8_t alpha, int x, int y, const Output& out);

    int width() const { return w_; }
    int height() const { return h_; }

private:
    struct Point {
        double x, y;
    };
    struct Crossing {
        int row;
        double x;
    };
    void measure_outline();
    // The runs of columns inside the turned outline, for `rows` rows of the box from
    // `first_row`; the middle of row r lies r + `row_v` below the centre.
    void find_runs(double row_v, int first_row, int rows);

    std::vector<std::uint32_t> pixels_;
    int w_, h_;
    // About the centre, unturned: a polygon inside which lies every point whose sample
    // reads a pixel that shows.
    std::vector<Point> outline_;
    // What each draw works with: the outline turned, where its edges cross the rows, and
    // the runs of each row (begin and end columns) between `run_start_[row]` and the next.
    std::vector<Point> turned_;
    std::vector<Crossing> crossings_;
    std::vector<int> run_start_;
    std::vector<double> runs_;
};

}  // namespace engine
