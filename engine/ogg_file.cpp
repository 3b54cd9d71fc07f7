/*
 * Reads Ogg Vorbis files through vorbisfile, either decoding the whole stream into memory or
 * asking only for its length. Both ways open the file through open_ogg, whose handle closes it on
 * every return.
 */
#include "engine/ogg_file.h"

#include <vorbis/vorbisfile.h>

#include <memory>

namespace engine {
namespace {

struct OggCloser {
    void operator()(OggVorbis_File* file) const {
        // ov_clear closes the file and frees what the library holds, but not the struct itself,
        // which came from new.
        ov_clear(file);
        delete file;
    }
};
using OggHandle = std::unique_ptr<OggVorbis_File, OggCloser>;

OggHandle open_ogg(const std::filesystem::path& path) {
    auto* file = new OggVorbis_File{};
    if (ov_fopen(path.c_str(), file) != 0) {
        // A failed open leaves nothing for ov_clear to release, so the struct is deleted directly.
        delete file;
        return nullptr;
    }
    return OggHandle(file);
}

}  // namespace

std::optional<WavFile> read_ogg_file(const std::filesystem::path& path) {
    const OggHandle file = open_ogg(path);
    if (!file) return std::nullopt;
    const vorbis_info* info = ov_info(file.get(), -1);
    if (!info || info->channels < 1 || info->rate < 1) return std::nullopt;
    WavFile pcm;
    pcm.channels = info->channels;
    pcm.sample_rate = int(info->rate);
    // Only saves reallocations; the total is negative for a stream that cannot be seeked.
    if (const ogg_int64_t frames = ov_pcm_total(file.get(), -1); frames > 0) {
        pcm.samples.reserve(std::size_t(frames) * std::size_t(pcm.channels));
    }
    char chunk[16384];
    for (;;) {
        int section = 0;
        // Asks for little-endian, two-byte, signed samples. The result counts bytes, so 4096 bytes
        // are 2048 samples, or 1024 stereo frames.
        const long got = ov_read(file.get(), chunk, sizeof chunk, 0, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) return std::nullopt;  // a damaged stream is not played half-way
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk);
        pcm.samples.insert(pcm.samples.end(), samples, samples + got / 2);
    }
    return pcm;
}

std::optional<double> ogg_file_seconds(const std::filesystem::path& path) {
    const OggHandle file = open_ogg(path);
    if (!file) return std::nullopt;
    const double seconds = ov_time_total(file.get(), -1);
    if (seconds < 0) return std::nullopt;
    return seconds;
}

}  // namespace engine
