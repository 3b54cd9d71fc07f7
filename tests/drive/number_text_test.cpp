/*
 * Holds shortest_text and parse_float to the standard library's own conversions. Writing is
 * compared as text with std::to_chars, on chosen hard values and then on a sweep of bit patterns;
 * reading is compared by value with std::from_chars or std::strtof. A last list of malformed or
 * too large texts must be refused with the output left untouched.
 */
#include "drive/number_text.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

namespace blindspot {
namespace {

// The library that has them is the reference.
template <class Number>
std::string library_text(Number v) {
    // The longest shortest form of a double takes 24 characters, so the buffer can't run out and
    // ec needs no check.
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    return std::string(text, end);
}

TEST(ShortestText, WritesWhatToCharsWritesForTheHardCases) {
    const double doubles[] = {0.0, -0.0, 0.1, 0.5, 1.0, 1e5, 1e-5, 1e-4, 0.001, 1.5e-4, 1e15, 1e16, 1e22, 1e100,
                              1e-300, 5e-324, 1.7976931348623157e308, 123456789012345678.0, 9007199254740993.0,
                              -2.5, 14.52, 1.0 / 3.0, 2.0 / 3.0, 600.0, -270.0, 4.9406564584124654e-324};
    // Comparing text and not values keeps -0.0 apart from 0.0, which are equal as numbers.
    for (double v : doubles) EXPECT_EQ(shortest_text(v), library_text(v)) << library_text(v);
    const float floats[] = {0.0f, -0.0f, 0.1f, 1e5f, 1e-5f, 1e-4f, 100000.0f, 123456.0f, 123456792.0f, 16777217.0f,
                            2e7f, 33554436.0f, 1e20f, 3.4028235e38f, 1.17549435e-38f, 1.4e-45f, 198.58047f,
                            505.8288f, -0.75f, 1200.0f, 14.5f};
    for (float v : floats) EXPECT_EQ(shortest_text(v), library_text(v)) << library_text(v);
}

// A walk through the bit patterns of every size of float, and of doubles.
TEST(ShortestText, WritesWhatToCharsWritesAcrossTheRange) {
    // Both loops share this count, so a broken writer stops the test after five failures instead
    // of flooding the log.
    int differences = 0;
    // Starts at the smallest subnormal and stops below infinity, whose bits are 0x7f800000. The
    // stride is 35651 + 7 = 35658, giving about 60000 floats.
    for (std::uint32_t bits = 1; bits < 0x7f800000u && differences < 5; bits += 0x7f800000u / 60000u + 7) {
        float v;
        std::memcpy(&v, &bits, sizeof v);
        if (shortest_text(v) != library_text(v)) {
            ++differences;
            ADD_FAILURE() << "float " << library_text(v) << " written as " << shortest_text(v);
        }
    }
    std::uint64_t state = 0x9e3779b97f4a7c15u;
    for (int i = 0; i < 40000 && differences < 5; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        // The mask clears the sign and the lowest exponent bit. The exponent can then never be all
        // ones, so no infinity or NaN comes up.
        const std::uint64_t bits = state & 0x7fefffffffffffffu;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (shortest_text(v) != library_text(v)) {
            ++differences;
            ADD_FAILURE() << "double " << library_text(v) << " written as " << shortest_text(v);
        }
    }
}

TEST(ShortestText, ReadsBackExactly) {
    for (float v : {0.1f, 198.58047f, 1e-30f, 3.4028235e38f}) {
        float back = 0.0f;
        ASSERT_TRUE(parse_float(shortest_text(v), back));
        EXPECT_EQ(back, v);
    }
}

TEST(ParseFloat, TakesWhatFromCharsTakes) {
    const char* texts[] = {"0", "12.5", "-.5", "1.", "3e2", "3E+2", "-1e-3", "1200", "198.58047", "0.000001", "00012"};
    for (const char* text : texts) {
        float expected = 0.0f;
        const std::string_view t(text);
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), expected);
        // The reference itself must take the whole text, or expected would be no measure.
        ASSERT_TRUE(ec == std::errc() && end == t.data() + t.size()) << text;
        // No text in the list reads as -1, so a parser that returns true without writing is
        // caught, even for "0".
        float got = -1.0f;
        EXPECT_TRUE(parse_float(text, got)) << text;
        EXPECT_EQ(got, expected) << text;
    }
}

// Numbers nearer zero than the smallest normal float are floats all the same (subnormal).
TEST(ParseFloat, TakesNumbersBelowTheSmallestNormalFloat) {
    // The smallest normal float is about 1.175e-38, so even 1e-38 lies below it.
    for (const char* text : {"1e-38", "1.4e-45", "-2e-40"}) {
        float got = 7.0f;
        EXPECT_TRUE(parse_float(text, got)) << text;
        EXPECT_EQ(got, std::strtof(text, nullptr)) << text;
        EXPECT_NE(got, 0.0f) << text;
    }
}

TEST(ParseFloat, RefusesWhatFromCharsRefusesAndKeepsTheValue) {
    const char* texts[] = {"", "-", ".", "+1", " 1", "1 ", "1e", "1e+", "0x10", "inf", "nan", "1,5", "1.2.3", "e5",
                           "1e40", "--1"};
    // The whole text has to be a number: "1 " and "1e" begin with one and are still refused.
    // "1e40" is well formed but beyond the largest float, about 3.4e38.
    for (const char* text : texts) {
        float got = 7.0f;
        EXPECT_FALSE(parse_float(text, got)) << "'" << text << "'";
        EXPECT_EQ(got, 7.0f) << text;
    }
}

}  // namespace
}  // namespace blindspot
