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
#include "engine/ogg_stream.h"
#include "engine/sound_file.h"

namespace engine {
namespace {

// The whole mix plays this much below the clips' own level: music and effects at their
// peaks together still stay clear of full scale.
constexpr ALfloat kMixGain = 0.8f;
// Music this long or longer is decoded as it plays, a few short buffers ahead, never held
// whole: four pieces held whole were most of the game's memory.
constexpr double kStreamedSeconds = 8.0;
constexpr int kStreamBuffers = 8;
constexpr long kStreamBufferFrames = 4096;
// The mix is rendered in pieces no longer than the streams keep ahead.
constexpr std::size_t kMixdownPieceFrames = 4096;

class OpenAlAudioBackend final : public AudioBackend {
public:
    OpenAlAudioBackend(ALCdevice* device, ALCcontext* context, std::filesystem::path dir,
                       std::shared_ptr<MixedSound> mixdown = nullptr)
        : device_(device), context_(context), dir_(std::move(dir)), mixdown_(std::move(mixdown)) {
        alListenerf(AL_GAIN, kMixGain);
    }

    ~OpenAlAudioBackend() override {
        for (int voice = 0; voice < int(voices_.size()); ++voice) destroy_voice(voice);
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
        refill_streams();
        if (!mixdown_) return;
        static const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device_, "alcRenderSamplesSOFT"));
        owed_frames_ += seconds * MixedSound::kSampleRate;
        auto frames = static_cast<std::size_t>(owed_frames_);
        owed_frames_ -= double(frames);
        std::vector<float>& samples = mixdown_->samples;
        while (frames > 0) {
            const std::size_t piece = std::min(frames, kMixdownPieceFrames);
            const std::size_t start = samples.size();
            samples.resize(start + piece * MixedSound::kChannels);
            render(device_, samples.data() + start, ALCsizei(piece));
            frames -= piece;
            refill_streams();
        }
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
        if (path.extension() == ".ogg" && *seconds >= kStreamedSeconds) {
            clips_.push_back({0, *seconds, {}, path});
        } else {
            clips_.push_back({0, *seconds, std::async(std::launch::async, read_sound_file, path), {}});
        }
        const int clip = int(clips_.size()) - 1;
        by_name_[sound] = clip;
        return clip;
    }
    double clip_length(int clip) const override {
        return clip >= 0 && clip < int(clips_.size()) ? clips_[clip].seconds : 0.0;
    }
    int create_voice() override {
        Voice voice;
        alGenSources(1, &voice.source);
        voices_.push_back(std::move(voice));
        return int(voices_.size()) - 1;
    }
    void destroy_voice(int voice) override {
        Voice& v = voices_.at(voice);
        if (!v.source) return;
        end_stream(v);
        alDeleteSources(1, &v.source);
        v.source = 0;
    }
    void play(int voice, int clip, double offset) override {
        Voice& v = voices_.at(voice);
        alSourceStop(v.source);
        end_stream(v);
        alSourcei(v.source, AL_BUFFER, 0);
        if (clip < 0 || offset >= clip_length(clip)) return;
        if (!clips_[clip].streamed.empty()) {
            if (!start_stream(v, clips_[clip], offset)) return;
        } else {
            if (!decoded(clips_[clip])) return;
            alSourcei(v.source, AL_BUFFER, ALint(clips_[clip].buffer));
            alSourcef(v.source, AL_SEC_OFFSET, float(offset));
        }
        alSourcePlay(v.source);
        if (v.paused) alSourcePause(v.source);
    }
    void stop(int voice) override {
        Voice& v = voices_.at(voice);
        alSourceStop(v.source);
        end_stream(v);
    }
    void set_paused(int voice, bool paused) override {
        Voice& v = voices_.at(voice);
        v.paused = paused;
        const ALint state = source_state(v);
        if (paused && state == AL_PLAYING) alSourcePause(v.source);
        if (!paused && state == AL_PAUSED) alSourcePlay(v.source);
    }
    void set_pitch(int voice, float pitch) override {
        // A frozen voice holds its place in silence.
        alSourcef(voices_.at(voice).source, AL_PITCH, pitch);
        alSourcef(voices_.at(voice).source, AL_GAIN, pitch > 0.0f ? 1.0f : 0.0f);
    }
    bool playing(int voice) override {
        Voice& v = voices_.at(voice);
        refill(v);
        const ALint state = source_state(v);
        return state == AL_PLAYING || state == AL_PAUSED;
    }
    double position(int voice) override {
        Voice& v = voices_.at(voice);
        if (v.stream) {
            refill(v);
            if (source_state(v) == AL_STOPPED) return 0.0;
            ALint frame = 0;
            alGetSourcei(v.source, AL_SAMPLE_OFFSET, &frame);
            return v.stream->start_seconds + double(v.stream->frames_played + frame) / v.stream->file.sample_rate();
        }
        ALfloat seconds = 0.0f;
        alGetSourcef(v.source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }

private:
    struct Clip {
        ALuint buffer;
        double seconds;
        std::future<std::optional<WavFile>> decoding;
        std::filesystem::path streamed;  // empty for a clip held whole
    };
    // A streamed clip as one voice plays it: its buffers queued on the voice's source, the
    // played ones refilled from further on.
    struct Stream {
        OggStream file;
        double start_seconds;
        long long frames_played = 0;  // by the buffers taken back from the queue
        bool ended = false;  // the file is read to its end
        ALuint buffers[kStreamBuffers] = {};
    };
    struct Voice {
        ALuint source = 0;
        bool paused = false;
        std::unique_ptr<Stream> stream;
    };

    static ALint source_state(const Voice& v) {
        ALint state = 0;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        return state;
    }

    static bool start_stream(Voice& v, const Clip& clip, double offset) {
        std::optional<OggStream> file = OggStream::open(clip.streamed);
        if (!file || file->channels() > 2 || !file->seek(offset)) return false;
        v.stream = std::make_unique<Stream>(Stream{std::move(*file), offset});
        alGenBuffers(kStreamBuffers, v.stream->buffers);
        for (ALuint buffer : v.stream->buffers) {
            if (!fill(*v.stream, buffer)) break;
            alSourceQueueBuffers(v.source, 1, &buffer);
        }
        return true;
    }

    // The next piece of the file into `buffer`; false once there is no more.
    static bool fill(Stream& stream, ALuint buffer) {
        if (stream.ended) return false;
        std::int16_t pcm[kStreamBufferFrames * 2];
        const long frames = stream.file.read(pcm, kStreamBufferFrames);
        if (frames <= 0) {
            stream.ended = true;
            return false;
        }
        const int channels = stream.file.channels();
        alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm,
                     ALsizei(frames * channels * ALsizei(sizeof(std::int16_t))), stream.file.sample_rate());
        return true;
    }

