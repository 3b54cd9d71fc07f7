#include "engine/sdl/turned_run.h"

#include <cstddef>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#define BLINDSPOT_AVX2_RUNS 1
#endif

namespace engine {
namespace {

#if defined(__SSE2__)
// The channels of a few pixels side by side in 16-bit lanes, each pixel's four in a row:
// two pixels in 128 bits, and with AVX2 four in 256 (the lanes never cross its halves).
struct TwoPixels {
    using V = __m128i;
    static constexpr int kPixels = 2;

    static V splat(short v) { return _mm_set1_epi16(v); }
    static V alpha_lanes() { return _mm_set1_epi64x(static_cast<long long>(0xffff000000000000ULL)); }
    static V add(V a, V b) { return _mm_add_epi16(a, b); }
    static V sub(V a, V b) { return _mm_sub_epi16(a, b); }
    static V mul(V a, V b) { return _mm_mullo_epi16(a, b); }
    static V mul_high(V a, V b) { return _mm_mulhi_epu16(a, b); }
    template <int kBits>
    static V shift(V a) {
        return _mm_srli_epi16(a, kBits);
    }
    static V both(V a, V b) { return _mm_and_si128(a, b); }
    static V either(V a, V b) { return _mm_or_si128(a, b); }
    static V but(V a, V mask) { return _mm_andnot_si128(mask, a); }
    // Lane `kLane` of each pixel's four in all four.
    template <int kLane>
    static V spread(V a) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(a, kLane * 0x55), kLane * 0x55);
    }
    // From bytes of pairs of pixels: the first of each pair, then the second.
    static V firsts(V a) { return _mm_unpacklo_epi8(a, _mm_setzero_si128()); }
    static V seconds(V a) { return _mm_unpackhi_epi8(a, _mm_setzero_si128()); }
    // Each sample's pair of pixels (the one it falls in and the one right of it) from
    // `from` on, interleaved so that `firsts` and `seconds` split them.
    static V pairs(const std::uint32_t* from, const int* at) {
        return _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(from + at[0])),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from + at[1])));
    }
    // Where each sample falls in a picture `w` wide, from the whole parts of its position
    // (a picture's sides fit 16 bits): x + y * w, in a lane of 32 bits to each pixel.
    static void places(V positions, short w, int* at) {
        const V whole_parts = _mm_madd_epi16(positions, _mm_set_epi16(w, 0, 1, 0, w, 0, 1, 0));
        const V sums = _mm_add_epi32(whole_parts, _mm_srli_epi64(whole_parts, 32));
        at[0] = _mm_cvtsi128_si32(sums);
        at[1] = _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
    }
    // The fixed-point positions of the samples, 32-bit lanes x then y for each pixel, and
    // their step.
    static V positions(int x, int y, int step_x, int step_y) { return _mm_set_epi32(y + step_y, x + step_x, y, x); }
    static V steps(int step_x, int step_y) { return _mm_set_epi32(2 * step_y, 2 * step_x, 2 * step_y, 2 * step_x); }
    static V next(V positions, V steps) { return _mm_add_epi32(positions, steps); }
    static V shares(V positions) { return _mm_and_si128(_mm_srli_epi32(positions, 8), _mm_set1_epi32(0xff)); }
    static V load(const std::uint32_t* out) {
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(out)), _mm_setzero_si128());
    }
    static void store(std::uint32_t* out, V a) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(a, _mm_setzero_si128()));
    }
};

#if defined(BLINDSPOT_AVX2_RUNS)
#if defined(__GNUC__) && !defined(__clang__)
// The four-pixel lanes are only used inlined into a function built for AVX2: how their
// values would pass to one built without it never arises.
#pragma GCC diagnostic ignored "-Wpsabi"
#endif
#define BLINDSPOT_AVX2 __attribute__((target("avx2")))
struct FourPixels {
    using V = __m256i;
    static constexpr int kPixels = 4;

