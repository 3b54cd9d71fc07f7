#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Where sounds are played. Clips are loaded by file name from the audio folder; a voice
// plays one clip at a time. A voice is "playing" from play until stop or the clip's end;
// pausing keeps it playing and holds its position.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // -1 when the clip cannot be loaded; the caller then plays silence.
    virtual int load(const std::string& sound) = 0;
    virtual double clip_length(int clip) const = 0;
    virtual int create_voice() = 0;
    virtual void destroy_voice(int voice) = 0;
    virtual void play(int voice, int clip, double offset_seconds) = 0;
    virtual void stop(int voice) = 0;
    virtual void set_paused(int voice, bool paused) = 0;
    // 0 freezes the voice silently.
    virtual void set_pitch(int voice, float pitch) = 0;
    virtual bool playing(int voice) = 0;
    virtual double position(int voice) = 0;
    // Lets a backend without a device move its clocks on by one frame.
    virtual void advance(double /*seconds*/) {}
    // Holds every voice where it is, or lets them all go on: for a window that is not
    // looked at.
    virtual void set_suspended(bool /*suspended*/) {}
};

// No device: every voice keeps its real state and position, and ends when its clip runs out.
std::unique_ptr<AudioBackend> make_null_audio_backend(std::filesystem::path audio_dir);
// OpenAL Soft; null when no device opens.
std::unique_ptr<AudioBackend> make_openal_audio_backend(std::filesystem::path audio_dir);

// What the mix sends to the speakers: interleaved stereo floats, full scale at 1.
struct MixedSound {
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    std::vector<float> samples;
};
// OpenAL Soft with no device: each frame's mix is rendered into `mixdown` as the frame
// passes, unlimited, so that what a player would hear can be measured. Null when the
// library cannot render so.
std::unique_ptr<AudioBackend> make_openal_mixdown_backend(std::filesystem::path audio_dir,
                                                          std::shared_ptr<MixedSound> mixdown);

}  // namespace engine
