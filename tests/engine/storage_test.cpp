/*
 * Checks save-file storage against real temporary directories, and the byte writer and reader in
 * memory. Typically a disk test puts files, links or folders in place, builds a Storage on the
 * directory, calls it, and then looks at what is left there. Failed writes are provoked by a
 * FailingWrites object held to a small block, and must give both a false result and an untouched
 * old file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/stat.h>

#include "engine/storage.h"
#include "support/failing_writes.h"
#include "support/temp_dir.h"

using namespace blindspot::testing;

namespace {

// Clears what an earlier run may have left under this name: a failed ASSERT returns from a test
// before its closing remove_all, and old files would upset checks such as the entry count. Each
// caller needs a name of its own and removes the directory itself.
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
    // One byte, then 4, then 8, with no padding or tags between them, 13 in all. The float has the
    // bits 0x414587E7, so it comes out as E7 87 45 41; -2 is FE followed by seven FF.
    const std::vector<std::uint8_t> expected{2, 0xE7, 0x87, 0x45, 0x41, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(out.bytes(), expected);
    engine::ByteReader in(out.bytes());
    EXPECT_EQ(in.u8(), 2);
    EXPECT_FLOAT_EQ(in.f32(), 12.3456789f);
    EXPECT_EQ(in.i64(), -2);
    // The three reads used up all 13 bytes, so even a one-byte read must throw.
    EXPECT_THROW(in.u8(), std::out_of_range);
}

TEST(Storage, AWriteReplacesTheFileWholeAndLeavesNoTemporary) {
    const auto dir = fresh_dir("blindspot-storage-write");
    engine::Storage storage(dir);
    std::string error;
    ASSERT_TRUE(storage.write("Settings.data", {1, 2, 3}, error));
    ASSERT_TRUE(storage.write("Settings.data", {4}, error));
    EXPECT_EQ(storage.read("Settings.data"), (std::vector<std::uint8_t>{4}));
    // A default-constructed directory_iterator is the end, so this counts every entry, dot files
    // too; a leftover temporary would make it 2.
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
        // Writes fail while this object lives, so the good {7, 7} is saved before the block and
        // the checks come after it.
        FailingWrites failing;
        EXPECT_FALSE(storage.write("GameData.data", {1}, error));
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(storage.read("GameData.data"), (std::vector<std::uint8_t>{7, 7}));
    std::filesystem::remove_all(dir);
}

TEST(Storage, AFailedWriteIntoAMissingDirectoryFails) {
    // Two levels are missing here. Neither the constructor nor the write may create them or throw;
    // the failure has to arrive as false plus a message.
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
    // Twelve rounds against ten kept copies push the oldest out twice. The file is rewritten
    // before each call, so the loop does not depend on whether keep_bad_copy moves or copies it.
    for (std::uint8_t copy = 0; copy < 12; ++copy) {
        dir.write("GameData.data", {copy});
        ASSERT_TRUE(storage.keep_bad_copy("GameData.data"));
    }
    // The newest is NAME.bad, the oldest kept NAME.bad.9; copies 0 and 1 are gone.
    for (int age = 0; age < engine::Storage::kBadCopies; ++age) {
        // Age counts back from the newest: age 0 holds 11, age 9 holds 2. The cast is needed
        // because 11 - age is an int and would narrow inside the braces.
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
    dir.write(".Settings.data.blindspot-tmp-1-0", {9, 9});
    ASSERT_TRUE(first.write("Settings.data", {1}, error));
    ASSERT_TRUE(second.write("Settings.data", {2}, error));
    EXPECT_EQ(dir.read(".Settings.data.blindspot-tmp-1-0"), (std::vector<std::uint8_t>{9, 9}));
    EXPECT_EQ(dir.read("Settings.data"), (std::vector<std::uint8_t>{2}));
}

// Only regular files by the game's own temporary names go: a shared --data-dir (".",
// ~/Downloads, /tmp) holds other people's *.tmp files.
TEST(Storage, StaleTemporariesAreRemovedAndNothingElse) {
    TempDir dir;
    engine::Storage storage(dir.path());
    // Our names have a leading dot, a save name, the marker and two numbers. The last three names
    // below each miss a part: one ends in a letter, one has no save name, one lacks the leading
    // dot.
    const std::vector<std::string> ours{".Settings.data.blindspot-tmp-4242-0", ".GameData.data.blindspot-tmp-17-3"};
    const std::vector<std::string> theirs{"thesis.tmp",        "download.tmp.1",           "Settings.data.tmp",
                                          "Settings.data.tmp.4242.0", "notes.tmp.txt",      "Settings.data",
                                          "GameData.data.bad", ".x.blindspot-tmp-12-a",     ".blindspot-tmp-1-2",
                                          "a.blindspot-tmp-1-2"};
    for (const std::string& name : ours) dir.write(name, {1});
    for (const std::string& name : theirs) dir.write(name, {2});
    // This name and the link's both fit the pattern, but neither is a regular file. The link
    // points at thesis.tmp, which is one, so a type check that followed links would remove it.
    std::filesystem::create_directory(dir / ".GameData.data.blindspot-tmp-1-1");
    std::filesystem::create_symlink("thesis.tmp", dir / ".Settings.data.blindspot-tmp-1-5");
    storage.remove_stale_temporaries();
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = theirs;
    expected.push_back(".GameData.data.blindspot-tmp-1-1");
    expected.push_back(".Settings.data.blindspot-tmp-1-5");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

namespace {

// Follows links, as ::stat does. When the call fails the zeroed struct comes back, so a missing
// file shows mode 0 and cannot match 0444 or 0600. The struct keyword is needed because the
// function stat hides the type's name.
struct stat stat_of(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info;
}

}  // namespace

// What stands at a save file's name besides a plain file: each case is set up, saved
// over, and then looked at.
TEST(Storage, ASaveKeepsLinksModesAndOtherNamesOfTheFile) {
    struct Case {
        const char* what;
        std::function<void(const TempDir&)> set_up;
        std::function<void(const TempDir&, bool saved)> check;
    };
    const std::vector<std::uint8_t> bytes{4, 5, 6};
    // The inner lambdas run after this one has returned, so mode is captured by value; bytes
    // belongs to the test body and outlives the cases, so a reference will do.
    const auto keeps_mode = [&](const char* what, mode_t mode) {
        return Case{what,
                    [mode](const TempDir& d) {
                        d.write("GameData.data", {1});
                        ::chmod((d / "GameData.data").c_str(), mode);
                    },
                    [&bytes, mode](const TempDir& d, bool saved) {
                        EXPECT_TRUE(saved);
                        EXPECT_EQ(stat_of(d / "GameData.data").st_mode & 07777, mode);
                        EXPECT_EQ(d.read("GameData.data"), bytes);
                    }};
    };
    const std::vector<Case> cases{
        {"a link to a file elsewhere stays a link, and the file takes the save",
         [](const TempDir& d) {
             std::filesystem::create_directory(d / "elsewhere");
             d.write("elsewhere/real.data", {1});
             std::filesystem::create_symlink("elsewhere/real.data", d / "GameData.data");
         },
         [&](const TempDir& d, bool saved) {
             EXPECT_TRUE(saved);
             EXPECT_TRUE(std::filesystem::is_symlink(d / "GameData.data"));
             EXPECT_EQ(d.read("elsewhere/real.data"), bytes);
             // The real file's folder is checked as well, since a temporary made beside the target
             // would not show up next to the link.
             EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d / "elsewhere"), {}), 1) << "no temporary left";
         }},
        {"a link through a link, by an absolute path",
         [](const TempDir& d) {
             d.write("real.data", {1});
             std::filesystem::create_symlink(d / "real.data", d / "middle");
             // A relative hop followed by an absolute one: both kinds must be resolved in one
             // chain, and only the last file written.
             std::filesystem::create_symlink("middle", d / "GameData.data");
         },
         [&](const TempDir& d, bool saved) {
             EXPECT_TRUE(saved);
             EXPECT_TRUE(std::filesystem::is_symlink(d / "GameData.data"));
             EXPECT_TRUE(std::filesystem::is_symlink(d / "middle"));
             EXPECT_EQ(d.read("real.data"), bytes);
         }},
        {"a link whose target cannot be reached is refused and left as it is",
         [](const TempDir& d) { std::filesystem::create_symlink("/nonexistent-drive/GameData.data", d / "GameData.data"); },
         [&](const TempDir& d, bool saved) {
             EXPECT_FALSE(saved);
             EXPECT_EQ(std::filesystem::read_symlink(d / "GameData.data"), "/nonexistent-drive/GameData.data");
         }},
        {"a link that loops is refused",
         [](const TempDir& d) { std::filesystem::create_symlink("GameData.data", d / "GameData.data"); },
         [&](const TempDir& d, bool saved) {
             EXPECT_FALSE(saved);
             EXPECT_TRUE(std::filesystem::is_symlink(d / "GameData.data"));
         }},
        {"a hard link keeps both names on one file",
         [](const TempDir& d) {
             d.write("GameData.data", {1});
             std::filesystem::create_hard_link(d / "GameData.data", d / "backup.data");
         },
         [&](const TempDir& d, bool saved) {
             EXPECT_TRUE(saved);
             EXPECT_EQ(d.read("backup.data"), bytes);
             // Renaming a new file over GameData.data would give that name a fresh inode and leave
             // backup.data holding {1}, so the save has to write into the existing file.
             EXPECT_EQ(stat_of(d / "GameData.data").st_ino, stat_of(d / "backup.data").st_ino);
         }},
        keeps_mode("a read-only file stays read-only", 0444),
        keeps_mode("a private file stays private", 0600),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        c.set_up(dir);
        engine::Storage storage(dir.path());
        // Holds for the dangling and looping links too, so exists must look at the entry itself
        // and not at what a link leads to.
        EXPECT_TRUE(storage.exists("GameData.data")) << "anything at the name is there";
        std::string error;
        const bool saved = storage.write("GameData.data", bytes, error);
        // The error string is new for each case, so a message must appear exactly when the save
        // fails.
        EXPECT_EQ(saved, error.empty()) << error;
        c.check(dir, saved);
    }
}

TEST(Storage, ALinkWhoseTargetCannotBeReachedIsUnreadableNotMissing) {
    TempDir dir;
    std::filesystem::create_symlink("/nonexistent-drive/GameData.data", dir / "GameData.data");
    const engine::FileRead file = engine::Storage(dir.path()).load("GameData.data");
    // Following the link ends in the same "no such file" as an absent save. Reporting it as
    // missing would make a save on an unreachable drive pass for none.
    EXPECT_EQ(file.status, engine::FileRead::Status::unreadable);
    EXPECT_NE(file.error.find("link to /nonexistent-drive/GameData.data"), std::string::npos) << file.error;
}

// The folder a game started with keeps its saves, whatever is put at its name later.
TEST(Storage, SavesFollowTheFolderWhenItIsSwappedUnderTheGame) {
    TempDir dir;
    std::filesystem::create_directory(dir / "data");
    engine::Storage storage(dir / "data");
    // The directory the Storage was built on is now called moved, and a different one takes its
    // old path. Looking the path up again at save time would put the file in the new folder.
    std::filesystem::rename(dir / "data", dir / "moved");
    std::filesystem::create_directory(dir / "data");
    std::string error;
    ASSERT_TRUE(storage.write("GameData.data", {3}, error)) << error;
    EXPECT_EQ(dir.read("moved/GameData.data"), (std::vector<std::uint8_t>{3}));
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "GameData.data"));
}

TEST(Storage, ABadCopyThatCannotBeWrittenWholeLeavesNothing) {
    TempDir dir;
    dir.write("GameData.data", {1, 2, 3});
    engine::Storage storage(dir.path());
    {
        FailingWrites failing;
        EXPECT_FALSE(storage.keep_bad_copy("GameData.data"));
    }
    // Neither a partial nor an empty .bad may remain, and the source stays in place because no
    // copy was made.
    EXPECT_FALSE(std::filesystem::exists(dir / "GameData.data.bad"));
    EXPECT_EQ(dir.read("GameData.data"), (std::vector<std::uint8_t>{1, 2, 3}));
}
