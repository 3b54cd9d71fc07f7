#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// 16-bit PCM WAV, the format of the game's sounds.
struct WavFile {
    int sample_rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved

    double seconds() const {
        return sample_rate > 0 && channels > 0 ? double(samples.size()) / channels / sample_rate : 0.0;
    }
};

// Nothing for a file that is missing or not 16-bit PCM.
std::optional<WavFile> read_wav_file(const std::filesystem::path& path);

}  // namespace engine
