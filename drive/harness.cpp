/*
 * Runs a whole game from code: touches are queued on the engine and frames are then run one at a
 * time to let the game act on them. Pressing, moving and releasing do nothing by themselves until
 * a frame follows, which is why the compound calls put frames between their steps. Every frame
 * passes through one loop, which checks for a stop signal and calls the observer.
 */
#include "drive/harness.h"

#include <cstdlib>
#include <stdexcept>

#include "drive/level_start.h"
#include "drive/stop_signals.h"
#include "drive/targets.h"
#include "drive/temporary_folder.h"

namespace blindspot {

Harness::Harness(std::filesystem::path data_dir, std::unique_ptr<engine::AudioBackend> audio, int data_folder)
    : data_dir_(std::move(data_dir)) {
    if (data_dir_.empty()) {
        data_dir_ = make_temporary_folder("blindspot");
        owns_dir_ = true;
    }
    if (!audio) audio = engine::make_null_audio_backend(BlindspotGame::assets_directory() / "audio");
    game_ = std::make_unique<BlindspotGame>(data_dir_, std::move(audio), data_folder);
}

Harness::~Harness() {
    // The game goes first, so that nothing of it still uses the folder when it is removed; a
    // folder given by the caller is left alone.
    game_.reset();
    if (owns_dir_) {
        std::error_code ec;
        std::filesystem::remove_all(data_dir_, ec);
    }
}

void Harness::frames(int count, double delta) {
    // Compared exactly, and a call for no frames does not count.
    if (count > 0 && delta != frame_delta_) ran_other_deltas_ = true;
    for (int i = 0; i < count; ++i) {
        if (StopSignals::caught()) throw RunStopped();
        game_->run_frame(delta);
        if (frame_observer_) frame_observer_(delta);
    }
}

void Harness::press(engine::Vec2 view, int finger) {
    engine().touch().queue({engine::TouchEvent::Type::press, finger, view});
}

void Harness::move(engine::Vec2 view, int finger) {
    engine().touch().queue({engine::TouchEvent::Type::move, finger, view});
}

void Harness::release(int finger) { engine().touch().queue({engine::TouchEvent::Type::release, finger, {}}); }

engine::Node* Harness::find_target(std::string_view target) { return blindspot::find_target(engine(), target); }

engine::Vec2 Harness::target_centre(std::string_view target) { return blindspot::target_centre(engine(), target); }

void Harness::tap(std::string_view target, int finger) {
    press(target_centre(target), finger);
    // Press and release fall in separate frames, so the game sees the finger down for one whole
    // frame.
    frames(1);
    release(finger);
    frames(1);
}

engine::Node& Harness::node(std::string_view path_below_root) { return engine().root().get(path_below_root); }

void Harness::finish_room_transition() {
    // At 1/60 s the bound is ten seconds; past it the call returns quietly with the swap still on.
    for (int i = 0; i < 600 && g().RoomIsSwap; ++i) frames(1);
}

void Harness::start_level(int level) {
    frames(1);
    finish_room_transition();
    request_level(game(), level);
    finish_room_transition();
}

}  // namespace blindspot
