#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "drive/harness.h"
#include "engine/sdl/sdl_offscreen.h"
#include "engine/storage.h"
#include "state/clock_text.h"
#include "state/global_variable_scope.h"
#include "support/failing_writes.h"
#include "support/temp_dir.h"

using namespace blindspot::testing;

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
    h.g().GameSound = 0.25;
    CerrCapture said;
    {
        FailingWrites failing;
        h.g().SaveSettings();
    }
    EXPECT_EQ(said.lines(), 1) << said.text();
    EXPECT_NE(said.text().find("Settings.data"), std::string::npos);
    EXPECT_EQ(dir.read("Settings.data"), before);
    EXPECT_EQ(h.g().failed_saves(), 1);
    h.frames(5);
    EXPECT_EQ(h.engine().frames_run(), 5u);
}

// A held slider saves every frame: a folder that takes no writes must not say so 60 times
// a second, only at the first failure, when the fault changes and when saving works again.
TEST(SaveFiles, FailingSavesSayItOnceThenOnlyWhenSomethingChanges) {
    TempDir dir;
    engine::Storage storage(dir.path());
    GlobalVariableScope g(storage);
    CerrCapture said;
    {
        FailingWrites failing;
        for (int frame = 0; frame < 120; ++frame) g.SaveSettings();
    }
    EXPECT_EQ(said.lines(), 1) << said.text();
    // Another fault: the name has become a folder with something in it.
    std::filesystem::remove(dir / "Settings.data");
    std::filesystem::create_directories(dir / "Settings.data" / "inside");
    for (int frame = 0; frame < 60; ++frame) g.SaveSettings();
    EXPECT_EQ(said.lines(), 2) << said.text();
    std::filesystem::remove_all(dir / "Settings.data");
    for (int frame = 0; frame < 60; ++frame) g.SaveSettings();
    EXPECT_EQ(said.lines(), 3) << said.text();
    EXPECT_NE(said.text().find("again"), std::string::npos) << said.text();
    EXPECT_EQ(g.failed_saves(), 180);
    EXPECT_EQ(dir.read("Settings.data").size(), 11u);
}

namespace {

// Storage in which one file is there but cannot be read (an I/O error, or no permission,
// which root would not feel).
class OneUnreadableFile : public engine::Storage {
public:
    OneUnreadableFile(std::filesystem::path dir, std::string name) : Storage(std::move(dir)), name_(std::move(name)) {}
    engine::FileRead load(const std::string& name) const override {
        if (name != name_) return Storage::load(name);
        return {engine::FileRead::Status::unreadable, {}, "Input/output error"};
    }

private:
    std::string name_;
};

}  // namespace

// The player's progress is the one thing that must never be lost: a file that is there
// but cannot be read is kept as it is for the whole run, and the game plays on defaults.
TEST(SaveFiles, AFileThatCannotBeReadIsNeverOverwritten) {
    for (const char* file : {"Settings.data", "GameData.data"}) {
        TempDir dir;
        Bytes progress = first_run_progress();
        progress[17 + 13] = 2;
        dir.write("GameData.data", progress);
        const Bytes settings{1, 0, 0, 0, 0, 0x3F, 0, 0, 0, 0x3F, 1};
        dir.write("Settings.data", settings);
        OneUnreadableFile storage(dir.path(), file);
        CerrCapture said;
        GlobalVariableScope g(storage);
        g.SaveSettings();
        g.SaveLevel();
        g.LoadLevel();
        g.LoadSettings();
        g.SaveLevel();
        EXPECT_EQ(said.lines(), 1) << said.text();
        EXPECT_NE(said.text().find(file), std::string::npos) << said.text();
        EXPECT_EQ(dir.read("Settings.data"), settings) << file;
        EXPECT_EQ(dir.read("GameData.data"), progress) << file;
        const bool settings_broken = std::string(file) == "Settings.data";
        EXPECT_EQ(g.GameSplash, !settings_broken) << "the other file loads as usual";
        EXPECT_EQ(g.GameLevelUnlock[1], settings_broken ? 2 : 0);
    }
}

// A save path that is a folder (or another non-file) is said once; the game plays on and
// saves nothing to that name.
TEST(SaveFiles, ASavePathThatIsAFolderIsLeftAloneAndTheGamePlaysOn) {
    TempDir dir;
    std::filesystem::create_directory(dir / "Settings.data");
    std::filesystem::create_directory(dir / "GameData.data");
    CerrCapture said;
    blindspot::Harness h(dir.path());
    h.frames(2);
    h.g().request_room_swap(h.g().rooms().Start_room, h.g().rooms().LevelSelection_room);
    h.frames(60);
    h.g().SaveSettings();
    h.g().SaveLevel();
    EXPECT_EQ(said.lines(), 2) << said.text();
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Settings.data"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "GameData.data"));
    EXPECT_TRUE(h.g().rooms().LevelSelection_room->self_visible());
    EXPECT_EQ(h.g().failed_saves(), 0) << "nothing was even tried";
}

