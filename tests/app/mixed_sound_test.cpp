#include <gtest/gtest.h>

#include <filesystem>

#include "app/frame_driver.h"
#include "drive/harness.h"
#include "drive/touch_script.h"
#include "support/loudness.h"
#include "support/temp_dir.h"

using namespace blindspot::testing;

namespace blindspot {
namespace {

using engine::MixedSound;

// The golden replay of level 1 as a player hears it: every sound the game plays, mixed by
// OpenAL as a device would, from the sounds found in `audio_dir`.
std::vector<float> mix_of_level_one(const std::filesystem::path& audio_dir) {
    auto mixdown = std::make_shared<MixedSound>();
    auto audio = engine::make_openal_mixdown_backend(audio_dir, mixdown);
    if (!audio) ADD_FAILURE() << "OpenAL Soft cannot render a mix without a device here";
    std::string error;
    auto script = load_touch_script(std::filesystem::path(BLINDSPOT_SOURCE_DIR) / "tests/replays/level_01.script", error);
    if (!script) ADD_FAILURE() << error;
    if (!audio || !script) return {};
    Harness h({}, std::move(audio));
    RunPlan plan(1, std::nullopt, std::move(*script));
    EXPECT_EQ(play_headless(h, plan, error), 0) << error;
    // The level ends with its sound of success: let that ring out.
    h.frames(120);
    return std::move(mixdown->samples);
}

double lufs(const std::vector<float>& mix) {
    return Loudness::integrated_lufs(mix, MixedSound::kChannels, MixedSound::kSampleRate);
}

struct LevelOneMix : ::testing::Test {
    static void SetUpTestSuite() {
        const std::filesystem::path assets = BlindspotGame::assets_directory() / "audio";
        everything = new std::vector<float>(mix_of_level_one(assets));
        // The same run with the music alone, the opening's sound with it: the sounds of play
        // are missing and play as silence.
        TempDir music_only;
        for (const char* sound : {"GameMusics.ogg", "SplashSound.ogg"}) {
            std::filesystem::copy_file(assets / sound, music_only / sound);
        }
        music = new std::vector<float>(mix_of_level_one(music_only.path()));
    }
    static void TearDownTestSuite() {
        delete everything;
        delete music;
    }
    static std::vector<float>* everything;
    static std::vector<float>* music;
};
std::vector<float>* LevelOneMix::everything = nullptr;
std::vector<float>* LevelOneMix::music = nullptr;

TEST_F(LevelOneMix, PeaksMoreThanOneDecibelUnderFullScale) {
    ASSERT_GT(everything->size(), std::size_t(MixedSound::kSampleRate) * 10) << "the run made no sound to measure";
    const double peak = Loudness::peak_dbfs(*everything);
    RecordProperty("peak_dbfs", std::to_string(peak));
    std::cout << "level 1 mix: peak " << peak << " dBFS, " << lufs(*everything) << " LUFS\n";
    EXPECT_LT(peak, -1.0);
}

TEST_F(LevelOneMix, FootstepsAndEffectsLiftTheLoudnessAtMostTwoUnitsOverTheMusic) {
    ASSERT_EQ(everything->size(), music->size()) << "the two runs went otherwise";
    const double lift = lufs(*everything) - lufs(*music);
    RecordProperty("lift_lu", std::to_string(lift));
    std::cout << "level 1 mix: music alone " << lufs(*music) << " LUFS, everything " << lift << " LU above it\n";
    EXPECT_LE(lift, 2.0);
    // The footsteps are still heard.
    EXPECT_GT(lift, 0.3);
}

}  // namespace
}  // namespace blindspot
