#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio_backend.h"

namespace engine {

// Web Audio, through the page's BlindspotAudio (web/audio_bridge.js): Module.audio when the
// page has set one, else one over a context of its own that starts at the first touch,
// click or key.
std::unique_ptr<AudioBackend> make_web_audio_backend(std::filesystem::path audio_dir);

}  // namespace engine
