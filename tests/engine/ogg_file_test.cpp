/*
 * Decodes the sounds shipped with the game and holds them to a table of length, channels and
 * looping, then checks how clips behave on the null backend and that files which are not Ogg
 * Vorbis give nothing. Samples lie interleaved, one per channel in each frame, so the helpers step
 * by the channel count to stay on one channel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio_backend.h"
#include "engine/ogg_file.h"
#include "engine/sound_file.h"
#include "support/temp_dir.h"

using namespace blindspot::testing;

namespace {

const std::filesystem::path kAudio = std::filesystem::path(BLINDSPOT_SOURCE_ASSETS) / "audio";

struct ShippedSound {
    const char* file;
    double seconds;
    int channels;
    bool loops;
};

const ShippedSound kShipped[] = {
    {"BeginningMusic.ogg", 24.0, 2, true},  {"LobbyMusic.ogg", 24.0, 2, true},
    {"LevelSelectionMusic.ogg", 24.0, 2, true}, {"GameMusics.ogg", 32.0, 2, true},
    {"MovingSound.ogg", 1.0, 1, true},       {"DashSound.ogg", 0.6, 1, true},
    {"ClickSound.ogg", 0.08, 1, false},      {"AcquireInfoSound.ogg", 3.2, 1, false},
    {"FailedSound.ogg", 1.2, 1, false},
};

// The largest step between neighbouring frames of one channel, inside the clip.
int largest_step(const engine::WavFile& pcm, int channel) {
    int step = 0;
    // Starts in the second frame, as the first has none before it. For channel 1 of a stereo clip,
    // i begins at 3 and is compared with sample 1.
    for (std::size_t i = std::size_t(pcm.channels + channel); i < pcm.samples.size(); i += pcm.channels) {
        step = std::max(step, std::abs(pcm.samples[i] - pcm.samples[i - pcm.channels]));
    }
    return step;
}

}  // namespace

TEST(OggFile, ShippedSoundsDecodeAtFullRateWithTheirLengthAndNoClipping) {
    for (const ShippedSound& sound : kShipped) {
        SCOPED_TRACE(sound.file);
        const auto pcm = engine::read_ogg_file(kAudio / sound.file);
        ASSERT_TRUE(pcm);
        EXPECT_TRUE(pcm->sample_rate == 44100 || pcm->sample_rate == 48000);
        EXPECT_EQ(pcm->channels, sound.channels);
        // Rounded, because a length such as 0.6 s has no exact binary form. At 44100 Hz it makes
        // 26460 frames, and a stereo clip holds two samples for each frame.
        EXPECT_EQ(pcm->samples.size(),
                  std::size_t(std::lround(sound.seconds * pcm->sample_rate)) * std::size_t(sound.channels));
        EXPECT_NEAR(pcm->seconds(), sound.seconds, 1e-9);
        // The length is also asked for without using the decoded samples, and both ways must
        // agree.
        EXPECT_NEAR(*engine::ogg_file_seconds(kAudio / sound.file), sound.seconds, 1e-9);
        const auto [low, high] = std::minmax_element(pcm->samples.begin(), pcm->samples.end());
        // Widened to int before the sign is turned, since -32768 has no positive 16-bit
        // counterpart. The loudest sample must stay below 31128.
        EXPECT_LT(std::max(-int(*low), int(*high)), 32767 * 95 / 100);
    }
}

TEST(OggFile, LoopsJoinWithoutAClick) {
    for (const ShippedSound& sound : kShipped) {
        if (!sound.loops) continue;
        SCOPED_TRACE(sound.file);
        const auto pcm = engine::read_ogg_file(kAudio / sound.file);
        ASSERT_TRUE(pcm);
        // Where the last frame begins; adding the channel gives that channel's last sample.
        const std::size_t last = pcm->samples.size() - std::size_t(pcm->channels);
        for (int c = 0; c < pcm->channels; ++c) {
            // A loop jumps from the last frame to the first. That jump may be no larger than the
            // largest step the clip makes anyway.
            EXPECT_LE(std::abs(pcm->samples[std::size_t(c)] - pcm->samples[last + std::size_t(c)]),
                      largest_step(*pcm, c));
        }
    }
}

TEST(OggFile, TheNullBackendKnowsAShippedClipsLength) {
    auto backend = engine::make_null_audio_backend(kAudio);
    const int clip = backend->load("GameMusics.ogg");
    ASSERT_GE(clip, 0);
    EXPECT_NEAR(backend->clip_length(clip), 32.0, 1e-9);
    const int voice = backend->create_voice();
    // Starting at 31.5, the voice is at 31.9 after the first advance and past the end of 32 after
    // the second.
    backend->play(voice, clip, 31.5);
    backend->advance(0.4);
    EXPECT_TRUE(backend->playing(voice));
    backend->advance(0.2);
    EXPECT_FALSE(backend->playing(voice));
}

TEST(OggFile, AnythingButOggVorbisGivesNothing) {
    TempDir temp;
    // Begins with the mark of an Ogg page but breaks off within the page header.
    temp.write("Broken.ogg", {'O', 'g', 'g', 'S', 0, 2, 1, 2, 3});
    temp.write("Empty.ogg", {});
    for (const char* name : {"Broken.ogg", "Empty.ogg", "Missing.ogg"}) {
        EXPECT_FALSE(engine::read_ogg_file(temp / name)) << name;
        EXPECT_FALSE(engine::sound_file_seconds(temp / name)) << name;
    }
    // A failed load is told by a negative number, so a clip number from 0 up means success.
    EXPECT_LT(engine::make_null_audio_backend(temp.path())->load("Broken.ogg"), 0);
}
