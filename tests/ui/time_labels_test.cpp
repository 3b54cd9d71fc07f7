#include <gtest/gtest.h>

#include "ui/time_labels.h"

namespace blindspot::testing {
namespace {

struct ExactTime {
    double seconds;
    const char* text;
};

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
                      ExactTime{65.9, "65.90 s"}, ExactTime{6000.0, "6000.00 s"}, ExactTime{-1.0, "0.00 s"}));

}  // namespace
}  // namespace blindspot::testing