    BLINDSPOT_AVX2 static V splat(short v) { return _mm256_set1_epi16(v); }
    BLINDSPOT_AVX2 static V alpha_lanes() { return _mm256_set1_epi64x(static_cast<long long>(0xffff000000000000ULL)); }
    BLINDSPOT_AVX2 static V add(V a, V b) { return _mm256_add_epi16(a, b); }
    BLINDSPOT_AVX2 static V sub(V a, V b) { return _mm256_sub_epi16(a, b); }
    BLINDSPOT_AVX2 static V mul(V a, V b) { return _mm256_mullo_epi16(a, b); }
    BLINDSPOT_AVX2 static V mul_high(V a, V b) { return _mm256_mulhi_epu16(a, b); }
    template <int kBits>
    BLINDSPOT_AVX2 static V shift(V a) {
        return _mm256_srli_epi16(a, kBits);
    }
    BLINDSPOT_AVX2 static V both(V a, V b) { return _mm256_and_si256(a, b); }
    BLINDSPOT_AVX2 static V either(V a, V b) { return _mm256_or_si256(a, b); }
    BLINDSPOT_AVX2 static V but(V a, V mask) { return _mm256_andnot_si256(mask, a); }
    template <int kLane>
    BLINDSPOT_AVX2 static V spread(V a) {
        return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(a, kLane * 0x55), kLane * 0x55);
    }
    BLINDSPOT_AVX2 static V firsts(V a) { return _mm256_unpacklo_epi8(a, _mm256_setzero_si256()); }
    BLINDSPOT_AVX2 static V seconds(V a) { return _mm256_unpackhi_epi8(a, _mm256_setzero_si256()); }
    BLINDSPOT_AVX2 static V pairs(const std::uint32_t* from, const int* at) {
        return _mm256_inserti128_si256(_mm256_castsi128_si256(TwoPixels::pairs(from, at)),
                                       TwoPixels::pairs(from, at + 2), 1);
    }
    BLINDSPOT_AVX2 static void places(V positions, short w, int* at) {
        const V whole_parts =
            _mm256_madd_epi16(positions, _mm256_set_epi16(w, 0, 1, 0, w, 0, 1, 0, w, 0, 1, 0, w, 0, 1, 0));
        const V sums = _mm256_add_epi32(whole_parts, _mm256_srli_epi64(whole_parts, 32));
        const __m128i low = _mm256_castsi256_si128(sums), high = _mm256_extracti128_si256(sums, 1);
        at[0] = _mm_cvtsi128_si32(low);
        at[1] = _mm_extract_epi32(low, 2);
        at[2] = _mm_cvtsi128_si32(high);
        at[3] = _mm_extract_epi32(high, 2);
    }
    BLINDSPOT_AVX2 static V positions(int x, int y, int step_x, int step_y) {
        return _mm256_set_epi32(y + 3 * step_y, x + 3 * step_x, y + 2 * step_y, x + 2 * step_x, y + step_y, x + step_x,
                                y, x);
    }
    BLINDSPOT_AVX2 static V steps(int step_x, int step_y) {
        return _mm256_set_epi32(4 * step_y, 4 * step_x, 4 * step_y, 4 * step_x, 4 * step_y, 4 * step_x, 4 * step_y,
                                4 * step_x);
    }
    BLINDSPOT_AVX2 static V next(V positions, V steps) { return _mm256_add_epi32(positions, steps); }
    BLINDSPOT_AVX2 static V shares(V positions) {
        return _mm256_and_si256(_mm256_srli_epi32(positions, 8), _mm256_set1_epi32(0xff));
    }
    BLINDSPOT_AVX2 static V load(const std::uint32_t* out) {
        return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(out)));
    }
    BLINDSPOT_AVX2 static void store(std::uint32_t* out, V a) {
        // Packing keeps each half's two pixels in its own half: brought together first.
        const V packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(a, _mm256_setzero_si256()), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(packed));
    }
};
#endif

