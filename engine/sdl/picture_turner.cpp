#include "engine/sdl/picture_turner.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if !defined(__SSE2__)
// Two channels at once (bytes 0 and 2 of each pixel, then 1 and 3): from `a` to `b` by
// `w` 256ths.
std::uint32_t lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const std::uint32_t rb = (((a & 0x00ff00ff) * (256 - w) + (b & 0x00ff00ff) * w) >> 8) & 0x00ff00ff;
    const std::uint32_t ag = (((a >> 8) & 0x00ff00ff) * (256 - w) + ((b >> 8) & 0x00ff00ff) * w) & 0xff00ff00;
    return rb | ag;
}
#endif

// The four pixels around a sample weighed by `ex` and `ey` 256ths, across then down: each
// channel rounded down at each step, as SDL does.
std::uint32_t bilinear(const std::uint32_t* top, const std::uint32_t* bottom, std::uint32_t ex, std::uint32_t ey) {
#if defined(__SSE2__)
    // The same sums, every channel of the four pixels at once in 16-bit lanes.
    const __m128i zero = _mm_setzero_si128();
    const __m128i across = _mm_set_epi16(short(ex), short(ex), short(ex), short(ex), short(256 - ex), short(256 - ex),
                                         short(256 - ex), short(256 - ex));
    const __m128i down = _mm_set_epi16(short(ey), short(ey), short(ey), short(ey), short(256 - ey), short(256 - ey),
                                       short(256 - ey), short(256 - ey));
    const __m128i up = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero), across);
    const __m128i low =
        _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero), across);
    const __m128i rows = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(up, low), _mm_unpackhi_epi64(up, low)), 8);
    const __m128i weighed = _mm_mullo_epi16(rows, down);
    const __m128i both = _mm_srli_epi16(_mm_add_epi16(weighed, _mm_srli_si128(weighed, 8)), 8);
    return std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(both, zero)));
#else
    return lerp(lerp(top[0], top[1], ex), lerp(bottom[0], bottom[1], ex), ey);
#endif
}

}  // namespace

