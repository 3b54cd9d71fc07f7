/*
 * Decodes an Ogg Vorbis file in pieces through vorbisfile, which keeps the place in the stream
 * between calls: seek moves it and each read goes on from there.
 */
#include "engine/ogg_stream.h"

#include <vorbis/vorbisfile.h>

#include <cmath>

namespace engine {

void OggStream::Closer::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

std::optional<OggStream> OggStream::open(const std::filesystem::path& path) {
    OggStream stream;
    auto* file = new OggVorbis_File{};
    if (ov_fopen(path.c_str(), file) != 0) {
        delete file;
        return std::nullopt;
    }
    // Owned from here on, so the early return below closes the file too.
    stream.file_.reset(file);
    const vorbis_info* info = ov_info(file, -1);
    if (!info || info->channels < 1 || info->rate < 1) return std::nullopt;
    stream.channels_ = info->channels;
    stream.sample_rate_ = int(info->rate);
    return stream;
}

bool OggStream::seek(double seconds) {
    const auto frame = static_cast<ogg_int64_t>(std::llround(seconds * sample_rate_));
    // The frame just past the last is refused as well, so an empty file cannot even seek to 0.
    if (frame < 0 || frame >= ov_pcm_total(file_.get(), -1)) return false;
    return ov_pcm_seek(file_.get(), frame) == 0;
}

long OggStream::read(std::int16_t* out, long max_frames) {
    char* into = reinterpret_cast<char*>(out);
    const long frame_bytes = 2L * channels_;
    long left = max_frames * frame_bytes;
    while (left > 0) {
        int section = 0;
        // ov_read may give less than asked for, so the loop goes on until the buffer is full or
        // the stream ends.
        const long got = ov_read(file_.get(), into, int(left), 0, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) return -1;
        into += got;
        left -= got;
    }
    // If 4096 stereo frames are wanted and 4096 of the 16384 bytes are left over, 3072 frames were
    // read.
    return max_frames - left / frame_bytes;
}

}  // namespace engine