// A save file that is a link to a drive not mounted, or a folder the player may not search,
// is the player's progress out of reach: said once, played on the defaults, never replaced.
TEST(SaveFiles, ASaveFileLinkedOutOfReachIsSaidOnceAndNeverReplaced) {
    TempDir dir;
    const std::filesystem::path target = "/nonexistent-drive/blindspot/GameData.data";
    std::filesystem::create_symlink(target, dir / "GameData.data");
    CerrCapture said;
    blindspot::Harness h(dir.path());
    h.frames(2);
    h.g().SaveLevel();
    h.g().LoadLevel();
    h.g().SaveLevel();
    EXPECT_EQ(said.lines(), 1) << said.text();
    EXPECT_NE(said.text().find("link to " + target.string()), std::string::npos) << said.text();
    ASSERT_TRUE(std::filesystem::is_symlink(dir / "GameData.data"));
    EXPECT_EQ(std::filesystem::read_symlink(dir / "GameData.data"), target);
    EXPECT_TRUE(std::filesystem::exists(dir / "Settings.data")) << "the other file is saved as usual";
}

// A load of a file that is gone does nothing: what is in memory is the player's progress.
TEST(SaveFiles, AFileThatVanishesDuringARunLeavesTheProgressInMemory) {
    TempDir dir;
    engine::Storage storage(dir.path());
    GlobalVariableScope g(storage);
    g.GameLevelUnlock[1] = 1;
    g.GameLSStar[0] = 3;
    g.SaveLevel();
    std::filesystem::remove(dir / "GameData.data");
    g.LoadLevel();
    EXPECT_EQ(g.GameLevelUnlock[1], 1);
    EXPECT_EQ(g.GameLSStar[0], 3);
    EXPECT_FALSE(std::filesystem::exists(dir / "GameData.data")) << "a load writes nothing";
    g.SaveLevel();
    EXPECT_EQ(dir.read("GameData.data").at(17 + 13), 1);
}

// A file cut short during a run is kept aside, and the progress in memory, not the
// defaults, is saved in its place.
TEST(SaveFiles, AShortFileDuringARunIsKeptAsideAndTheProgressInMemoryStays) {
    TempDir dir;
    engine::Storage storage(dir.path());
    GlobalVariableScope g(storage);
    g.GameLSStar[0] = 2;
    dir.write("GameData.data", {1, 2, 3});
    CerrCapture said;
    g.LoadLevel();
    EXPECT_EQ(g.GameLSStar[0], 2);
    EXPECT_EQ(dir.read("GameData.data.bad"), (Bytes{1, 2, 3}));
    EXPECT_EQ(dir.read("GameData.data").at(22), 2);
}

TEST(SaveFiles, EveryBadFileIsKeptNotOnlyTheLast) {
    TempDir dir;
    for (std::uint8_t start = 0; start < 3; ++start) {
        dir.write("Settings.data", {start});
        CerrCapture said;
        engine::Storage storage(dir.path());
        GlobalVariableScope g(storage);
    }
    EXPECT_EQ(dir.read("Settings.data.bad"), (Bytes{2}));
    EXPECT_EQ(dir.read("Settings.data.bad.1"), (Bytes{1}));
    EXPECT_EQ(dir.read("Settings.data.bad.2"), (Bytes{0}));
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

// Every comparison with a NaN is false, so a NaN view centre would never be snapped back
// and the camera would go with it. The value read stays in memory; the map opens at its
// start instead, and drawing it works.
TEST(NonFiniteSaves, AViewCentreThatIsNotAPlaceOpensTheMapAtItsStart) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float x, y;
    };
    for (const Case c : {Case{nan, 630}, Case{150, nan}, Case{nan, nan}, Case{inf, 630}, Case{-inf, -inf}}) {
        TempDir dir;
        Bytes file = first_run_progress();
        put_f32(file, 1, c.x);
        put_f32(file, 5, c.y);
        dir.write("GameData.data", file);
        blindspot::Harness h(dir.path());
        EXPECT_EQ(std::isnan(h.g().GameLSSelection.x), std::isnan(c.x)) << "kept as read";
        h.frames(2);
        h.g().request_room_swap(h.g().rooms().Start_room, h.g().rooms().LevelSelection_room);
        h.frames(60);
        const engine::Vec2 centre = h.engine().view_centre();
        EXPECT_TRUE(std::isfinite(centre.x) && std::isfinite(centre.y)) << c.x << ", " << c.y;
        EXPECT_GE(centre.x, 0.0f);
        EXPECT_LE(centre.x, 3600.0f);
        EXPECT_GE(centre.y, 0.0f);
        EXPECT_LE(centre.y, 2160.0f);
        engine::SdlOffscreen offscreen(blindspot::BlindspotGame::assets_directory());
        offscreen.render(h.engine());
    }
}
