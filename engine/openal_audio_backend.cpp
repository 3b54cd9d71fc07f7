#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <map>
#include <optional>
#include <vector>

#include "engine/audio_backend.h"
#include "engine/sound_file.h"

namespace engine {
namespace {

// The whole mix plays this much below the clips' own level: music and effects at their
// peaks together still stay clear of full scale.
constexpr ALfloat kMixGain = 0.8f;

class OpenAlAudioBackend final : public AudioBackend {
public:
    OpenAlAudioBackend(ALCdevice* device, ALCcontext* context, std::filesystem::path dir,
                       std::shared_ptr<MixedSound> mixdown = nullptr)
        : device_(device), context_(context), dir_(std::move(dir)), mixdown_(std::move(mixdown)) {
        alListenerf(AL_GAIN, kMixGain);
    }

    ~OpenAlAudioBackend() override {
        for (ALuint source : sources_) {
            if (source) alDeleteSources(1, &source);
        }
        for (const Clip& clip : clips_) {
            if (clip.buffer) alDeleteBuffers(1, &clip.buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    // A mixdown renders each frame's sound as the frame passes: the game's time is the
    // mix's time, however fast the frames run.
    void advance(double seconds) override {
        if (!mixdown_) return;
        static const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device_, "alcRenderSamplesSOFT"));
        owed_frames_ += seconds * MixedSound::kSampleRate;
        const auto frames = static_cast<std::size_t>(owed_frames_);
        if (frames == 0) return;
        owed_frames_ -= double(frames);
        std::vector<float>& samples = mixdown_->samples;
        const std::size_t start = samples.size();
        samples.resize(start + frames * MixedSound::kChannels);
        render(device_, samples.data() + start, ALCsizei(frames));
    }

    void set_suspended(bool suspended) override {
        using DeviceCall = void(ALC_APIENTRY*)(ALCdevice*);
        if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device") != ALC_TRUE) return;
        const char* call = suspended ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
        if (auto fn = reinterpret_cast<DeviceCall>(alcGetProcAddress(device_, call))) fn(device_);
    }

    // The length comes from the file's headers; the decoding runs aside, so that the
    // first frame waits for no music, and a clip is waited for only when it first plays.
    int load(const std::string& sound) override {
        if (auto it = by_name_.find(sound); it != by_name_.end()) return it->second;
        const std::filesystem::path path = dir_ / sound;
        const std::optional<double> seconds = sound_file_seconds(path);
        if (!seconds) return -1;
        clips_.push_back({0, *seconds, std::async(std::launch::async, read_sound_file, path)});
        const int clip = int(clips_.size()) - 1;
        by_name_[sound] = clip;
        return clip;
    }
    double clip_length(int clip) const override {
        return clip >= 0 && clip < int(clips_.size()) ? clips_[clip].seconds : 0.0;
    }
    int create_voice() override {
        ALuint source = 0;
        alGenSources(1, &source);
        sources_.push_back(source);
        paused_.push_back(false);
        return int(sources_.size()) - 1;
    }
    void destroy_voice(int voice) override {
        alDeleteSources(1, &sources_.at(voice));
        sources_.at(voice) = 0;
    }
    void play(int voice, int clip, double offset) override {
        const ALuint source = sources_.at(voice);
        alSourceStop(source);
        if (clip < 0 || offset >= clip_length(clip) || !decoded(clips_[clip])) return;
        alSourcei(source, AL_BUFFER, ALint(clips_[clip].buffer));
        alSourcef(source, AL_SEC_OFFSET, float(offset));
        alSourcePlay(source);
        if (paused_.at(voice)) alSourcePause(source);
    }
    void stop(int voice) override { alSourceStop(sources_.at(voice)); }
    void set_paused(int voice, bool paused) override {
        paused_.at(voice) = paused;
        ALint state = 0;
        alGetSourcei(sources_.at(voice), AL_SOURCE_STATE, &state);
        if (paused && state == AL_PLAYING) alSourcePause(sources_.at(voice));
        if (!paused && state == AL_PAUSED) alSourcePlay(sources_.at(voice));
    }
    void set_pitch(int voice, float pitch) override {
        // A frozen voice holds its place in silence.
        alSourcef(sources_.at(voice), AL_PITCH, pitch);
        alSourcef(sources_.at(voice), AL_GAIN, pitch > 0.0f ? 1.0f : 0.0f);
    }
    bool playing(int voice) override {
        ALint state = 0;
        alGetSourcei(sources_.at(voice), AL_SOURCE_STATE, &state);
        return state == AL_PLAYING || state == AL_PAUSED;
    }
    double position(int voice) override {
        ALfloat seconds = 0.0f;
        alGetSourcef(sources_.at(voice), AL_SEC_OFFSET, &seconds);
        return seconds;
    }

private:
    struct Clip {
        ALuint buffer;
        double seconds;
        std::future<std::optional<WavFile>> decoding;
    };

    // A clip that fails to decode plays as silence.
    static bool decoded(Clip& clip) {
        if (clip.decoding.valid()) {
            const std::optional<WavFile> wav = clip.decoding.get();
            if (wav && wav->channels >= 1 && wav->channels <= 2) {
                alGenBuffers(1, &clip.buffer);
                alBufferData(clip.buffer, wav->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, wav->samples.data(),
                             ALsizei(wav->samples.size() * sizeof(std::int16_t)), wav->sample_rate);
            }
        }
        return clip.buffer != 0;
    }
    ALCdevice* device_;
    ALCcontext* context_;
    std::filesystem::path dir_;
    std::shared_ptr<MixedSound> mixdown_;
    double owed_frames_ = 0.0;
    std::map<std::string, int> by_name_;
    std::vector<Clip> clips_;
    std::vector<ALuint> sources_;
    std::vector<bool> paused_;
};

// Keeps what libraries print on stderr to themselves: the sound system's libraries tell
// of every device they try and fail, a page of lines where one of ours says enough.
class QuietStderr {
public:
    QuietStderr() : saved_(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

// A context made current on `device`, or null with the device closed.
ALCcontext* make_current_context(ALCdevice* device, const ALCint* attributes) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context && alcMakeContextCurrent(context)) return context;
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace

std::unique_ptr<AudioBackend> make_openal_audio_backend(std::filesystem::path audio_dir) {
    QuietStderr quiet;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    // Whatever the headroom leaves, the limiter takes rather than clipping.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    ALCcontext* context = make_current_context(device, attributes);
    if (!context) return nullptr;
    return std::make_unique<OpenAlAudioBackend>(device, context, std::move(audio_dir));
}

std::unique_ptr<AudioBackend> make_openal_mixdown_backend(std::filesystem::path audio_dir,
                                                          std::shared_ptr<MixedSound> mixdown) {
    QuietStderr quiet;
    const auto open_loopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!open_loopback) return nullptr;
    ALCdevice* device = open_loopback(nullptr);
    if (!device) return nullptr;
    // Floats, unlimited: what the mix is, before any device could clip or limit it.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, MixedSound::kSampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    ALCcontext* context = make_current_context(device, attributes);
    if (!context) return nullptr;
    return std::make_unique<OpenAlAudioBackend>(device, context, std::move(audio_dir), std::move(mixdown));
}

}  // namespace engine
