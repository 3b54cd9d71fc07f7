/*
 * Tests the audio player on the null backend, where positions follow from the simulated time. Each
 * test writes a one-second silent clip to its own folder and builds an engine whose root holds one
 * player for it. Time then moves in frames of 0.1 s, so the expected positions can be worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/audio_player.h"
#include "engine_fixture.h"
#include "support/temp_dir.h"

using namespace blindspot::testing;

namespace {

// One second of silence at 1000 samples per second.
void write_one_second_wav(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    // Numbers go out as they lie in memory, which matches WAV's little-endian order only on a
    // little-endian machine.
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size counts what follows it: 36 bytes of headers, then 1000 samples of 2 bytes.
    u32(36 + 2000);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(1000);
    u32(2000);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(2000);
    for (int i = 0; i < 1000; ++i) u16(0);
}

struct AudioFixture : ::testing::Test {
    // Each test its own folder: ctest runs them side by side.
    TempDir temp;
    // Must stay below temp: members are initialised in the order they are declared.
    std::filesystem::path dir = temp.path();
    std::unique_ptr<engine::Engine> engine;
    engine::AudioPlayer* player = nullptr;

    void SetUp() override {
        std::filesystem::create_directories(dir);
        write_one_second_wav(dir / "Tick.wav");
        engine = std::make_unique<engine::Engine>(engine::make_null_audio_backend(dir));
        auto root = std::make_unique<engine::Node>("Root");
        player = &root->make<engine::AudioPlayer>("Tick", "Tick.wav");
        engine->set_root(std::move(root));
    }
    void TearDown() override {
        engine.reset();
    }
    void seconds(double s) {
        // Rounded, because s * 10 can land just under a whole number and a plain cast would then
        // drop a frame.
        for (int i = 0; i < int(std::lround(s * 10)); ++i) engine->run_frame(0.1);
    }
};

}  // namespace

TEST_F(AudioFixture, PlaysFromAnOffsetAndEndsWhenTheClipRunsOut) {
    player->play(0.5);
    EXPECT_TRUE(player->is_playing());
    seconds(0.3);
    EXPECT_NEAR(player->playback_position(), 0.8, 1e-9);
    // The clip is 1 s long: 0.8 + 0.3 runs past its end.
    seconds(0.3);
    EXPECT_FALSE(player->is_playing());
}

TEST_F(AudioFixture, ThePauseFlagHoldsThePositionAndKeepsThePlay) {
    player->play();
    seconds(0.2);
    player->set_paused(true);
    seconds(0.5);
    EXPECT_TRUE(player->is_playing());
    EXPECT_NEAR(player->playback_position(), 0.2, 1e-9);
    player->set_paused(false);
    seconds(0.2);
    EXPECT_NEAR(player->playback_position(), 0.4, 1e-9);
    player->stop();
    EXPECT_FALSE(player->is_playing());
    EXPECT_EQ(player->playback_position(), 0.0);
}

TEST_F(AudioFixture, PitchScalesTheRateAndZeroOrNonsenseFreezesSilently) {
    struct Case {
        double scale;
        double after_half_second;
    };
    const Case cases[] = {{2.0, 1.0 - 1e-9}, {0.5, 0.25}, {0.0, 0.0}, {-1.0, 0.0},
                          {std::numeric_limits<double>::quiet_NaN(), 0.0},
                          {std::numeric_limits<double>::infinity(), 0.0}};
    for (const Case& c : cases) {
        // Starts again from the beginning, so the position the last case reached does not carry
        // over.
        player->play();
        player->set_pitch_scale(c.scale);
        // Not the full half second: at double pitch that would reach the end of the clip.
        seconds(0.4);
        if (c.scale == 2.0) {
            EXPECT_NEAR(player->playback_position(), 0.8, 1e-9);
            continue;
        }
        EXPECT_TRUE(player->is_playing()) << c.scale;
        // The table holds positions for 0.5 s but 0.4 s is run, hence the factor 0.8: at half
        // pitch 0.25 * 0.8 = 0.2, the same as 0.4 * 0.5.
        EXPECT_NEAR(player->playback_position(), c.after_half_second * 0.8, 1e-9) << c.scale;
    }
    EXPECT_EQ(engine::AudioPlayer::effective_pitch(9.0), 4.0f);
}

TEST_F(AudioFixture, AMissingClipIsSilentAndNeverPlays) {
    auto& missing = engine->root().make<engine::AudioPlayer>("Missing", "Missing.wav");
    missing.play();
    EXPECT_FALSE(missing.is_playing());
    EXPECT_EQ(missing.length(), 0.0);
}