    // Takes back the buffers played and queues them again with what follows. A source that
    // ran dry before the file's end (a frame that took too long) goes on where it stopped.
    static void refill(Voice& v) {
        if (!v.stream) return;
        Stream& stream = *v.stream;
        ALint processed = 0;
        alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
        for (; processed > 0; --processed) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(v.source, 1, &buffer);
            ALint bytes = 0, channels = 1;
            alGetBufferi(buffer, AL_SIZE, &bytes);
            alGetBufferi(buffer, AL_CHANNELS, &channels);
            stream.frames_played += bytes / (channels * ALint(sizeof(std::int16_t)));
            if (fill(stream, buffer)) alSourceQueueBuffers(v.source, 1, &buffer);
        }
        ALint queued = 0;
        alGetSourcei(v.source, AL_BUFFERS_QUEUED, &queued);
        if (queued > 0 && source_state(v) == AL_STOPPED) {
            alSourcePlay(v.source);
            if (v.paused) alSourcePause(v.source);
        }
    }
    void refill_streams() {
        for (Voice& v : voices_) refill(v);
    }

    static void end_stream(Voice& v) {
        if (!v.stream) return;
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        alDeleteBuffers(kStreamBuffers, v.stream->buffers);
        v.stream.reset();
    }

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
    std::vector<Voice> voices_;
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
