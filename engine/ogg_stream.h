#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

struct OggVorbis_File;

namespace engine {

// An Ogg Vorbis file decoded piece by piece as it is wanted, so that a long piece of music
// is never held whole: interleaved 16-bit frames from any start.
class OggStream {
public:
    // Nothing for a file that is missing or not Ogg Vorbis.
    static std::optional<OggStream> open(const std::filesystem::path& path);

    int channels() const { return channels_; }
    int sample_rate() const { return sample_rate_; }
    // Goes to the frame at `seconds` from the start; false when that lies past the end.
    bool seek(double seconds);
    // Up to `max_frames` frames into `out`; 0 at the end, -1 for a damaged stream.
    long read(std::int16_t* out, long max_frames);

private:
    struct Closer {
        void operator()(OggVorbis_File* file) const;
    };
    std::unique_ptr<OggVorbis_File, Closer> file_;
    int channels_ = 0;
    int sample_rate_ = 0;
};

}  // namespace engine
