#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage.h"
#include "support/failing_writes.h"
#include "support/temp_dir.h"

namespace {

std::filesystem::path fresh_dir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

TEST(Storage, FieldsAreLittleEndian) {
    engine::ByteWriter out;
    out.u8(2);
    out.f32(12.3456789f);
    out.i64(-2);
    const std::vector<std::uint8_t> expected{2, 0xE7, 0x87, 0x45, 0x41, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(out.bytes(), expected);
    engine::ByteReader in(out.bytes());
    EXPECT_EQ(in.u8(), 2);
    EXPECT_FLOAT_EQ(in.f32(), 12.3456789f);
    EXPECT_EQ(in.i64(), -2);
    EXPECT_THROW(in.u8(), std::out_of_range);
}

TEST(Storage, AWriteReplacesTheFileWholeAndLeavesNoTemporary) {
    const auto dir = fresh_dir("blindspot-storage-write");
    engine::Storage storage(dir);
    std::string error;
    ASSERT_TRUE(storage.write("Settings.data", {1, 2, 3}, error));
    ASSERT_TRUE(storage.write("Settings.data", {4}, error));
    EXPECT_EQ(storage.read("Settings.data"), (std::vector<std::uint8_t>{4}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left";
    std::filesystem::remove_all(dir);
}

TEST(Storage, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    const auto dir = fresh_dir("blindspot-storage-blocked");
    engine::Storage storage(dir);
    std::string error;
    ASSERT_TRUE(storage.write("GameData.data", {7, 7}, error));
    {
        FailingWrites failing;
        EXPECT_FALSE(storage.write("GameData.data", {1}, error));
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(storage.read("GameData.data"), (std::vector<std::uint8_t>{7, 7}));
    std::filesystem::remove_all(dir);
}

TEST(Storage, AFailedWriteIntoAMissingDirectoryFails) {
    engine::Storage storage(std::filesystem::temp_directory_path() / "blindspot-no-such-dir" / "deeper");
    std::string error;
    EXPECT_FALSE(storage.write("Settings.data", {1}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(storage.read("Settings.data"));
}

TEST(Storage, ALoadTellsAMissingFileFromADirectoryAndFromAFile) {
    TempDir dir;
    engine::Storage storage(dir.path());
    std::filesystem::create_directory(dir / "Settings.data");
    dir.write("GameData.data", {1, 2});
    EXPECT_EQ(storage.load("Nothing.data").status, engine::FileRead::Status::missing);
    EXPECT_EQ(storage.load("Settings.data").status, engine::FileRead::Status::not_a_file);
    const engine::FileRead file = storage.load("GameData.data");
    EXPECT_EQ(file.status, engine::FileRead::Status::ok);
    EXPECT_EQ(file.bytes, (std::vector<std::uint8_t>{1, 2}));
}

TEST(Storage, EveryBadCopyIsKeptUpToTheLastTen) {
    TempDir dir;
    engine::Storage storage(dir.path());
    for (std::uint8_t copy = 0; copy < 12; ++copy) {
        dir.write("GameData.data", {copy});
        ASSERT_TRUE(storage.keep_bad_copy("GameData.data"));
    }
    // The newest is NAME.bad, the oldest kept NAME.bad.9; copies 0 and 1 are gone.
    for (int age = 0; age < engine::Storage::kBadCopies; ++age) {
        EXPECT_EQ(dir.read(engine::Storage::bad_copy_name("GameData.data", age)), (std::vector<std::uint8_t>{std::uint8_t(11 - age)}))
            << age;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "GameData.data.bad.10"));
}

TEST(Storage, TwoSavesInFlightNeverShareATemporaryFile) {
    TempDir dir;
    engine::Storage first(dir.path());
    engine::Storage second(dir.path());
    std::string error;
    // A temporary of another save that is open and half written stays untouched.
    dir.write("Settings.data.tmp.1.0", {9, 9});
    ASSERT_TRUE(first.write("Settings.data", {1}, error));
    ASSERT_TRUE(second.write("Settings.data", {2}, error));
    EXPECT_EQ(dir.read("Settings.data.tmp.1.0"), (std::vector<std::uint8_t>{9, 9}));
    EXPECT_EQ(dir.read("Settings.data"), (std::vector<std::uint8_t>{2}));
}

TEST(Storage, StaleTemporariesAreRemovedAndNothingElse) {
    TempDir dir;
    engine::Storage storage(dir.path());
    for (const char* name : {"Settings.data.tmp", "Settings.data.tmp.4242.0", "GameData.data.tmp.17.3"}) dir.write(name, {1});
    for (const char* name : {"Settings.data", "GameData.data.bad", "notes.tmp.txt", "GameData.data.bad.2"}) dir.write(name, {2});
    std::filesystem::create_directory(dir / "GameData.data.tmp");
    storage.remove_stale_temporaries();
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"GameData.data.bad", "GameData.data.bad.2", "GameData.data.tmp",
                                              "Settings.data", "notes.tmp.txt"}));
}