// The run's pixels in groups of the lanes' width; returns how many were drawn.
template <typename L, bool kFaded>
int blend_groups(const TurnedRun& run) {
    using V = typename L::V;
    // Read once: the pixels written could otherwise be taken to change them.
    const std::uint32_t* const picture = run.picture;
    const short w = short(run.picture_w);
    std::uint32_t* const out = run.out;
    const int count = run.count;
    const V whole = L::splat(256);
    const V alpha_lanes = L::alpha_lanes();
    const V fade = L::splat(run.alpha);
    const V by_255 = L::splat(short(0x8081));
    const V steps = L::steps(run.step_x, run.step_y);
    V positions = L::positions(run.x, run.y, run.step_x, run.step_y);
    int i = 0;
    for (; i + L::kPixels <= count; i += L::kPixels, positions = L::next(positions, steps)) {
        int at[L::kPixels];
        L::places(positions, w, at);
        // Across then down, each rounded down.
        const V shares = L::shares(positions);
        const V right = L::template spread<0>(shares), down = L::template spread<2>(shares);
        const V left = L::sub(whole, right);
        const V upper_pairs = L::pairs(picture, at), lower_pairs = L::pairs(picture + w, at);
        const V upper =
            L::template shift<8>(L::add(L::mul(L::firsts(upper_pairs), left), L::mul(L::seconds(upper_pairs), right)));
        const V lower =
            L::template shift<8>(L::add(L::mul(L::firsts(lower_pairs), left), L::mul(L::seconds(lower_pairs), right)));
        V samples = L::template shift<8>(L::add(L::mul(upper, L::sub(whole, down)), L::mul(lower, down)));
        V a = L::template spread<3>(samples);
        if constexpr (kFaded) {
            // Exactly a * fade / 255.
            a = L::template shift<7>(L::mul_high(L::mul(a, fade), by_255));
            samples = L::either(L::but(samples, alpha_lanes), L::both(a, alpha_lanes));
        }
        // By 256ths, so that a clear sample leaves the pixel as it was and a solid one
        // replaces it; the alpha covers the pixel's own further.
        const V a256 = L::add(a, L::template shift<7>(a));
        const V over = L::either(L::but(a256, alpha_lanes), L::both(whole, alpha_lanes));
        const V sum = L::add(L::mul(samples, over), L::mul(L::load(out + i), L::sub(whole, a256)));
        L::store(out + i, L::template shift<8>(sum));
    }
    return i;
}

#if defined(BLINDSPOT_AVX2_RUNS)
template <bool kFaded>
BLINDSPOT_AVX2 __attribute__((flatten)) int blend_fours(const TurnedRun& run) {
    return blend_groups<FourPixels, kFaded>(run);
}
#endif

template <bool kFaded>
void blend(TurnedRun run) {
    int done = 0;
#if defined(BLINDSPOT_AVX2_RUNS)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) done = blend_fours<kFaded>(run);
#endif
    const auto skip = [&run](int pixels) {
        run.x += pixels * run.step_x;
        run.y += pixels * run.step_y;
        run.out += pixels;
        run.count -= pixels;
    };
    skip(done);
    skip(blend_groups<TwoPixels, kFaded>(run));
    if (run.count == 0) return;
    // The last pixel alone: sampled twice at its place, over a copy of it.
    std::uint32_t last[2] = {run.out[0], run.out[0]};
    TurnedRun alone = run;
    alone.step_x = alone.step_y = 0;
    alone.out = last;
    alone.count = 2;
    blend_groups<TwoPixels, kFaded>(alone);
    run.out[0] = last[0];
}
#else
// Two channels at once (bytes 0 and 2 of each pixel, then 1 and 3): from `a` to `b` by
// `w` 256ths.
std::uint32_t lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const std::uint32_t rb = (((a & 0x00ff00ff) * (256 - w) + (b & 0x00ff00ff) * w) >> 8) & 0x00ff00ff;
    const std::uint32_t ag = (((a >> 8) & 0x00ff00ff) * (256 - w) + ((b >> 8) & 0x00ff00ff) * w) & 0xff00ff00;
    return rb | ag;
}

template <bool kFaded>
void blend(TurnedRun run) {
    for (int i = 0; i < run.count; ++i, run.x += run.step_x, run.y += run.step_y) {
        const std::uint32_t* p = run.picture + std::ptrdiff_t(run.y >> 16) * run.picture_w + (run.x >> 16);
        const std::uint32_t right = std::uint32_t(run.x >> 8) & 0xff, down = std::uint32_t(run.y >> 8) & 0xff;
        const std::uint32_t sample =
            lerp(lerp(p[0], p[1], right), lerp(p[run.picture_w], p[run.picture_w + 1], right), down);
        std::uint32_t a = sample >> 24;
        if constexpr (kFaded) a = a * run.alpha / 255;
        const std::uint32_t a256 = a + (a >> 7);
        const std::uint32_t below = run.out[i];
        const std::uint32_t rb =
            (((sample & 0x00ff00ff) * a256 + (below & 0x00ff00ff) * (256 - a256)) >> 8) & 0x00ff00ff;
        const std::uint32_t g = (((sample >> 8) & 0xff) * a256 + ((below >> 8) & 0xff) * (256 - a256)) >> 8;
        const std::uint32_t alpha = (a * 256 + (below >> 24) * (256 - a256)) >> 8;
        run.out[i] = rb | g << 8 | alpha << 24;
    }
}
#endif

}  // namespace

void blend_turned_run(const TurnedRun& run) {
    if (run.count <= 0 || run.alpha == 0) return;
    if (run.alpha == 255) {
        blend<false>(run);
    } else {
        blend<true>(run);
    }
}

}  // namespace engine
