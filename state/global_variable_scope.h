#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "state/introduced_lights.h"
#include "state/room_transition.h"
#include "state/save_file.h"

namespace engine {
class Node;
class Storage;
}

namespace blindspot {

using engine::Vec2;

inline constexpr int kLevelCount = 30;
template <class T>
using PerLevel = std::array<T, kLevelCount>;

// The one game-state object: settings, progress, menu state, room transitions and the
// running level. Behaviours read and write its fields directly.
class GlobalVariableScope {
public:
    static constexpr const char* kSettingsFile = "Settings.data";
    static constexpr const char* kProgressFile = "GameData.data";
    static constexpr std::size_t kSettingsSize = 11;
    static constexpr std::size_t kProgressSize = 410;

    // Settings, saved in Settings.data.
    bool GameSplash = false;
    bool GameElement = true;
    double GameSound = 1.0;
    double GameMusic = 1.0;
    bool GameSplashPlayed = false;

    // Progress, saved in GameData.data.
    bool GameNextLevel = false;
    Vec2 GameLSSelection{150.0f, 630.0f};
    std::int64_t GameProgress = 0;
    PerLevel<std::int64_t> GameLevelUnlock = first_run_unlocks();
    PerLevel<double> GameLSTime{};
    PerLevel<std::int64_t> GameLSStar{};
    bool GameStartHintShown = false;
    bool GameEndHintShown = false;
    bool GamePrivacyShown = false;

    // Star-time table, filled at creation and never saved.
    PerLevel<double> GameFullStarTime{};
    PerLevel<double> GameTwoStarTime{};

    // Level selection, lobby and pointer.
    Vec2 CPosition{};
    std::int64_t LobbyStatus = 0;
    std::int64_t LSStatus = 0;
    std::int64_t LSSLevel = 0;
    std::int64_t LSSShowIndex = 0;
    Vec2 TouchPosition{};

    // Room transitions.
    bool RoomIsSwap = false;
    double RoomSwapTime = 0.0;
    engine::Node* RoomSwapSource = nullptr;
    engine::Node* RoomSwapDestination = nullptr;
    bool PlayerRestart = false;
    bool PlayerRestarted = false;
    bool PlayerTemporary = false;

    // Running level and agent.
    double PlayerDashEnergy = 3.0;
    double PlayerStealthEnergy = 12.0;
    bool PlayerMoving = false;
    double PlayerMovingAngle = 0.0;
    bool PlayerDashing = false;
    std::int64_t PlayerStatus = 0;
    bool LevelPaused = false;
    double PlayerConsumedTime = 0.0;
    Vec2 PlayerRoomSize{};
    bool PlayerHaveInfo = false;
    std::int64_t PlayerGameStatus = 0;
    bool PlayerRestartSwitch = false;
    Vec2 PlayerRestartPosition{};
    bool PlayerNeedFreeShadow = false;
    std::int64_t PlayerNeedFreeShadowCount = 0;

    static constexpr std::int64_t LobbyMain = 0;
    static constexpr std::int64_t LobbySetting = 1;
    static constexpr std::int64_t LobbyCopyRight = 2;
    static constexpr std::int64_t LSMain = 0;
    static constexpr std::int64_t LSLevel = 1;
    static constexpr std::int64_t LSDetail = 2;
    static constexpr std::int64_t LSStory = 3;
    static constexpr std::int64_t PlayerStatusNormal = 0;
    static constexpr std::int64_t PlayerStatusEnterStealth = 1;
    static constexpr std::int64_t PlayerStatusStealth = 2;
    static constexpr std::int64_t PlayerStatusExitStealth = 3;
    static constexpr std::int64_t PlayerGameStatusProceeding = 0;
    static constexpr std::int64_t PlayerGameStatusCompleted = 1;
    static constexpr std::int64_t PlayerGameStatusFailed = 2;

    // Creation: loads both files, or writes them with their defaults on the first run,
    // and fills the star-time table.
    explicit GlobalVariableScope(engine::Storage& storage);

    void SaveSettings();
    void LoadSettings();
    void SaveLevel();
    void LoadLevel();
    void touch(Vec2 touchposition) { TouchPosition = touchposition; }
    static void disable_and_hide_node(engine::Node& node);
    static void enable_and_show_node(engine::Node& node);

    using Rooms = RoomTransition::Rooms;
    void bind(const Rooms& rooms, std::function<void()> level_initialize) {
        room_transition_.bind(rooms, std::move(level_initialize));
    }
    const Rooms& rooms() const { return room_transition_.rooms(); }

    // A room transition request, as every requester makes it.
    void request_room_swap(engine::Node* source, engine::Node* destination) {
        room_transition_.request(source, destination);
    }
    // Advances a running room transition; runs first in every frame.
    void update(double delta) { room_transition_.advance(delta); }

    // The array index of a level number, clamped into the array so that no value can
    // index outside it.
    static std::size_t level_index(std::int64_t level_number);
    // The kinds of light brought in to this player, in a file of their own.
    IntroducedLights& introduced_lights() { return introduced_lights_; }
    // Counts saves that failed, for the tests.
    int failed_saves() const { return settings_file_.failed_saves() + progress_file_.failed_saves(); }

private:
    static PerLevel<std::int64_t> first_run_unlocks();

    engine::Storage& storage_;
    IntroducedLights introduced_lights_{storage_};
    SaveFile settings_file_{storage_, kSettingsFile, kSettingsSize};
    SaveFile progress_file_{storage_, kProgressFile, kProgressSize};
    RoomTransition room_transition_{*this};
};

}  // namespace blindspot
