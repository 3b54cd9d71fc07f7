#include "engine/sdl/picture_turner.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/sdl/turned_run.h"

namespace engine {
namespace {

// A picture pixel that shows: any alpha at all.
bool shown(std::uint32_t pixel) { return (pixel >> 24) != 0; }

struct Trig {
    double sin, cos;
};

Trig trig_of(double degrees) {
    const double radians = degrees * (std::numbers::pi / 180.0);
    return {std::sin(radians), std::cos(radians)};
}

// How far beyond a shown pixel's own square a sample that reads it can lie: half a pixel
// for the bilinear reach, half a pixel for the fixed-point steps and the outline's rounding.
constexpr double kReachBeyond = 1.0;

// The columns `from` up to `to` (not included) where `start + step * column` lies in
// [0, limit): where SDL's turning samples inside the picture.
void keep_within(long long start, long long step, long long limit, int& from, int& to) {
    const auto floor_div = [](long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
    if (step == 0) {
        if (start < 0 || start >= limit) to = from;
        return;
    }
    // start + step * c >= 0 and start + step * c <= limit - 1.
    long long lo, hi;
    if (step > 0) {
        lo = -floor_div(start, step);
        hi = floor_div(limit - 1 - start, step);
    } else {
        lo = -floor_div(limit - 1 - start, -step);
        hi = floor_div(start, -step);
    }
    from = int(std::max<long long>(from, lo));
    to = int(std::min<long long>(to, hi + 1));
}

}  // namespace

PictureTurner::PictureTurner(std::vector<std::uint32_t> pixels, int w, int h)
    : pixels_(std::move(pixels)), w_(w), h_(h) {
    measure_outline();
}

void PictureTurner::measure_outline() {
    // The farthest a sample reading a shown pixel can lie from the centre, in each
    // direction. Only pixels at the edge of what shows can be farthest: the squares of
    // those inside are covered by their neighbours'.
    std::vector<double> reach(kDirections, 1.0);
    const double cx = w_ / 2.0, cy = h_ / 2.0;
    const double step = 2.0 * std::numbers::pi / kDirections;
    // Where a pixel and both beside it show (beyond the picture nothing does), for the row
    // above, this one and the one below: a pixel is inside where all three hold.
    std::vector<std::uint8_t> across(std::size_t(w_) * 3, 0);
    const auto across_row = [&](int y) { return &across[std::size_t((y + 3) % 3) * std::size_t(w_)]; };
    const auto fill_across = [&](int y) {
        std::uint8_t* out = across_row(y);
        if (y >= h_) {
            std::fill_n(out, w_, 0);
            return;
        }
        const std::uint32_t* row = &pixels_[std::size_t(y) * std::size_t(w_)];
        for (int x = 1; x + 1 < w_; ++x) out[x] = shown(row[x - 1]) && shown(row[x]) && shown(row[x + 1]);
    };
    fill_across(0);
    for (int y = 0; y < h_; ++y) {
        fill_across(y + 1);
        const std::uint8_t *above = across_row(y - 1), *here = across_row(y), *below = across_row(y + 1);
        for (int x = 0; x < w_; ++x) {
            if (!shown(pixels_[std::size_t(y) * std::size_t(w_) + std::size_t(x)])) continue;
            if (y > 0 && above[x] && here[x] && below[x]) continue;
            const double x0 = x - kReachBeyond - cx, x1 = x + 1 + kReachBeyond - cx;
            const double y0 = y - kReachBeyond - cy, y1 = y + 1 + kReachBeyond - cy;
            const double corners[4][2] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
            double far = 0.0;
            for (const auto& [px, py] : corners) far = std::max(far, px * px + py * py);
            far = std::sqrt(far);
            if (x0 <= 0.0 && x1 >= 0.0 && y0 <= 0.0 && y1 >= 0.0) {
                for (double& r : reach) r = std::max(r, far);
                continue;
            }
            // The directions the square spans, seen from the centre (less than half a turn).
            const double middle = std::atan2((y0 + y1) / 2.0, (x0 + x1) / 2.0);
            double lo = 0.0, hi = 0.0;
            for (const auto& [px, py] : corners) {
                double off = std::atan2(py, px) - middle;
                if (off > std::numbers::pi) off -= 2.0 * std::numbers::pi;
                if (off < -std::numbers::pi) off += 2.0 * std::numbers::pi;
                lo = std::min(lo, off);
                hi = std::max(hi, off);
            }
            const int first = int(std::floor((middle + lo) / step)), last = int(std::floor((middle + hi) / step));
            for (int d = first; d <= last; ++d) {
                double& r = reach[std::size_t(((d % kDirections) + kDirections) % kDirections)];
                r = std::max(r, far);
            }
        }
    }
    // Each direction's arc lies inside the chord between its two edges pushed out by the
    // arc's bulge; neighbouring directions join along the line between them.
    const double bulge = 1.0 / std::cos(step / 2.0);
    outline_.clear();
    for (int d = 0; d < kDirections; ++d) {
        const double r = reach[std::size_t(d)] * bulge;
        for (const int edge : {d, d + 1}) {
            const Point p{r * std::cos(edge * step), r * std::sin(edge * step)};
            if (outline_.empty() || outline_.back().x != p.x || outline_.back().y != p.y) outline_.push_back(p);
        }
    }
}

PictureTurner::Box PictureTurner::box(double degrees) const {
    // The picture's pixel centres turned about its centre, as SDL sizes a turned picture.
    const Trig t = trig_of(degrees);
    const double cx = w_ / 2.0, cy = h_ / 2.0;
    double min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9;
    const double corners[4][2] = {{0.5, 0.5}, {w_ - 0.5, 0.5}, {0.5, h_ - 0.5}, {w_ - 0.5, h_ - 0.5}};
    for (const auto& [px, py] : corners) {
        const double x = t.cos * (px - cx) - t.sin * (py - cy) + cx;
        const double y = t.sin * (px - cx) + t.cos * (py - cy) + cy;
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
        min_y = std::min(min_y, y);
        max_y = std::max(max_y, y);
    }
    const int left = int(std::floor(min_x)), top = int(std::floor(min_y));
    return {left, top, int(std::ceil(max_x)) - left, int(std::ceil(max_y)) - top};
}

void PictureTurner::find_runs(double row_v, int first_row, int rows) {
    // Where each edge of the outline crosses the middle of each row, gathered by row; the
    // inside of a row lies between its crossings taken in pairs.
    crossings_.clear();
    const std::size_t n = turned_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = turned_[i], b = turned_[(i + 1) % n];
        if (a.y == b.y) continue;
        // Rows whose middle lies from the lower end up to the upper one.
        const int from = std::max(first_row, int(std::ceil(std::min(a.y, b.y) - row_v)));
        const int to = std::min(first_row + rows, int(std::ceil(std::max(a.y, b.y) - row_v)));
        const double slope = (b.x - a.x) / (b.y - a.y);
        for (int row = from; row < to; ++row) crossings_.push_back({row, a.x + (row + row_v - a.y) * slope});
    }
    // Counted by row, then placed from each row's end down to its start.
    run_start_.assign(std::size_t(rows) + 1, 0);
    for (const Crossing& c : crossings_) ++run_start_[std::size_t(c.row - first_row)];
    for (int r = 0; r < rows; ++r) run_start_[std::size_t(r) + 1] += run_start_[std::size_t(r)];
    runs_.resize(crossings_.size());
    for (const Crossing& c : crossings_) runs_[std::size_t(--run_start_[std::size_t(c.row - first_row)])] = c.x;
    for (int r = 0; r < rows; ++r) {
        std::sort(runs_.begin() + run_start_[std::size_t(r)], runs_.begin() + run_start_[std::size_t(r) + 1]);
    }
}

void PictureTurner::draw(double degrees, std::uint8_t alpha, int x, int y, const Output& out) {
    if (alpha == 0 || !out.pixels) return;
    const Box b = box(degrees);
    // The rows and columns of the box that land on the output.
    const int first_row = std::max(0, out.top - y), last_row = std::min(b.h, out.bottom - y);
    const int first_column = std::max(0, out.left - x), last_column = std::min(b.w, out.right - x);
    if (first_row >= last_row || first_column >= last_column) return;
    const Trig t = trig_of(degrees);
    const double cx = w_ / 2.0, cy = h_ / 2.0;
    // A box pixel's middle, from the picture's centre: (column + column_u, row + row_v).
    const double column_u = b.x + 0.5 - cx, row_v = b.y + 0.5 - cy;
    turned_.resize(outline_.size());
    for (std::size_t i = 0; i < outline_.size(); ++i) {
        const Point p = outline_[i];
        turned_[i] = {t.cos * p.x - t.sin * p.y - column_u, t.sin * p.x + t.cos * p.y};
    }
    find_runs(row_v, first_row, last_row - first_row);
    // SDL turns the other way round and samples in 16.16 fixed point from the box's pixel
    // centres back into the picture.
    const double sangle = -t.sin, cangle = t.cos;
    const int isin = int(sangle * 65536.0), icos = int(cangle * 65536.0);
    const int fcx = int(cx * 65536.0), fcy = int(cy * 65536.0);
    constexpr int kHalf = 1 << 15;
    for (int row = first_row; row < last_row; ++row) {
        const double src_x = column_u, src_y = row + row_v;
        const int sdx = int((icos * src_x - isin * src_y) + fcx - kHalf);
        const int sdy = int((isin * src_x + icos * src_y) + fcy - kHalf);
        std::uint32_t* line = out.pixels + std::ptrdiff_t(y + row) * out.pitch + x;
        const std::size_t begin = std::size_t(run_start_[std::size_t(row - first_row)]);
        const std::size_t end = std::size_t(run_start_[std::size_t(row - first_row) + 1]);
        for (std::size_t i = begin; i + 1 < end; i += 2) {
            int from = std::max(first_column, int(std::ceil(runs_[i])));
            int to = std::min(last_column, int(std::floor(runs_[i + 1])) + 1);
            keep_within(sdx, icos, (long long)(w_ - 1) << 16, from, to);
            keep_within(sdy, isin, (long long)(h_ - 1) << 16, from, to);
            if (from >= to) continue;
            blend_turned_run(
                {pixels_.data(), w_, sdx + icos * from, sdy + isin * from, icos, isin, line + from, to - from, alpha});
        }
    }
}

}  // namespace engine
