#include "state/global_variable_scope.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "engine/node.h"
#include "engine/physics_bodies.h"
#include "engine/storage.h"

namespace blindspot {
namespace {

// Three-star and two-star limits in seconds, level 1 first.
constexpr double kStarTimes[kLevelCount][2] = {
    {30, 40},   {60, 70},   {90, 100},  {110, 120}, {60, 70},   {60, 65},   {70, 80},   {100, 110},
    {110, 120}, {120, 130}, {110, 120}, {60, 70},   {60, 70},   {65, 70},   {50, 55},   {80, 85},
    {80, 85},   {100, 105}, {60, 65},   {45, 50},   {40, 45},   {100, 105}, {65, 70},   {70, 75},
    {70, 75},   {135, 140}, {115, 120}, {90, 95},   {115, 120}, {165, 170},
};

}  // namespace

PerLevel<std::int64_t> GlobalVariableScope::first_run_unlocks() {
    PerLevel<std::int64_t> unlocks{};
    unlocks[0] = 1;
    return unlocks;
}

GlobalVariableScope::GlobalVariableScope(engine::Storage& storage) : storage_(storage) {
    if (storage_.exists(kSettingsFile)) {
        LoadSettings();
    } else {
        SaveSettings();
    }
    if (storage_.exists(kProgressFile)) {
        LoadLevel();
    } else {
        SaveLevel();
    }
    for (int i = 0; i < kLevelCount; ++i) {
        GameFullStarTime[i] = kStarTimes[i][0];
        GameTwoStarTime[i] = kStarTimes[i][1];
    }
}

std::optional<std::vector<std::uint8_t>> GlobalVariableScope::load(SaveFile& file) {
    engine::FileRead read = storage_.load(file.name);
    const std::string path = (storage_.directory() / file.name).string();
    switch (read.status) {
        case engine::FileRead::Status::ok:
            if (read.bytes.size() >= file.size) return std::move(read.bytes);
            if (!storage_.keep_bad_copy(file.name)) {
                file.kept = true;
                std::cerr << "blindspot: " << path << " is shorter than " << file.size
                          << " bytes and cannot be copied aside; it is left as it is and not saved over in this run\n";
                return std::nullopt;
            }
            std::cerr << "blindspot: " << path << " is shorter than " << file.size << " bytes; kept it as "
                      << engine::Storage::bad_copy_name(file.name, 0) << "\n";
            save(file, file.name == kSettingsFile ? settings_bytes() : progress_bytes());
            return std::nullopt;
        case engine::FileRead::Status::missing:
            // Gone since the start: what is in memory is all there is.
            return std::nullopt;
        case engine::FileRead::Status::not_a_file:
        case engine::FileRead::Status::unreadable:
            if (!file.kept) {
                std::cerr << "blindspot: " << path << " " << (read.error.empty() ? "cannot be read" : read.error)
                          << "; playing on without it, and it is not saved over in this run\n";
            }
            file.kept = true;
            return std::nullopt;
    }
    return std::nullopt;
}

void GlobalVariableScope::save(SaveFile& file, const std::vector<std::uint8_t>& bytes) {
    if (file.kept) return;
    const std::string path = (storage_.directory() / file.name).string();
    std::string error;
    if (storage_.write(file.name, bytes, error)) {
        if (!file.failure.empty()) std::cerr << "blindspot: saved " << path << " again\n";
        file.failure.clear();
        return;
    }
    ++failed_saves_;
    // A held slider saves every frame: say it once, and again only when the fault changes.
    if (error != file.failure) {
        std::cerr << "blindspot: could not save " << path << ": " << error << "; the previous file is left as it was\n";
    }
    file.failure = error.empty() ? "failed" : error;
}

std::vector<std::uint8_t> GlobalVariableScope::settings_bytes() const {
    engine::ByteWriter out;
    out.u8(GameSplash ? 1 : 0);
    out.u8(GameElement ? 1 : 0);
    out.f32(float(GameSound));
    out.f32(float(GameMusic));
    out.u8(GameSplashPlayed ? 1 : 0);
    return out.bytes();
}

void GlobalVariableScope::SaveSettings() { save(settings_file_, settings_bytes()); }

void GlobalVariableScope::LoadSettings() {
    const auto bytes = load(settings_file_);
    if (!bytes) return;
    engine::ByteReader in(*bytes);
    GameSplash = in.u8() != 0;
    GameElement = in.u8() != 0;
    GameSound = in.f32();
    GameMusic = in.f32();
    GameSplashPlayed = in.u8() != 0;
}

std::vector<std::uint8_t> GlobalVariableScope::progress_bytes() const {
    engine::ByteWriter out;
    out.u8(GameNextLevel ? 1 : 0);
    out.f32(GameLSSelection.x);
    out.f32(GameLSSelection.y);
    out.i64(GameProgress);
    for (int i = 0; i < kLevelCount; ++i) {
        out.u8(std::uint8_t(GameLevelUnlock[i]));
        out.f32(float(GameLSTime[i]));
        out.i64(GameLSStar[i]);
    }
    out.u8(GameStartHintShown ? 1 : 0);
    out.u8(GameEndHintShown ? 1 : 0);
    out.u8(GamePrivacyShown ? 1 : 0);
    return out.bytes();
}

void GlobalVariableScope::SaveLevel() { save(progress_file_, progress_bytes()); }

void GlobalVariableScope::LoadLevel() {
    const auto bytes = load(progress_file_);
    if (!bytes) return;
    engine::ByteReader in(*bytes);
    GameNextLevel = in.u8() != 0;
    GameLSSelection.x = in.f32();
    GameLSSelection.y = in.f32();
    GameProgress = in.i64();
    for (int i = 0; i < kLevelCount; ++i) {
        GameLevelUnlock[i] = in.u8();
        GameLSTime[i] = in.f32();
        GameLSStar[i] = in.i64();
    }
    GameStartHintShown = in.u8() != 0;
    GameEndHintShown = in.u8() != 0;
    GamePrivacyShown = in.u8() != 0;
}

void GlobalVariableScope::disable_and_hide_node(engine::Node& node) {
    node.set_suspended(true);
    node.set_visible(false);
}

void GlobalVariableScope::enable_and_show_node(engine::Node& node) {
    node.set_suspended(false);
    node.set_visible(true);
}

void GlobalVariableScope::bind(const Rooms& rooms, std::function<void()> level_initialize) {
    rooms_ = rooms;
    level_initialize_ = std::move(level_initialize);
}

void GlobalVariableScope::request_room_swap(engine::Node* source, engine::Node* destination) {
    // One transition at a time: a request while one runs (a touch on the level map behind
    // the closed doors, the splash asking again) is ignored.
    if (RoomIsSwap) return;
    RoomSwapSource = source;
    RoomSwapDestination = destination;
    RoomIsSwap = true;
}

void GlobalVariableScope::update(double delta) {
    if (!RoomIsSwap) {
        PlayerTemporary = true;
        return;
    }
    RoomSwapTime += std::min(delta, kMaxSwapStep);
    // Sixtieths of a second do not add up exactly: 30 frames must reach 0.5.
    const double t = RoomSwapTime + 1e-9;
    engine::Node* source = RoomSwapSource;
    engine::Node* destination = RoomSwapDestination;
    const auto end_transition = [this] {
        RoomIsSwap = false;
        PlayerRestart = false;
        PlayerRestarted = false;
        RoomSwapTime = 0.0;
    };
    const auto build_level = [this] {
        PlayerRestart = true;
        PlayerRestarted = true;
        if (level_initialize_) level_initialize_();
    };

    if (source == destination) {
        if (t >= 0.5) {
            end_transition();
        } else if (t >= 0.25 && !PlayerRestart && !PlayerRestarted) {
            build_level();
        } else if (t < 0.25) {
            PlayerRestart = false;
            PlayerRestarted = false;
        }
        return;
    }

    const bool into_game = destination == rooms_.Game_room;
    if (t >= 0.5) {
        if (!into_game && destination) destination->set_suspended(false);
        end_transition();
    } else if (t >= 0.4 && PlayerTemporary && into_game) {
        destination->set_suspended(false);
        if (auto* player = dynamic_cast<engine::RigidBody*>(rooms_.Player)) player->apply_impulse({1e-7f, 1e-7f});
        PlayerTemporary = false;
    } else if (t >= 0.3 && destination == rooms_.LevelSelection_room) {
        destination->set_suspended(true);
    } else if (t >= 0.25) {
        if (destination) destination->set_visible(true);
        if (source) source->set_visible(false);
        if (into_game && !PlayerRestart && !PlayerRestarted) {
            build_level();
        } else if (destination == rooms_.LevelSelection_room) {
            destination->set_suspended(false);
        }
    } else {
        PlayerRestart = false;
        PlayerRestarted = false;
        if (source) source->set_suspended(true);
    }
}

std::size_t GlobalVariableScope::level_index(std::int64_t level_number) {
    if (level_number < 1) return 0;
    if (level_number > kLevelCount) return kLevelCount - 1;
    return std::size_t(level_number - 1);
}

std::string clock_text(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
    const double minutes = std::floor(seconds / 60.0);
    const double rest = std::floor(seconds - 60.0 * minutes);
    char text[48];
    std::snprintf(text, sizeof text, "%02.0f:%02.0f", minutes, rest);
    return text;
}

}  // namespace blindspot
