/*
 * Reads a whole WAV file into memory and walks its RIFF chunks. A data chunk counts only after a
 * format chunk has given 16 bits per sample, and the first that does ends the walk; other chunks
 * are stepped over. A chunk that claims more bytes than are left stops the walk with no result.
 */
#include "engine/wav_file.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

std::uint32_t u32_at(const std::vector<char>& b, std::size_t at) {
    // Through uint8_t first, as a plain char may be signed and a byte such as 0xFF would spread
    // ones over the higher bits.
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::uint16_t u16_at(const std::vector<char>& b, std::size_t at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

}  // namespace

std::optional<WavFile> read_wav_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    WavFile wav;
    int bits = 0;
    bool have_format = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = u32_at(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compared by subtraction, which cannot wrap since the loop's test keeps body within the
        // file.
        if (size > bytes.size() - body) break;
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (u16_at(bytes, body) != 1) return std::nullopt;  // PCM only
            wav.channels = u16_at(bytes, body + 2);
            wav.sample_rate = int(u32_at(bytes, body + 4));
            bits = u16_at(bytes, body + 14);
            have_format = true;
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && have_format && bits == 16) {
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i) {
                wav.samples[i] = std::int16_t(u16_at(bytes, body + 2 * i));
            }
            if (wav.channels < 1 || wav.sample_rate < 1) return std::nullopt;
            return wav;
        }
        // An odd-sized chunk is followed by a padding byte: a body at 20 of size 5 puts the next
        // chunk at 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace engine
