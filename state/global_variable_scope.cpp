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

// A file that cannot be read whole is kept aside before the defaults replace it.
void report_unreadable(engine::Storage& storage, const char* file, const char* why) {
    const bool kept = storage.keep_copy(file, ".bad");
    std::cerr << "blindspot: " << (storage.directory() / file).string() << " " << why << "; "
              << (kept ? "kept it as " + std::string(file) + ".bad and " : std::string()) << "using the defaults\n";
}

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

void GlobalVariableScope::save(const char* file, const std::vector<std::uint8_t>& bytes) {
    std::string error;
    if (storage_.write(file, bytes, error)) return;
    ++failed_saves_;
    std::cerr << "blindspot: could not save " << (storage_.directory() / file).string() << ": " << error
              << "; the previous file is left as it was\n";
}

void GlobalVariableScope::SaveSettings() {
    engine::ByteWriter out;
    out.u8(GameSplash ? 1 : 0);
    out.u8(GameElement ? 1 : 0);
    out.f32(float(GameSound));
    out.f32(float(GameMusic));
    out.u8(GameSplashPlayed ? 1 : 0);
    save(kSettingsFile, out.bytes());
}

void GlobalVariableScope::LoadSettings() {
    const auto bytes = storage_.read(kSettingsFile);
    if (!bytes || bytes->size() < kSettingsSize) {
        report_unreadable(storage_, kSettingsFile, bytes ? "is shorter than 11 bytes" : "cannot be read");
        reset_settings();
        SaveSettings();
        return;
    }
    engine::ByteReader in(*bytes);
    GameSplash = in.u8() != 0;
    GameElement = in.u8() != 0;
    GameSound = in.f32();
    GameMusic = in.f32();
    GameSplashPlayed = in.u8() != 0;
}

void GlobalVariableScope::SaveLevel() {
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
    save(kProgressFile, out.bytes());
}

void GlobalVariableScope::LoadLevel() {
    const auto bytes = storage_.read(kProgressFile);
    if (!bytes || bytes->size() < kProgressSize) {
        report_unreadable(storage_, kProgressFile, bytes ? "is shorter than 410 bytes" : "cannot be read");
        reset_progress();
        SaveLevel();
        return;
    }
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

void GlobalVariableScope::reset_settings() {
    GameSplash = false;
    GameElement = true;
    GameSound = 1.0;
    GameMusic = 1.0;
    GameSplashPlayed = false;
}

void GlobalVariableScope::reset_progress() {
    GameNextLevel = false;
    GameLSSelection = {150.0f, 630.0f};
    GameProgress = 0;
    GameLevelUnlock = first_run_unlocks();
    GameLSTime = {};
    GameLSStar = {};
    GameStartHintShown = false;
    GameEndHintShown = false;
    GamePrivacyShown = false;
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
