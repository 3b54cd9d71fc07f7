#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

#include "ui/time_labels.h"

namespace blindspot::testing {
namespace {

struct ExactTime {
    double seconds;
    const char* text;
};

// Listed as "30.72 -> 30.72 s" rather than as the struct's bytes.
void PrintTo(const ExactTime& time, std::ostream* out) { *out << time.seconds << " -> " << time.text; }

class ExactTimeText : public ::testing::TestWithParam<ExactTime> {};

TEST_P(ExactTimeText, ReadsToTheHundredthNeverBelowTheTime) {
    EXPECT_EQ(exact_time_text(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Times, ExactTimeText,
    ::testing::Values(ExactTime{0.0, "0.00 s"}, ExactTime{30.0, "30.00 s"}, ExactTime{30.72, "30.72 s"},
                      // Over a star limit by a little: never shown as on it.
                      ExactTime{30.001, "30.01 s"},
                      // The clock's sum of frame times, a hair off the hundredth.
                      ExactTime{0.6500000000000004, "0.65 s"}, ExactTime{14.499999999999, "14.50 s"},
                      ExactTime{65.9, "65.90 s"}, ExactTime{6000.0, "6000.00 s"}, ExactTime{-1.0, "0.00 s"}),
    // Named by position and expected text: "30.72 s" third in the list reads 2_30_72_s.
    [](const ::testing::TestParamInfo<ExactTime>& time) {
        std::string name = std::to_string(time.index) + "_";
        for (const char c : std::string_view(time.param.text)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
}  // namespace blindspot::testing
