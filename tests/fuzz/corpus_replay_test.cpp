#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_inputs.h"

namespace {

std::vector<std::filesystem::path> corpus() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(BLINDSPOT_SOURCE_DIR) / "fuzz" / "corpus")) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> bytes_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(FuzzInputs, SplitGivesTheSettingsTheirLengthAndTheProgressTheRest) {
    const std::vector<std::uint8_t> input{0x13, 1, 2, 3, 4};  // 0x13 % 16 = 3
    const auto files = blindspot::fuzz::split_input(input.data(), input.size());
    EXPECT_EQ(files.settings, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(files.progress, (std::vector<std::uint8_t>{4}));
    const std::vector<std::uint8_t> too_short{15, 9};
    EXPECT_EQ(blindspot::fuzz::split_input(too_short.data(), too_short.size()).settings, (std::vector<std::uint8_t>{9}));
}

// Every input the fuzzers have kept, replayed through both targets: a fault once found stays
// found.
TEST(FuzzCorpus, EveryInputLoadsAndPlaysWithoutAFault) {
    const auto files = corpus();
    ASSERT_GE(files.size(), 5u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::vector<std::uint8_t> input = bytes_of(file);
        blindspot::fuzz::run_loaders(input.data(), input.size());
        blindspot::fuzz::run_play(input.data(), input.size());
    }
}
