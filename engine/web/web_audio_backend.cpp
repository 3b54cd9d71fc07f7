/*
 * Plays sounds through the page's JavaScript object at Module['audio']. The EM_JS functions only
 * carry calls across, while the class remembers which clip number belongs to a sound name and how
 * long that clip lasts. The constructor sets up the page object that the other calls use, so it
 * has to run before them. A sound goes through load() to become a clip number, and play() then
 * joins that clip to a voice number from create_voice().
 */
#include "engine/web/web_audio_backend.h"

#include <emscripten.h>

#include <cstdint>
#include <map>
#include <string>

#include "engine/sound_file.h"

// clang-format off
EM_JS(void, web_audio_open, (), {
    if (!Module['audio']) Module['audio'] = Module['BlindspotAudio'].forPage();
});
// The pointer is a byte address but HEAP16 is indexed in 16-bit samples, hence the shift: address
// 4096 becomes index 2048. The subarray is a view of the program's memory, and load() frees those
// samples when it returns.
EM_JS(int, web_audio_add_clip, (int channels, int frames, int rate, const std::int16_t* samples), {
    return Module['audio'].addClip(channels, frames, rate, HEAP16.subarray(samples >> 1, (samples >> 1) + channels * frames));
});
EM_JS(int, web_audio_create_voice, (), { return Module['audio'].createVoice(); });
EM_JS(void, web_audio_destroy_voice, (int voice), { Module['audio'].destroyVoice(voice); });
EM_JS(void, web_audio_play, (int voice, int clip, double offset), { Module['audio'].play(voice, clip, offset); });
EM_JS(void, web_audio_stop, (int voice), { Module['audio'].stop(voice); });
// A C++ bool arrives in JavaScript as a number, so the double negation turns it into true or
// false.
EM_JS(void, web_audio_set_paused, (int voice, bool paused), { Module['audio'].setPaused(voice, !!paused); });
EM_JS(void, web_audio_set_rate, (int voice, float rate), { Module['audio'].setRate(voice, rate); });
EM_JS(bool, web_audio_playing, (int voice), { return Module['audio'].playing(voice); });
EM_JS(double, web_audio_position, (int voice), { return Module['audio'].position(voice); });
EM_JS(void, web_audio_set_suspended, (bool suspended), { Module['audio'].setSuspended(!!suspended); });
// clang-format on

namespace engine {
namespace {

class WebAudioBackend final : public AudioBackend {
public:
    explicit WebAudioBackend(std::filesystem::path dir) : dir_(std::move(dir)) { web_audio_open(); }

    int load(const std::string& sound) override {
        // A sound is read and handed to the page once. A failed read is not remembered, so the
        // next call tries the file again.
        if (auto it = by_name_.find(sound); it != by_name_.end()) return it->second;
        auto wav = read_sound_file(dir_ / sound);
        if (!wav) return -1;
        // The samples of all channels are counted together: 88200 samples in 2 channels make 44100
        // frames.
        const int frames = int(wav->samples.size()) / wav->channels;
        const int clip = web_audio_add_clip(wav->channels, frames, wav->sample_rate, wav->samples.data());
        lengths_[clip] = wav->seconds();
        by_name_[sound] = clip;
        return clip;
    }
    double clip_length(int clip) const override {
        const auto it = lengths_.find(clip);
        // A clip number that load() never stored has a length of zero.
        return it != lengths_.end() ? it->second : 0.0;
    }
    int create_voice() override { return web_audio_create_voice(); }
    void destroy_voice(int voice) override { web_audio_destroy_voice(voice); }
    void play(int voice, int clip, double offset) override { web_audio_play(voice, clip, offset); }
    void stop(int voice) override { web_audio_stop(voice); }
    void set_paused(int voice, bool paused) override { web_audio_set_paused(voice, paused); }
    void set_pitch(int voice, float pitch) override { web_audio_set_rate(voice, pitch); }
    bool playing(int voice) override { return web_audio_playing(voice); }
    double position(int voice) override { return web_audio_position(voice); }
    void set_suspended(bool suspended) override { web_audio_set_suspended(suspended); }

private:
    std::filesystem::path dir_;
    std::map<std::string, int> by_name_;
    std::map<int, double> lengths_;
};

}  // namespace

std::unique_ptr<AudioBackend> make_web_audio_backend(std::filesystem::path audio_dir) {
    return std::make_unique<WebAudioBackend>(std::move(audio_dir));
}

}  // namespace engine
