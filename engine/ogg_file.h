#pragma once

#include <filesystem>
#include <optional>

#include "engine/wav_file.h"

namespace engine {

// Ogg Vorbis, the format the game's sounds ship in, decoded to 16-bit PCM.
// Nothing for a file that is missing or not Ogg Vorbis.
std::optional<WavFile> read_ogg_file(const std::filesystem::path& path);

// The length in seconds from the stream's headers, without decoding it.
std::optional<double> ogg_file_seconds(const std::filesystem::path& path);

}  // namespace engine
