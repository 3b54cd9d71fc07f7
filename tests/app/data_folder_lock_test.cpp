#include <gtest/gtest.h>

#include "app/data_folder_lock.h"
#include "drive/harness.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

using namespace blindspot::testing;

TEST(DataFolderLock, OneGameHoldsAFolderAtATime) {
    TempDir dir;
    std::string error;
    {
        blindspot::DataFolderLock first;
        ASSERT_TRUE(first.acquire(dir.path(), error)) << error;
        blindspot::DataFolderLock second;
        EXPECT_FALSE(second.acquire(dir.path(), error));
        EXPECT_NE(error.find(dir.path().string()), std::string::npos) << error;
        EXPECT_NE(error.find("another"), std::string::npos) << error;
    }
    blindspot::DataFolderLock after;
    EXPECT_TRUE(after.acquire(dir.path(), error)) << "a lock ends with its game";
}

TEST(DataFolderLock, TakingItRemovesWhatAKilledGameLeftBehind) {
    TempDir dir;
    dir.write(".Settings.data.blindspot-tmp-999-0", {1});
    dir.write("GameData.data", {2});
    blindspot::DataFolderLock lock;
    std::string error;
    ASSERT_TRUE(lock.acquire(dir.path(), error)) << error;
    EXPECT_FALSE(std::filesystem::exists(dir / ".Settings.data.blindspot-tmp-999-0"));
    EXPECT_TRUE(std::filesystem::exists(dir / "GameData.data"));
}

// The lock is on the folder's inode, and so are the saves: a folder moved away under a
// running game, with a new one put at its name, takes the game's saves along, and the new
// folder stays free for another game.
TEST(DataFolderLock, AGameSavesIntoTheFolderItLockedWhenTheNameIsSwapped) {
    TempDir dir;
    std::filesystem::create_directory(dir / "data");
    blindspot::DataFolderLock lock;
    std::string error;
    ASSERT_TRUE(lock.acquire(dir / "data", error)) << error;
    blindspot::Harness h(dir / "data", nullptr, lock.folder());
    h.frames(1);
    std::filesystem::rename(dir / "data", dir / "moved");
    std::filesystem::create_directory(dir / "data");
    h.g().GameProgress = 7;
    h.g().SaveLevel();
    EXPECT_EQ(dir.read("moved/GameData.data").at(9), 7);
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "GameData.data"));
}

// A second game on the same folder says so and ends with status 1, touching nothing.
TEST(DataFolderLock, ASecondGameOnTheFolderExitsWithStatusOne) {
    TempDir dir;
    blindspot::DataFolderLock held;
    std::string error;
    ASSERT_TRUE(held.acquire(dir.path(), error)) << error;
    dir.write(".GameData.data.blindspot-tmp-1-1", {7});
    const ProgramRun run = run_blindspot("--headless --frames 1 --data-dir " + dir.path().string());
    EXPECT_EQ(run.exit_code, 1) << run.out;
    EXPECT_NE(run.out.find("another"), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(dir / "Settings.data")) << "the second game wrote nothing";
    EXPECT_TRUE(std::filesystem::exists(dir / ".GameData.data.blindspot-tmp-1-1")) << "nor removed the first one's files";
}
