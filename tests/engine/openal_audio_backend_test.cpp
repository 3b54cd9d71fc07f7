/*
 * Checks that music decoded piece by piece sounds and behaves like a whole decode of the same
 * file. The first test compares the stream reader with the full decode, sample by sample. The
 * fixture's tests play the file through an OpenAL mixdown backend: they move time on by calling
 * advance in steps of a sixtieth of a second, then look at the voice's position and state, and one
 * of them at the mix that was recorded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio_backend.h"
#include "engine/ogg_file.h"
#include "engine/ogg_stream.h"

namespace {

using engine::MixedSound;

const std::filesystem::path kAudio = std::filesystem::path(BLINDSPOT_SOURCE_ASSETS) / "audio";
constexpr double kFrame = 1.0 / 60.0;
// Long enough to be decoded as it plays.
const char* const kMusic = "LobbyMusic.ogg";

// Root mean square, one level for a whole window: {0.5, -0.5} gives 0.5. The count must not be
// zero, as it is the divisor.
double rms(const float* samples, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(count));
}

struct StreamedMusic : ::testing::Test {
    std::shared_ptr<MixedSound> mix = std::make_shared<MixedSound>();
    std::unique_ptr<engine::AudioBackend> audio = engine::make_openal_mixdown_backend(kAudio, mix);
    int clip = -1;
    int voice = -1;

    void SetUp() override {
        ASSERT_TRUE(audio) << "OpenAL Soft cannot render a mix without a device here";
        clip = audio->load(kMusic);
        ASSERT_GE(clip, 0);
        voice = audio->create_voice();
    }
    void seconds(double s) {
        // Rounded, as the quotient may come out a hair under a whole number: 0.6 s must be 36
        // frames, not 35.
        for (int i = 0; i < int(std::lround(s / kFrame)); ++i) audio->advance(kFrame);
    }
};

}  // namespace

TEST(OggStream, ReadsFromAnyStartTheSameFramesAsTheWholeDecode) {
    const auto whole = engine::read_ogg_file(kAudio / kMusic);
    auto stream = engine::OggStream::open(kAudio / kMusic);
    ASSERT_TRUE(whole && stream);
    EXPECT_EQ(stream->channels(), whole->channels);
    EXPECT_EQ(stream->sample_rate(), whole->sample_rate);
    std::vector<std::int16_t> read(whole->samples.size());
    std::size_t at = 0;
    // read counts frames and the buffer counts samples: 3000 stereo frames move the place on by
    // 6000.
    for (long got; (got = stream->read(read.data() + at, 3000)) > 0;) at += std::size_t(got * stream->channels());
    EXPECT_EQ(at, whole->samples.size());
    EXPECT_EQ(read, whole->samples);

    ASSERT_TRUE(stream->seek(10.0));
    std::vector<std::int16_t> later(2000 * std::size_t(stream->channels()));
    ASSERT_EQ(stream->read(later.data(), 2000), 2000);
    const auto from = whole->samples.begin() + 10 * whole->sample_rate * whole->channels;
    EXPECT_TRUE(std::equal(later.begin(), later.end(), from));
    EXPECT_FALSE(stream->seek(whole->seconds()));
    EXPECT_FALSE(engine::OggStream::open(kAudio / "NoSuchMusic.ogg"));
}

TEST_F(StreamedMusic, PlaysToItsEndUnbrokenThenStopsAndPlaysAgainFromTheStart) {
    const double length = audio->clip_length(clip);
    ASSERT_GT(length, 20.0);
    audio->play(voice, clip, 0.0);
    seconds(length - 0.5);
    EXPECT_TRUE(audio->playing(voice));
    EXPECT_NEAR(audio->position(voice), length - 0.5, 0.02);
    seconds(0.6);
    EXPECT_FALSE(audio->playing(voice));
    EXPECT_EQ(audio->position(voice), 0.0);

    // What was heard is the file, window by window: no gap, no piece twice.
    const auto pcm = engine::read_ogg_file(kAudio / kMusic);
    ASSERT_TRUE(pcm);
    // Both windows last a tenth of a second, each at its own sample rate, so window w covers the
    // same moment in the mix and in the file.
    const std::size_t window = MixedSound::kSampleRate / 10;
    const std::size_t source_window = std::size_t(pcm->sample_rate) / 10;
    for (std::size_t w = 0; (w + 1) * source_window * pcm->channels <= pcm->samples.size(); ++w) {
        std::vector<float> source(source_window * pcm->channels);
        for (std::size_t i = 0; i < source.size(); ++i) {
            source[i] = pcm->samples[w * source.size() + i] / 32768.0f * 0.8f;
        }
        const double heard = rms(mix->samples.data() + w * window * MixedSound::kChannels, window * MixedSound::kChannels);
        // Levels are compared, not samples. The fixed 1e-3 keeps a near-silent window from needing
        // an exact match: a level of 0.2 may be off by 0.021.
        EXPECT_NEAR(heard, rms(source.data(), source.size()), 0.1 * rms(source.data(), source.size()) + 1e-3)
            << "at " << double(w) / 10 << " s";
    }

    audio->play(voice, clip, 0.0);
    seconds(1.0);
    EXPECT_TRUE(audio->playing(voice));
    EXPECT_NEAR(audio->position(voice), 1.0, 0.02);
}

TEST_F(StreamedMusic, StartsAtItsOffsetAndKeepsThePauseAndThePitch) {
    audio->play(voice, clip, 10.0);
    seconds(1.0);
    EXPECT_NEAR(audio->position(voice), 11.0, 0.02);
    audio->set_paused(voice, true);
    seconds(3.0);
    EXPECT_TRUE(audio->playing(voice));
    EXPECT_NEAR(audio->position(voice), 11.0, 0.02);
    audio->set_paused(voice, false);
    audio->set_pitch(voice, 2.0f);
    // Two seconds at double pitch use up four seconds of music, from 11 to 15. At pitch 0 the
    // position then stands still, though the voice still counts as playing.
    seconds(2.0);
    EXPECT_NEAR(audio->position(voice), 15.0, 0.03);
    audio->set_pitch(voice, 0.0f);
    seconds(2.0);
    EXPECT_TRUE(audio->playing(voice));
    EXPECT_NEAR(audio->position(voice), 15.0, 0.03);
    audio->stop(voice);
    EXPECT_FALSE(audio->playing(voice));
    audio->play(voice, clip, audio->clip_length(clip) + 1.0);
    EXPECT_FALSE(audio->playing(voice));
}
