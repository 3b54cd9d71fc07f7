/*
 * Passes play, stop, pause and pitch on to one backend voice, which is created on entering the
 * tree and destroyed on leaving it. Pause and pitch are also kept in the node, so values set
 * before entry still take hold: the pitch on entry, the pause at the next play. Without a voice,
 * play and stop do nothing.
 */
#include "engine/audio_player.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {

AudioPlayer::AudioPlayer(std::string name, std::string sound) : Node(std::move(name)), sound_(std::move(sound)) {}

float AudioPlayer::effective_pitch(double scale) {
    // NaN would pass both the sign test and the cap, hence the finite check. Infinity gives 0, not
    // 4; a scale of 6 gives 4.
    if (!std::isfinite(scale) || scale <= 0.0) return 0.0f;
    return static_cast<float>(std::min(scale, 4.0));
}

void AudioPlayer::on_enter_tree() {
    AudioBackend& audio = engine()->audio();
    clip_ = audio.load(sound_);
    voice_ = audio.create_voice();
    audio.set_pitch(voice_, effective_pitch(pitch_scale_));
}

void AudioPlayer::on_exit_tree() {
    if (voice_ >= 0) engine()->audio().destroy_voice(voice_);
    voice_ = -1;
}

void AudioPlayer::play(double from_seconds) {
    if (voice_ < 0 || !engine()) return;
    AudioBackend& audio = engine()->audio();
    audio.play(voice_, clip_, std::isfinite(from_seconds) ? std::max(from_seconds, 0.0) : 0.0);
    // Sent with each play, since a pause set before the voice existed reached no backend.
    audio.set_paused(voice_, paused_);
}

void AudioPlayer::stop() {
    if (voice_ >= 0 && engine()) engine()->audio().stop(voice_);
}

void AudioPlayer::set_paused(bool paused) {
    paused_ = paused;
    if (voice_ >= 0 && engine()) engine()->audio().set_paused(voice_, paused);
}

void AudioPlayer::set_pitch_scale(double scale) {
    pitch_scale_ = scale;
    if (voice_ >= 0 && engine()) engine()->audio().set_pitch(voice_, effective_pitch(scale));
}

bool AudioPlayer::is_playing() const { return voice_ >= 0 && engine() && engine()->audio().playing(voice_); }

double AudioPlayer::playback_position() const {
    return voice_ >= 0 && engine() ? engine()->audio().position(voice_) : 0.0;
}

double AudioPlayer::length() const {
    return clip_ >= 0 && engine() ? engine()->audio().clip_length(clip_) : 0.0;
}

}  // namespace engine
