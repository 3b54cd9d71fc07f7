/*
 * Turns a buffer of samples into one level in decibels, either from its largest sample or from its
 * gated average power. For the loudness, each channel runs through two filters in a row, the
 * squares add up frame by frame, and overlapping blocks of that sum are averaged, first above a
 * fixed gate and then above one derived from the first result. Silence gives minus infinity in
 * both measures.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <vector>

namespace blindspot::testing {

// Measures of interleaved float sound, full scale at 1: the sample peak, and the
// integrated loudness of ITU-R BS.1770 (K-weighting, 400 ms blocks every 100 ms, the
// absolute gate at -70 LUFS and the relative one 10 LU below).
class Loudness {
public:
    static double peak_dbfs(const std::vector<float>& samples) {
        float peak = 0.0f;
        for (float v : samples) peak = std::max(peak, std::abs(v));
        return peak > 0.0f ? 20.0 * std::log10(peak) : -std::numeric_limits<double>::infinity();
    }

    static double integrated_lufs(const std::vector<float>& samples, int channels, int rate) {
        const std::size_t frames = samples.size() / std::size_t(channels);
        // Each frame's K-weighted power, summed over the channels.
        std::vector<double> power(frames, 0.0);
        for (int c = 0; c < channels; ++c) {
            // The filters remember earlier samples, so each channel starts with a new pair;
            // otherwise the end of one channel would leak into the start of the next.
            Biquad shelf = Biquad::high_shelf(rate);
            Biquad high_pass = Biquad::high_pass(rate);
            for (std::size_t i = 0; i < frames; ++i) {
                const double y = high_pass.step(shelf.step(samples[i * std::size_t(channels) + std::size_t(c)]));
                power[i] += y * y;
            }
        }
        // At 48000 Hz a block is 19200 frames and the hop 4800, so neighbouring blocks share three
        // quarters. Frames at the end that fill no whole block are left out, and a sound shorter
        // than one block has no blocks at all.
        const std::size_t block = std::size_t(rate) * 4 / 10;
        const std::size_t hop = std::size_t(rate) / 10;
        std::vector<double> blocks;
        for (std::size_t start = 0; start + block <= frames; start += hop) {
            double sum = 0.0;
            for (std::size_t i = start; i < start + block; ++i) sum += power[i];
            blocks.push_back(sum / double(block));
        }
        const auto gated_mean = [&](double gate_lufs) {
            double sum = 0.0;
            int count = 0;
            for (double z : blocks) {
                // A silent block has a loudness of minus infinity and so passes no gate.
                if (lufs(z) > gate_lufs) {
                    sum += z;
                    ++count;
                }
            }
            return count ? sum / count : 0.0;
        };
        const double absolute = gated_mean(-70.0);
        // Zero means that no block passed, and its logarithm must not become the next gate.
        if (absolute == 0.0) return -std::numeric_limits<double>::infinity();
        // A first mean of -20 LUFS puts the second gate at -30. The loudest block is never below
        // the mean, so at least one block passes.
        return lufs(gated_mean(lufs(absolute) - 10.0));
    }

private:
    static double lufs(double mean_square) { return -0.691 + 10.0 * std::log10(mean_square); }

    // The coefficients are already divided by a0, and the factories below fill them in this order;
    // the four history values start at zero.
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

        double step(double x) {
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            return y;
        }
        // The head's acoustic effect: +4 dB above about 1.7 kHz.
        static Biquad high_shelf(int rate) {
            // The tangent fits the corner frequency to the sample rate, so the curve stays at the
            // same pitch at any usual rate.
            const double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
            const double q = 0.7071752369554196;
            const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
            const double vb = std::pow(vh, 0.4996667741545416);
            const double a0 = 1.0 + k / q + k * k;
            return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                    2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
        }
        // Low frequencies count for little.
        static Biquad high_pass(int rate) {
            const double k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
            const double q = 0.5003270373238773;
            const double a0 = 1.0 + k / q + k * k;
            // The first three coefficients add up to zero, so a constant offset in the sound fades
            // out of the result.
            return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
        }
    };
};

}  // namespace blindspot::testing
