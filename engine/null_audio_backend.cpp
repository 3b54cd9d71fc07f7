/*
 * Answers the audio calls with bookkeeping alone. load turns a name into an index into the clip
 * lengths, create_voice hands out an index into the voices, and play joins the two. Time passes
 * only in advance, so positions stand still between its calls.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "engine/audio_backend.h"
#include "engine/sound_file.h"

namespace engine {
namespace {

// Keeps every voice's real state without a device: the clock of a playing, unpaused voice
// moves on by the frame time times its pitch, and the voice ends when its clip runs out.
class NullAudioBackend final : public AudioBackend {
public:
    explicit NullAudioBackend(std::filesystem::path dir) : dir_(std::move(dir)) {}

    int load(const std::string& sound) override {
        if (auto it = by_name_.find(sound); it != by_name_.end()) return it->second;
        const auto seconds = sound_file_seconds(dir_ / sound);
        // A failure is not remembered, so the next load of that name tries the file again.
        if (!seconds) return -1;
        lengths_.push_back(*seconds);
        const int clip = int(lengths_.size()) - 1;
        by_name_[sound] = clip;
        return clip;
    }
    double clip_length(int clip) const override {
        // An index out of range, such as the -1 of a failed load, counts as a clip of no length.
        return clip >= 0 && clip < int(lengths_.size()) ? lengths_[clip] : 0.0;
    }
    int create_voice() override {
        voices_.push_back({});
        return int(voices_.size()) - 1;
    }
    // The slot is reset but stays in the list, so the other voices keep their numbers.
    void destroy_voice(int voice) override { voices_.at(voice) = {}; }
    void play(int voice, int clip, double offset) override {
        Voice& v = voices_.at(voice);
        const double length = clip_length(clip);
        v.clip = clip;
        // An offset past the end starts nothing: 5 seconds into a 3 second clip leaves the
        // position at 3 and playing false. Pause and pitch carry over from before.
        v.position = std::min(offset, length);
        v.playing = clip >= 0 && offset < length;
    }
    void stop(int voice) override {
        voices_.at(voice).playing = false;
        voices_.at(voice).position = 0.0;
    }
    void set_paused(int voice, bool paused) override { voices_.at(voice).paused = paused; }
    void set_pitch(int voice, float pitch) override { voices_.at(voice).pitch = pitch; }
    bool playing(int voice) override { return voices_.at(voice).playing; }
    double position(int voice) override { return voices_.at(voice).position; }
    void advance(double seconds) override {
        for (Voice& v : voices_) {
            if (!v.playing || v.paused) continue;
            // A frame of 0.1 seconds at pitch 1.5 moves the voice on by 0.15. At pitch 0 it holds
            // its place and still counts as playing.
            v.position += seconds * v.pitch;
            if (v.position >= clip_length(v.clip)) {
                v.playing = false;
                v.position = 0.0;
            }
        }
    }

private:
    struct Voice {
        int clip = -1;
        double position = 0.0;
        float pitch = 1.0f;
        bool playing = false;
        bool paused = false;
    };
    std::filesystem::path dir_;
    std::map<std::string, int> by_name_;
    std::vector<double> lengths_;
    std::vector<Voice> voices_;
};

}  // namespace

std::unique_ptr<AudioBackend> make_null_audio_backend(std::filesystem::path audio_dir) {
    return std::make_unique<NullAudioBackend>(std::move(audio_dir));
}

}  // namespace engine
