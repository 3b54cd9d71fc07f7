#pragma once

#include <string>

#include "engine/node.h"

namespace engine {

// Plays one sound. "Playing" means started and neither stopped nor run out; the pause
// flag holds the position without ending the play.
//
// The pitch scale multiplies the playback rate. A scale of 0, or one that is not a
// positive finite number, freezes the player silently: it keeps its position and its
// playing state, and carries on once the scale is positive again. Scales above 4 play at 4.
class AudioPlayer : public Node {
public:
    AudioPlayer(std::string name, std::string sound);

    const std::string& sound() const { return sound_; }
    void play(double from_seconds = 0.0);
    void stop();
    void set_paused(bool paused);
    bool paused() const { return paused_; }
    void set_pitch_scale(double scale);
    double pitch_scale() const { return pitch_scale_; }
    bool is_playing() const;
    double playback_position() const;
    double length() const;
    // The rate handed to the backend for a requested scale.
    static float effective_pitch(double scale);

protected:
    void on_enter_tree() override;
    void on_exit_tree() override;

private:
    std::string sound_;
    int voice_ = -1;
    int clip_ = -1;
    bool paused_ = false;
    double pitch_scale_ = 1.0;
};

}  // namespace engine