PictureTurner::PictureTurner(std::vector<std::uint32_t> pixels, int w, int h)
    : pixels_(std::move(pixels)), w_(w), h_(h), tiles_x_((w + kTile - 1) / kTile), tiles_y_((h + kTile - 1) / kTile) {
    // shown_before_[(ty) * (tiles_x_ + 1) + tx]: pixels that show in the tiles above and left of (tx, ty).
    const int stride = tiles_x_ + 1;
    shown_before_.assign(std::size_t(stride * (tiles_y_ + 1)), 0);
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            if (shown(pixels_[std::size_t(y * w_ + x)])) ++shown_before_[std::size_t((y / kTile + 1) * stride + x / kTile + 1)];
        }
    }
    for (int ty = 1; ty <= tiles_y_; ++ty) {
        for (int tx = 1; tx <= tiles_x_; ++tx) {
            shown_before_[std::size_t(ty * stride + tx)] += shown_before_[std::size_t((ty - 1) * stride + tx)] +
                                                            shown_before_[std::size_t(ty * stride + tx - 1)] -
                                                            shown_before_[std::size_t((ty - 1) * stride + tx - 1)];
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

bool PictureTurner::shows(double x0, double y0, double x1, double y1) const {
    // Two pixels of margin: the bilinear sample reaches the next pixel, and the corners
    // are sampled a pixel's centre in.
    const int left = std::clamp(int(std::floor(x0)) - 2, 0, w_), right = std::clamp(int(std::ceil(x1)) + 2, 0, w_);
    const int top = std::clamp(int(std::floor(y0)) - 2, 0, h_), bottom = std::clamp(int(std::ceil(y1)) + 2, 0, h_);
    if (left >= right || top >= bottom) return false;
    const int tx0 = left / kTile, tx1 = (right + kTile - 1) / kTile;
    const int ty0 = top / kTile, ty1 = (bottom + kTile - 1) / kTile;
    const int stride = tiles_x_ + 1;
    const auto at = [&](int tx, int ty) { return shown_before_[std::size_t(ty * stride + tx)]; };
    return at(tx1, ty1) - at(tx0, ty1) - at(tx1, ty0) + at(tx0, ty0) > 0;
}

const std::vector<PictureTurner::Run>& PictureTurner::turn(double degrees, std::uint32_t* out, int pitch) {
    runs_.clear();
    const Box b = box(degrees);
    const Trig t = trig_of(degrees);
    // SDL turns the other way round and samples in 16.16 fixed point from the box's pixel
    // centres back into the picture.
    const double sangle = -t.sin, cangle = t.cos;
    const int isin = int(sangle * 65536.0), icos = int(cangle * 65536.0);
    const double cx = w_ / 2.0, cy = h_ / 2.0;
    const int fcx = int(cx * 65536.0), fcy = int(cy * 65536.0);
    constexpr int kHalf = 1 << 15;
    const std::size_t row_pixels = std::size_t(pitch / 4);
    // Whether the part of the box from (x, y), w x h, shows any of the picture.
    const auto shown_in = [&](int x, int y, int w, int h) {
        double lo_x = 1e9, hi_x = -1e9, lo_y = 1e9, hi_y = -1e9;
        const int corners[4][2] = {{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}};
        for (const auto& [bx, by] : corners) {
            const double px = b.x + bx - cx, py = b.y + by - cy;
            const double sx = cangle * px - sangle * py + cx, sy = sangle * px + cangle * py + cy;
            lo_x = std::min(lo_x, sx);
            hi_x = std::max(hi_x, sx);
            lo_y = std::min(lo_y, sy);
            hi_y = std::max(hi_y, sy);
        }
        return shows(lo_x, lo_y, hi_x, hi_y);
    };
    const auto sample = [&](int x0, int y0, int w, int h) {
        for (int y = y0; y < y0 + h; ++y) {
            const double src_x = b.x + 0.5 - cx;
            const double src_y = b.y + y + 0.5 - cy;
            int sdx = int((icos * src_x - isin * src_y) + fcx - kHalf) + icos * x0;
            int sdy = int((isin * src_x + icos * src_y) + fcy - kHalf) + isin * x0;
            std::uint32_t* row = out + std::size_t(y) * row_pixels;
            const auto at = [&](int fx, int fy) {
                const std::uint32_t* p = &pixels_[std::size_t((fy >> 16) * w_ + (fx >> 16))];
                // Four equal pixels are that pixel at any weight.
                if (((p[0] ^ p[1]) | (p[0] ^ p[w_]) | (p[0] ^ p[w_ + 1])) == 0) return p[0];
                return bilinear(p, p + w_, std::uint32_t(fx & 0xffff) >> 8, std::uint32_t(fy & 0xffff) >> 8);
            };
            const auto within = [&](int fx, int fy) {
                const int dx = fx >> 16, dy = fy >> 16;
                return dx > -1 && dy > -1 && dx < w_ - 1 && dy < h_ - 1;
            };
            // A row whose two ends sample inside the picture samples inside all along.
            if (within(sdx, sdy) && within(sdx + icos * (w - 1), sdy + isin * (w - 1))) {
                for (int x = x0; x < x0 + w; ++x, sdx += icos, sdy += isin) row[x] = at(sdx, sdy);
                continue;
            }
            for (int x = x0; x < x0 + w; ++x, sdx += icos, sdy += isin) row[x] = within(sdx, sdy) ? at(sdx, sdy) : 0;
        }
    };
    const auto clear = [&](int x0, int y0, int w, int h) {
        for (int y = y0; y < y0 + h; ++y) std::fill_n(out + std::size_t(y) * row_pixels + std::size_t(x0), w, 0u);
    };
    for (int ty = 0; ty < b.h; ty += kTile) {
        const int th = std::min(kTile, b.h - ty);
        for (int tx = 0; tx < b.w; tx += kTile) {
            const int tw = std::min(kTile, b.w - tx);
            if (!shown_in(tx, ty, tw, th)) continue;
            // Sampled by quarters, each only where it shows.
            for (int qy = ty; qy < ty + th; qy += kTile / 2) {
                for (int qx = tx; qx < tx + tw; qx += kTile / 2) {
                    const int qw = std::min(kTile / 2, tx + tw - qx), qh = std::min(kTile / 2, ty + th - qy);
                    if (shown_in(qx, qy, qw, qh)) {
                        sample(qx, qy, qw, qh);
                    } else {
                        clear(qx, qy, qw, qh);
                    }
                }
            }
            if (!runs_.empty() && runs_.back().y == ty && runs_.back().x + runs_.back().w == tx) {
                runs_.back().w += tw;
            } else {
                runs_.push_back({tx, ty, tw, th});
            }
        }
    }
    return runs_;
}

}  // namespace engine
