#pragma once

#include <filesystem>
#include <optional>

#include "engine/wav_file.h"

namespace engine {

// Reads a sound by its extension: ".ogg" as Ogg Vorbis, anything else as WAV.
std::optional<WavFile> read_sound_file(const std::filesystem::path& path);

// The same sound's length in seconds, cheaply where the format allows.
std::optional<double> sound_file_seconds(const std::filesystem::path& path);

}  // namespace engine
