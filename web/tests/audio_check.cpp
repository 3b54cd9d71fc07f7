// The game's audio player over the Web Audio backend, alone, for the contract test in
// web/tests/browser.test.cjs: the page sets the context (an offline one, whose clock it
// steps) and drives the player through these calls.
#include <emscripten.h>

#include <memory>

#include "engine/audio_player.h"
#include "engine/engine.h"
#include "engine/web/web_audio_backend.h"

namespace {

std::unique_ptr<engine::Engine> audio_engine;
engine::AudioPlayer* player = nullptr;

}  // namespace

extern "C" {

// A player of `sound` from the folder `dir`.
EMSCRIPTEN_KEEPALIVE void check_open(const char* dir, const char* sound) {
    audio_engine = std::make_unique<engine::Engine>(engine::make_web_audio_backend(dir));
    auto root = std::make_unique<engine::Node>("Root");
    player = &root->make<engine::AudioPlayer>("Player", sound);
    audio_engine->set_root(std::move(root));
}

EMSCRIPTEN_KEEPALIVE void check_play(double from) { player->play(from); }
EMSCRIPTEN_KEEPALIVE void check_stop() { player->stop(); }
EMSCRIPTEN_KEEPALIVE void check_set_paused(bool paused) { player->set_paused(paused); }
EMSCRIPTEN_KEEPALIVE void check_set_pitch_scale(double scale) { player->set_pitch_scale(scale); }
EMSCRIPTEN_KEEPALIVE bool check_playing() { return player->is_playing(); }
EMSCRIPTEN_KEEPALIVE double check_position() { return player->playback_position(); }
EMSCRIPTEN_KEEPALIVE double check_length() { return player->length(); }

}

int main() { return 0; }
