#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage.h"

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
    EXPECT_FALSE(std::filesystem::exists(dir / "Settings.data.tmp"));
    std::filesystem::remove_all(dir);
}

TEST(Storage, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    const auto dir = fresh_dir("blindspot-storage-blocked");
    engine::Storage storage(dir);
    std::string error;
    ASSERT_TRUE(storage.write("GameData.data", {7, 7}, error));
    // A directory where the temporary file must go fails the write, even for root.
    std::filesystem::create_directory(dir / "GameData.data.tmp");
    EXPECT_FALSE(storage.write("GameData.data", {1}, error));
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
