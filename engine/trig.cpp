#include "engine/trig.h"

#include <cmath>
#include <cstdint>
#include <numbers>

// A fused multiply-add rounds once where two operations round twice: none may be formed.
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#elif defined(__GNUC__)
#pragma GCC optimize("fp-contract=off")
#endif

namespace engine::trig {
namespace {

constexpr double kHalfPi = std::numbers::pi / 2.0;
// Pi / 2 as a head of 33 bits, so that k times it is exact for the angles of a game, and
// the rest.
constexpr double kHalfPiHead = 1.57079632673412561417e+00;
constexpr double kHalfPiTail = 6.07710050650619224932e-11;
// Pi / 2 as the nearest double and the rest.
constexpr double kHalfPiHigh = kHalfPi;
constexpr double kHalfPiLow = 6.12323399573676588613e-17;

// Taylor series on [-pi/4, pi/4]: the first term left out is below 1e-16 of the result.
double sin_near_zero(double r) {
    const double r2 = r * r;
    double sum = 0.0;
    double term = r;
    for (int n = 1; n <= 8; ++n) {
        sum += term;
        term *= -r2 / ((2.0 * n) * (2.0 * n + 1.0));
    }
    return sum;
}

double cos_near_zero(double r) {
    const double r2 = r * r;
    double sum = 0.0;
    double term = 1.0;
    for (int n = 1; n <= 9; ++n) {
        sum += term;
        term *= -r2 / ((2.0 * n - 1.0) * (2.0 * n));
    }
    return sum;
}

__extension__ typedef unsigned __int128 Unsigned128;
__extension__ typedef __int128 Signed128;

// The first 1280 bits of 2 / pi, enough for the largest double.
constexpr std::uint64_t kTwoOverPi[] = {
    0xa2f9836e4e441529, 0xfc2757d1f534ddc0, 0xdb6295993c439041, 0xfe5163abdebbc561, 0xb7246e3a424dd2e0,
    0x06492eea09d1921c, 0xfe1deb1cb129a73e, 0xe88235f52ebb4484, 0xe99c7026b45f7e41, 0x3991d639835339f4,
    0x9c845f8bbdf9283b, 0x1ff897ffde05980f, 0xef2f118b5a0a6d1f, 0x6d367ecf27cb09b7, 0x4f463f669e5fea2d,
    0x7527bac7ebe5f17b, 0x3d0739f78a5292ea, 0x6bfb5fb11f8d5d08, 0x56033046fc7b6bab, 0xf0cfbc209af4361d,
};

// 64 bits of 2 / pi from bit `first` on (bit 0 is the first after the point; bits before
// it are zeros).
std::uint64_t two_over_pi_bits(int first) {
    if (first <= -64) return 0;
    if (first < 0) return kTwoOverPi[0] >> -first;
    const int word = first / 64;
    const int shift = first % 64;
    if (shift == 0) return kTwoOverPi[word];
    return (kTwoOverPi[word] << shift) | (kTwoOverPi[word + 1] >> (64 - shift));
}

// x = k pi/2 + r with |r| <= pi/4 for any finite x >= 0, from x times enough bits of 2 / pi
// in integers (Payne and Hanek's way); the quarter turn is k mod 4.
int reduce_exactly(double x, double& r) {
    int exponent = 0;
    const double mantissa = std::frexp(x, &exponent);
    // x = m 2^e with a whole m of 53 bits.
    const auto m = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    const int e = exponent - 53;
    // The bits of 2 / pi that give whole multiples of 4 drop out; 192 bits follow them.
    const int first = e - 2;
    const Unsigned128 low = Unsigned128{m} * two_over_pi_bits(first + 128);
    const Unsigned128 middle = Unsigned128{m} * two_over_pi_bits(first + 64);
    const Unsigned128 high = Unsigned128{m} * two_over_pi_bits(first);
    // x 2/pi mod 4 as 192 bits with the point after the second.
    const auto word0 = static_cast<std::uint64_t>(low);
    const Unsigned128 sum1 = (low >> 64) + static_cast<std::uint64_t>(middle);
    const auto word1 = static_cast<std::uint64_t>(sum1);
    const std::uint64_t word2 = static_cast<std::uint64_t>(sum1 >> 64) + static_cast<std::uint64_t>(middle >> 64) +
                                static_cast<std::uint64_t>(high);
    int quarter = static_cast<int>(word2 >> 62);
    // The fraction in 128 bits; read as signed, a half or more is that much less than one
    // turn further on.
    const Unsigned128 fraction = (Unsigned128{word2} << 66) | (Unsigned128{word1} << 2) | (word0 >> 62);
    const auto signed_fraction = static_cast<Signed128>(fraction) >> 2;
    if (signed_fraction < 0) quarter = (quarter + 1) % 4;
    const double head = static_cast<double>(signed_fraction);
    const double tail = static_cast<double>(signed_fraction - static_cast<Signed128>(head));
    r = std::ldexp(head * kHalfPiHigh + (head * kHalfPiLow + tail * kHalfPiHigh), -126);
    return quarter;
}

// x = k pi/2 + r with |r| <= pi/4; the quarter turn is k mod 4. Two parts of pi / 2 serve
// while k times the first is exact and r is not so near zero that their error would show.
int reduce(double x, double& r) {
    const double k = std::nearbyint(x / kHalfPi);
    if (std::fabs(k) < 0x1p19) {
        r = (x - k * kHalfPiHead) - k * kHalfPiTail;
        if (std::fabs(r) >= std::fabs(k) * 0x1p-30) {
            const int quarter = static_cast<int>(k) % 4;
            return quarter < 0 ? quarter + 4 : quarter;
        }
    }
    const int quarter = reduce_exactly(std::fabs(x), r);
    if (!std::signbit(x)) return quarter;
    r = -r;
    return (4 - quarter) % 4;
}

// atan on [0, 1]: two halvings of the angle, atan t = 2 atan(t / (1 + sqrt(1 + t^2))),
// bring t below tan(pi/16), where the series' first term left out is below 1e-17.
double atan_unit(double t) {
    for (int halving = 0; halving < 2; ++halving) t = t / (1.0 + std::sqrt(1.0 + t * t));
    const double t2 = t * t;
    double sum = 0.0;
    double power = t;
    for (int n = 0; n < 12; ++n) {
        sum += (n % 2 == 0 ? power : -power) / (2.0 * n + 1.0);
        power *= t2;
    }
    return 4.0 * sum;
}

}  // namespace

double sin(double x) {
    if (!std::isfinite(x)) return x - x;
    // Keeps the sign of a zero, as the library's sine does.
    if (x == 0.0) return x;
    double r = 0.0;
    switch (reduce(x, r)) {
        case 0: return sin_near_zero(r);
        case 1: return cos_near_zero(r);
        case 2: return -sin_near_zero(r);
        default: return -cos_near_zero(r);
    }
}

double cos(double x) {
    if (!std::isfinite(x)) return x - x;
    double r = 0.0;
    switch (reduce(x, r)) {
        case 0: return cos_near_zero(r);
        case 1: return -sin_near_zero(r);
        case 2: return -cos_near_zero(r);
        default: return sin_near_zero(r);
    }
}

double atan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const double ax = std::fabs(x);
    const double ay = std::fabs(y);
    double angle = 0.0;
    if (ax == 0.0 && ay == 0.0) {
        angle = 0.0;
    } else if (std::isinf(ax) || std::isinf(ay)) {
        angle = std::isinf(ax) ? (std::isinf(ay) ? std::numbers::pi / 4.0 : 0.0) : kHalfPi;
    } else if (ay <= ax) {
        angle = atan_unit(ay / ax);
    } else {
        angle = kHalfPi - atan_unit(ax / ay);
    }
    if (std::signbit(x)) angle = std::numbers::pi - angle;
    return std::copysign(angle, y);
}

}  // namespace engine::trig
