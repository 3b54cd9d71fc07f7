/*
 * Both calls choose the decoder by one exact, case-sensitive test, so a name ending in .OGG goes
 * to the WAV reader, which must load a sound to give its length.
 */
#include "engine/sound_file.h"

#include "engine/ogg_file.h"

namespace engine {
namespace {

bool is_ogg(const std::filesystem::path& path) { return path.extension() == ".ogg"; }

}  // namespace

std::optional<WavFile> read_sound_file(const std::filesystem::path& path) {
    return is_ogg(path) ? read_ogg_file(path) : read_wav_file(path);
}

std::optional<double> sound_file_seconds(const std::filesystem::path& path) {
    if (is_ogg(path)) return ogg_file_seconds(path);
    const auto wav = read_wav_file(path);
    if (!wav) return std::nullopt;
    return wav->seconds();
}

}  // namespace engine
