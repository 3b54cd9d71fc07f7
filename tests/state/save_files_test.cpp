#include <gtest/gtest.h>

#include <cstring>

#include "app/harness.h"
#include "engine/storage.h"
#include "state/global_variable_scope.h"
#include "support/temp_dir.h"

using blindspot::GlobalVariableScope;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes first_run_progress() {
    Bytes b(410, 0);
    const Bytes head{0x00, 0x00, 0x00, 0x16, 0x43, 0x00, 0x80, 0x1D, 0x44};
    std::copy(head.begin(), head.end(), b.begin());
    b[17] = 0x01;
    return b;
}

void put_f32(Bytes& b, std::size_t at, float v) { std::memcpy(&b[at], &v, 4); }
void put_i64(Bytes& b, std::size_t at, std::int64_t v) { std::memcpy(&b[at], &v, 8); }

}  // namespace

TEST(SaveFiles, FirstStartWritesTheDefaultsByteForByte) {
    TempDir dir;
    engine::Storage storage(dir.path());
    GlobalVariableScope g(storage);
    EXPECT_EQ(dir.read("Settings.data"), (Bytes{0x00, 0x01, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x80, 0x3F, 0x00}));
    EXPECT_EQ(dir.read("GameData.data"), first_run_progress());
    EXPECT_EQ(g.GameLevelUnlock[0], 1);
    for (int i = 1; i < 30; ++i) EXPECT_EQ(g.GameLevelUnlock[i], 0);
    EXPECT_EQ(g.GameFullStarTime[0], 30);
    EXPECT_EQ(g.GameTwoStarTime[5], 65);
    EXPECT_EQ(g.GameTwoStarTime[29], 170);
}

TEST(SaveFiles, ValuesSurviveARestartAsTheirNearest32BitValue) {
    TempDir dir;
    {
        engine::Storage storage(dir.path());
        GlobalVariableScope g(storage);
        g.GameLSTime[4] = 12.3456789;
        g.GameLSStar[4] = 3;
        g.GameLevelUnlock[4] = 2;
        g.GameProgress = 5;
        g.GameSound = 0.5;
        g.SaveLevel();
        g.SaveSettings();
    }
    const Bytes progress = dir.read("GameData.data");
    const std::size_t record = 17 + 13 * 4;
    EXPECT_EQ(Bytes(progress.begin() + record + 1, progress.begin() + record + 5), (Bytes{0xE7, 0x87, 0x45, 0x41}));
    engine::Storage storage(dir.path());
    GlobalVariableScope again(storage);
    EXPECT_DOUBLE_EQ(again.GameLSTime[4], 12.34567928314209);
    EXPECT_EQ(again.GameLSStar[4], 3);
    EXPECT_EQ(again.GameLevelUnlock[4], 2);
    EXPECT_EQ(again.GameProgress, 5);
    EXPECT_EQ(again.GameSound, 0.5);
}

TEST(SaveFiles, AnyNonZeroByteReadsAsTrueAndOutOfRangeValuesAreTakenAsRead) {
    TempDir dir;
    dir.write("Settings.data", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2});
    Bytes progress = first_run_progress();
    progress[409] = 2;
    progress[17 + 13] = 7;
    put_i64(progress, 22, 9);
    put_f32(progress, 1, -5000.0f);
    dir.write("GameData.data", progress);
    engine::Storage storage(dir.path());
    GlobalVariableScope g(storage);
    EXPECT_TRUE(g.GameSplash);
    EXPECT_FALSE(g.GameElement);
    EXPECT_TRUE(g.GameSplashPlayed);
    EXPECT_TRUE(g.GamePrivacyShown);
    EXPECT_EQ(g.GameLevelUnlock[1], 7);
    EXPECT_EQ(g.GameLSStar[0], 9);
    EXPECT_EQ(g.GameLSSelection.x, -5000.0f);
}

TEST(SaveFiles, LoadingAgainReplacesEveryProgressFieldWithTheFile) {
    TempDir dir;
    engine::Storage storage(dir.path());
    GlobalVariableScope g(storage);
    g.GameLSStar[3] = 3;
    g.GamePrivacyShown = true;
    g.LoadLevel();
    g.LoadLevel();
    EXPECT_EQ(g.GameLSStar[3], 0);
    EXPECT_FALSE(g.GamePrivacyShown);
    EXPECT_EQ(g.GameLevelUnlock.size(), 30u);
}

TEST(SaveFiles, AShortFileIsKeptAsideAndReplacedByTheDefaults) {
    struct Case {
        const char* file;
        std::size_t length;
    };
    for (const Case c : {Case{"Settings.data", 10}, Case{"GameData.data", 409}, Case{"GameData.data", 0}}) {
        TempDir dir;
        const Bytes damaged(c.length, 1);
        dir.write(c.file, damaged);
        engine::Storage storage(dir.path());
        testing::internal::CaptureStderr();
        GlobalVariableScope g(storage);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.file), std::string::npos) << said;
        EXPECT_EQ(dir.read(std::string(c.file) + ".bad"), damaged);
        EXPECT_EQ(dir.read(c.file).size(), std::string(c.file) == "Settings.data" ? 11u : 410u);
        EXPECT_TRUE(g.GameElement);
        EXPECT_EQ(g.GameLevelUnlock[0], 1);
    }
}

TEST(SaveFiles, AFailedSaveLeavesTheOldFileSaysSoOnceAndTheGamePlaysOn) {
    TempDir dir;
    blindspot::Harness h(dir.path());
    const Bytes before = dir.read("Settings.data");
    // A directory where the temporary file must go makes every settings save fail, even for root.
    std::filesystem::create_directory(dir / "Settings.data.tmp");
    h.g().GameSound = 0.25;
    testing::internal::CaptureStderr();
    h.g().SaveSettings();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("Settings.data"), std::string::npos);
    EXPECT_EQ(dir.read("Settings.data"), before);
    EXPECT_EQ(h.g().failed_saves(), 1);
    h.frames(5);
    EXPECT_EQ(h.engine().frames_run(), 5u);
}

TEST(SaveFiles, DamagedProgressCountsNeitherCrashNorIndexOutside) {
    for (const std::int64_t progress : {std::int64_t(-5), std::int64_t(1) << 62, std::numeric_limits<std::int64_t>::max()}) {
        TempDir dir;
        Bytes file = first_run_progress();
        file[0] = 1;  // GameNextLevel: the map will try to centre on button GameProgress + 1
        put_i64(file, 9, progress);
        dir.write("GameData.data", file);
        dir.write("Settings.data", {0, 1, 0, 0, 0x80, 0x7F, 0, 0, 0xC0, 0x7F, 1});  // +inf sound, NaN music
        blindspot::Harness h(dir.path());
        h.frames(2);
        h.g().request_room_swap(h.g().rooms().Start_room, h.g().rooms().LevelSelection_room);
        h.frames(60);
        EXPECT_TRUE(h.g().rooms().LevelSelection_room->self_visible()) << progress;
        EXPECT_EQ(h.g().GameProgress, progress);
    }
}

TEST(ClockText, DropsFractionsAndNeverCapsMinutes) {
    struct Case {
        double seconds;
        const char* text;
    };
    for (const Case c : {Case{0, "00:00"}, Case{65.9, "01:05"}, Case{75.9, "01:15"}, Case{599.99, "09:59"},
                         Case{6000, "100:00"}}) {
        EXPECT_EQ(blindspot::clock_text(c.seconds), c.text) << c.seconds;
    }
}
