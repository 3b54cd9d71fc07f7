#include "game/game_room.h"

#include <cmath>

#include "engine/physics_bodies.h"
#include "game/level_catalogue.h"
#include "game/light_introduction.h"

namespace blindspot {

void game_room::set_up() {
    engine::Node& room = node();
    GameInterface = &room.get("GameInterface");
    GameInterface->set_visible(true);
    PlayerNode = &room.get<engine::RigidBody>("Player");
    PauseInterface = &GameInterface->get("PauseInterface");
    MapInterface = &GameInterface->get("MapInterface");
    HintInterface = &GameInterface->get("HintInterface");
    LevelAccomplishInterface = &room.get("LevelAccomplishInterface");
    LevelFailedInterface = &room.get("LevelFailedInterface");
    MissionPointer = &room.get("MissionPointer");
    // The camera is a sibling of the room under Root_Node.
    view_game = &room.parent()->get("view_game");
    make_level_container();
    MissionPointer->set_draw_layer(3);
    MissionPointer->set_visible(false);
}

void game_room::make_level_container() {
    unattached_level_ = std::make_unique<engine::Node>("LevelNode");
    LevelNode = unattached_level_.get();
}

void game_room::level_initialize() {
    level_initialize_with(DesignedLevel ? DesignedLevel : level_description(g.LSSLevel));
}

void game_room::level_initialize_with(const LevelDescription* description) {
    // The previous level goes at once, with everything it holds. Its sensors report the
    // agent leaving within the free, while their records are still in DetectLightArray.
    if (!unattached_level_) LevelNode->free();
    make_level_container();
    if (g.PlayerNeedFreeShadowCount > 0) g.PlayerNeedFreeShadow = true;
    g.PlayerConsumedTime = 0.0;
    g.PlayerRestartSwitch = true;
    description_ = description;
    level_init();
    // Only the catalogue's levels bring in their lights.
    if (const int kind = light_brought_in_by(static_cast<int>(g.LSSLevel));
        description && description == level_description(g.LSSLevel) && kind >= 0 &&
        !g.introduced_lights().seen(kind)) {
        level_introduce_light(kind);
    }
    g.PlayerRestartPosition = PlayerSpawnPosition;
    g.LevelPaused = false;
    g.PlayerRestart = false;
    g.PlayerGameStatus = GlobalVariableScope::PlayerGameStatusProceeding;
    g.PlayerHaveInfo = false;
    g.PlayerDashEnergy = 3.0;
    g.PlayerStealthEnergy = 12.0;
    // A level without a description stays halted until the room has left for the map.
    if (!LevelBuilt) g.LevelPaused = true;
    disable_and_hide_node(*PauseInterface);
    disable_and_hide_node(*MapInterface);
    disable_and_hide_node(*HintInterface);
    disable_and_hide_node(*LevelAccomplishInterface);
    disable_and_hide_node(*LevelFailedInterface);
    place_with_view(level_clamp(PlayerNode->position()));
}

void game_room::update(double delta) {
    if (g.RoomIsSwap) {
        MissionPointer->set_visible(false);
        return;
    }
    MissionPointer->set_visible(true);

    if (!LevelBuilt) {
        // No description for this level number: nothing was built, so go back to the level
        // map rather than leave the player in an empty room.
        MissionPointer->set_visible(false);
        g.GameLSSelection = g.CPosition;
        g.request_room_swap(g.rooms().Game_room, g.rooms().LevelSelection_room);
        return;
    }

    if (g.PlayerGameStatus != GlobalVariableScope::PlayerGameStatusProceeding) {
        record_outcome();
        return;
    }

    if (!g.LevelPaused) {
        g.PlayerConsumedTime += delta;
        for (DetectLight& light : DetectLightArray) {
            animate_detect_light(light, g.PlayerConsumedTime, delta, g.PlayerStatus);
        }
    }
    CatchingLight = -1;
    for (std::size_t i = 0; i < DetectLightArray.size(); ++i) {
        if (detect_light_catches(DetectLightArray[i], g.PlayerStatus)) {
            g.PlayerGameStatus = GlobalVariableScope::PlayerGameStatusFailed;
            if (CatchingLight < 0) CatchingLight = static_cast<int>(i);
        }
    }

    const Vec2 centre = level_clamp(PlayerNode->position());
    level_view_for_navigate(centre, kView, kPointerDistance,
                            g.PlayerHaveInfo ? PlayerGoalPosition : PlayerInfoPosition);
    place_with_view(centre);
}

void game_room::record_outcome() {
    if (g.LevelPaused) return;
    const std::size_t level = GlobalVariableScope::level_index(g.LSSLevel);
    if (g.PlayerGameStatus == GlobalVariableScope::PlayerGameStatusCompleted) {
        // The panel's progress rule reads this entry as soon as it is shown.
        g.GameLevelUnlock[level] = 2;
        enable_and_show_node(*LevelAccomplishInterface);
        // The record keeps the longest completion; a damaged record (not a finite number)
        // never compares and would never be replaced.
        const double recorded = g.GameLSTime[level];
        if (!std::isfinite(recorded) || recorded < g.PlayerConsumedTime) g.GameLSTime[level] = g.PlayerConsumedTime;
        const double time = g.PlayerConsumedTime;
        g.GameLSStar[level] = time <= g.GameFullStarTime[level] ? 3 : time <= g.GameTwoStarTime[level] ? 2 : 1;
        if (g.LSSLevel < kLevelCount && g.GameLevelUnlock[level + 1] == 0) g.GameLevelUnlock[level + 1] = 1;
        g.SaveLevel();
        g.LevelPaused = true;
    } else if (g.PlayerGameStatus == GlobalVariableScope::PlayerGameStatusFailed) {
        enable_and_show_node(*LevelFailedInterface);
        g.LevelPaused = true;
    }
}

Vec2 game_room::level_clamp(Vec2 position) const {
    const Vec2 far{g.PlayerRoomSize.x - kView.x / 2.0f, g.PlayerRoomSize.y - kView.y / 2.0f};
    // Each axis by itself, the lower bound first.
    const auto clamp = [](float v, float high) { return v < 0.0f ? 0.0f : v > high ? high : v; };
    return {clamp(position.x, far.x), clamp(position.y, far.y)};
}

void game_room::place_with_view(Vec2 centre) {
    GameInterface->set_position(centre);
    LevelAccomplishInterface->set_position(centre);
    LevelFailedInterface->set_position(centre);
    view_game->set_position(centre);
}

engine::Node& game_room::add_to_level(std::unique_ptr<engine::Node> object) {
    return LevelNode->add(std::move(object));
}

}  // namespace blindspot
