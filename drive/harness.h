#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "composition/blindspot_game.h"
#include "engine/audio_backend.h"
#include "engine/geometry.h"

namespace blindspot {

// Drives the real game headless, like a player: fixed frames, touches by view
// coordinates (0..1200 x 0..540) or by target. Used by tests, scripts and the bot.
class Harness {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // Runs in `data_dir`; with an empty path, in a fresh temporary directory that is
    // removed again with the harness. Without an audio backend of its own, its sounds
    // play on no device. `data_folder` is as BlindspotGame's.
    explicit Harness(std::filesystem::path data_dir = {}, std::unique_ptr<engine::AudioBackend> audio = nullptr,
                     int data_folder = -1);
    ~Harness();

    BlindspotGame& game() { return *game_; }
    GlobalVariableScope& g() { return game_->state(); }
    engine::Engine& engine() { return game_->engine(); }
    const std::filesystem::path& data_dir() const { return data_dir_; }

    // Frames of the harness's own delta (1/60 s unless set), or of a given one. Once a stop
    // signal has come (StopSignals), throws RunStopped instead of running the next frame.
    void frames(int count) { frames(count, frame_delta_); }
    void frames(int count, double delta);
    void set_frame_delta(double delta) { frame_delta_ = delta; }
    // Runs after every frame, with its delta: where a window that shows the run draws,
    // paces and hears its events, so that whoever drives the harness needs no window.
    void set_frame_observer(std::function<void(double)> observer) { frame_observer_ = std::move(observer); }
    double frame_delta() const { return frame_delta_; }
    // Whether any frame ran with another delta than the harness's own: a script of the
    // run's touches, replayed at one fixed delta, would then part from the run.
    bool ran_other_deltas() const { return ran_other_deltas_; }
    void press(engine::Vec2 view, int finger = 0);
    void move(engine::Vec2 view, int finger = 0);
    void release(int finger = 0);
    // An object path below Root_Node, or a behaviour name (the first such object in tree
    // order that is a touch button).
    engine::Node* find_target(std::string_view target);
    // The centre of a target's touch area in view coordinates; throws std::runtime_error
    // naming the target when it is missing, not a touch button, or outside the view.
    engine::Vec2 target_centre(std::string_view target);
    // Press the target's centre, run a frame, release, run a frame.
    void tap(std::string_view target, int finger = 0);
    engine::Node& node(std::string_view path_below_root);

    // Runs frames until the room transition under way, if any, has ended: at most 600, far
    // more than the half second one takes.
    void finish_room_transition();
    // Runs an idle frame, then requests a transition from the shown room into level n
    // (see request_level) and runs it to its end. On a fresh harness this is the start
    // of `--level n`, frame for frame.
    void start_level(int level);

private:
    std::filesystem::path data_dir_;
    bool owns_dir_ = false;
    double frame_delta_ = kFrame;
    bool ran_other_deltas_ = false;
    std::function<void(double)> frame_observer_;
    std::unique_ptr<BlindspotGame> game_;
};

}  // namespace blindspot
