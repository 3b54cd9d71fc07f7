/*
 * Replays stored fuzzer inputs as ordinary tests and pins down how raw bytes are cut into the
 * parts the fuzz targets use. The replay tests list a corpus folder, read each file whole and hand
 * its bytes to the target for that folder. They check no results of their own: a crash or an
 * escaping exception is what fails them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_inputs.h"

namespace {

// Lists a folder below the source tree's fuzz directory. directory_iterator throws if the folder
// does not exist, so a wrong name fails the test instead of giving an empty list.
std::vector<std::filesystem::path> corpus(const char* folder = "corpus") {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(BLINDSPOT_SOURCE_DIR) / "fuzz" / folder)) {
        files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes each run replay the files in the same order.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> bytes_of(const std::filesystem::path& file) {
    // Binary mode keeps line-end bytes unchanged. A file that cannot be opened yields an empty
    // vector, not an error.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(FuzzInputs, SplitGivesTheSettingsTheirLengthAndTheProgressTheRest) {
    const std::vector<std::uint8_t> input{0x13, 1, 2, 3, 4};  // 0x13 % 16 = 3
    const auto files = blindspot::fuzz::split_input(input.data(), input.size());
    EXPECT_EQ(files.settings, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(files.progress, (std::vector<std::uint8_t>{4}));
    // The first byte asks for 15 bytes of settings but only one follows, so the settings get that
    // one byte.
    const std::vector<std::uint8_t> too_short{15, 9};
    EXPECT_EQ(blindspot::fuzz::split_input(too_short.data(), too_short.size()).settings, (std::vector<std::uint8_t>{9}));
}

// Every input the fuzzers have kept, replayed through both targets: a fault once found stays
// found.
TEST(FuzzCorpus, EveryInputLoadsAndPlaysWithoutAFault) {
    const auto files = corpus();
    // An empty folder would let the loop below pass without replaying anything.
    ASSERT_GE(files.size(), 5u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::vector<std::uint8_t> input = bytes_of(file);
        blindspot::fuzz::run_loaders(input.data(), input.size());
        blindspot::fuzz::run_play(input.data(), input.size());
    }
}

TEST(FuzzInputs, APlayInputCutsTheProgressAtItsLengthAndDrivesTheGameWithTheRest) {
    // One length byte, 11 bytes of settings, 410 of progress and 6 of controls. The filler 7 is
    // overwritten at the front by the length and at the end by the controls.
    std::vector<std::uint8_t> input(1 + 11 + 410 + 6, 7);
    input[0] = 11;
    const std::uint8_t controls[] = {0, 10, 20, 7, 0, 5};
    std::copy(std::begin(controls), std::end(controls), input.end() - 6);
    const auto play = blindspot::fuzz::split_play_input(input.data(), input.size());
    EXPECT_EQ(play.files.settings.size(), 11u);
    EXPECT_EQ(play.files.progress.size(), 410u);
    EXPECT_EQ(play.controls, (std::vector<std::uint8_t>{0, 10, 20, 7, 0, 5}));
    // Cut to 100 bytes, the input has 100 - 1 - 11 = 88 left for the progress, which takes them
    // all and leaves no controls.
    const auto short_input = blindspot::fuzz::split_play_input(input.data(), 100);
    EXPECT_EQ(short_input.files.progress.size(), 88u);
    EXPECT_TRUE(short_input.controls.empty());
}

TEST(FuzzInputs, ArgumentsLieBetweenZeroBytes) {
    // The literal is split so that the 3 is not read as part of the octal escape \03. The length
    // 12 is given because the text holds zero bytes, at the first of which a plain C string would
    // end.
    const std::string input("--level\0" "3\0\0x", 12);
    const auto args = blindspot::fuzz::split_arguments(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    // Two zero bytes in a row enclose an empty argument, which is kept.
    EXPECT_EQ(args, (std::vector<std::string>{"--level", "3", "", "x"}));
}

// The seeds of the script, command-line and level-text fuzzers, and what they have kept.
TEST(FuzzCorpus, EveryScriptAndArgumentVectorParsesOrIsRefusedCleanly) {
    for (const char* folder : {"corpus_script", "corpus_command_line", "corpus_level_text"}) {
        const auto files = corpus(folder);
        ASSERT_GE(files.size(), 5u) << folder;
        for (const auto& file : files) {
            SCOPED_TRACE(file.filename().string());
            const std::vector<std::uint8_t> input = bytes_of(file);
            // Wrapped in std::string because comparing two char pointers would compare addresses,
            // not text.
            if (std::string(folder) == "corpus_script") {
                blindspot::fuzz::run_script(input.data(), input.size());
            } else if (std::string(folder) == "corpus_level_text") {
                blindspot::fuzz::run_level_text(input.data(), input.size());
            } else {
                blindspot::fuzz::run_command_line(input.data(), input.size());
            }
        }
    }
}
