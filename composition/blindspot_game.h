#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio_backend.h"
#include "engine/engine.h"
#include "engine/storage.h"
#include "state/global_variable_scope.h"

namespace blindspot {

// The whole game: the game state is created first (it loads the save files), then the
// object tree enters the engine and every set-up runs.
class BlindspotGame {
public:
    // `data_folder`, when not -1, is `data_dir` open (the lock's descriptor): the saves go
    // to that very folder, whatever is put at its name later.
    BlindspotGame(std::filesystem::path data_dir, std::unique_ptr<engine::AudioBackend> audio, int data_folder = -1);

    engine::Engine& engine() { return engine_; }
    GlobalVariableScope& state() { return state_; }
    void run_frame(double delta) { engine_.run_frame(delta); }

    // Folder of images, sounds and fonts: $BLINDSPOT_ASSETS, else the source tree's.
    static std::filesystem::path assets_directory();

private:
    engine::Storage storage_;
    engine::Engine engine_;
    GlobalVariableScope state_;
};

}  // namespace blindspot
