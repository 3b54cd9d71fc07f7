#pragma once

#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "game/detect_light.h"
#include "game/level_description.h"
#include "state/game_behaviour.h"
#include "state/level_initializer.h"

namespace engine {
class RigidBody;
}

namespace blindspot {

// Game_room: builds a level from its description at each level build and runs it: the
// clock, the lights, the detection sweep, the outcome with its records and save, and the
// camera, interface and mission pointer kept with the agent inside the maze.
class game_room : public GameBehaviour, public LevelInitializer {
public:
    static constexpr std::string_view kName = "game_room";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;

    void set_up() override;
    void update(double delta) override;

    // The level build of LSSLevel, called by the room transition at its midpoint.
    void level_initialize() override;
    // The same build for a given description; null builds no level (see level_init).
    void level_initialize_with(const LevelDescription* description);

    // Builders. Positions are level coordinates; each adds (−600, −270).
    void add_wall(Vec2 Position);
    void add_door(Vec2 Position, double Rotation);  // radians
    void add_block(bool Top, bool Buttom, bool Left, bool Right);
    void set_player_spawn(Vec2 Position, double Rotation);  // degrees
    void level_generate();
    void level_init();

    void add_static_redlight(int index, Vec2 Position);
    void add_moving_redlight(int index, Vec2 StartPosition, const std::vector<Vec2>& ProcessPosition,
                             const std::vector<double>& MovingTime, const std::vector<double>& SuspendTime);
    void add_interaction_redlight(int index, Vec2 Position, double AlertTimeStart, double AlertTimeEnd, double EndTime,
                                  double TotalEndTime);
    void add_rotating_redlight(Vec2 Position, double Rotation, double Duration, bool isClockWise);
    void add_custom_rotating_redlight(Vec2 Position, double InitDirection, const std::vector<double>& Direction,
                                      const std::vector<double>& RotatingTime, const std::vector<double>& SuspendTime);

    void level_set_location(Vec2 Position);
    void level_set_goal(Vec2 Position);
    void level_set_hint(Vec2 Position, int HintContentIndex);
    // The page that brings in a kind of light, at this build, for a player who has not
    // seen it yet.
    void level_introduce_light(int kind);
    // The hint pages, which this level may open: read with the level.
    void want_hint_pages();

    // Places MissionPointer: above a target in view, else at the view's edge towards it.
    void level_view_for_navigate(Vec2 ViewPosition, Vec2 View, float ViewLength, Vec2 ToPosition);
    // The camera's centre for an agent at `position`: inside the maze's outer bounds.
    Vec2 level_clamp(Vec2 position) const;

    static constexpr Vec2 kLevelOrigin{-600.0f, -270.0f};
    static constexpr Vec2 kView{1200.0f, 540.0f};
    static constexpr float kPointerDistance = 150.0f;

    engine::RigidBody* PlayerNode = nullptr;
    // The level container; before the first build a fresh one that is not in the tree.
    engine::Node* LevelNode = nullptr;
    Vec2 PlayerSpawnPosition{};
    double PlayerSpawnRotation = 0.0;
    Vec2 PlayerInfoPosition{};
    Vec2 PlayerGoalPosition{};
    std::vector<DetectLight> DetectLightArray;
    // The index of the first light whose catch condition held in the sweep that failed the
    // level, or -1. Kept, because the stealth state can change later in that very frame
    // (an entry completing), after which the condition no longer holds.
    int CatchingLight = -1;

    std::vector<bool> LevelHaveTop;
    std::vector<bool> LevelHaveButtom;
    std::vector<bool> LevelHaveLeft;
    std::vector<bool> LevelHaveRight;
    int LevelBlockWidth = 0;
    int LevelBlockHeight = 0;
    // False after a build that found no description; the room then returns to the map.
    bool LevelBuilt = false;
    // For designing levels: while set, every level build plays this description instead
    // of the catalogue's level LSSLevel. The game itself never sets it.
    const LevelDescription* DesignedLevel = nullptr;

    engine::Node* GameInterface = nullptr;
    engine::Node* PauseInterface = nullptr;
    engine::Node* MapInterface = nullptr;
    engine::Node* HintInterface = nullptr;
    engine::Node* LevelAccomplishInterface = nullptr;
    engine::Node* LevelFailedInterface = nullptr;
    engine::Node* MissionPointer = nullptr;
    engine::Node* view_game = nullptr;

private:
    void make_level_container();
    void record_outcome();
    void place_with_view(Vec2 centre);
    engine::Node& add_to_level(std::unique_ptr<engine::Node> object);

    std::unique_ptr<engine::Node> unattached_level_;
    const LevelDescription* description_ = nullptr;
};

}  // namespace blindspot
