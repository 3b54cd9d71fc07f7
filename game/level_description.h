#pragma once

#include <array>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace blindspot {

using engine::Vec2;

// A level as the fixed series of builder calls that the game room replays at each build.
// Every position is in level coordinates (origin at the maze's outer top-left corner);
// headings are in degrees.

struct CellWalls {
    bool Top = false;
    bool Buttom = false;
    bool Left = false;
    bool Right = false;
    bool operator==(const CellWalls&) const = default;
};

struct DoorPlacement {
    Vec2 Position{};
    double RotationDegrees = 0.0;  // handed to add_door as degrees × π / 180
    bool operator==(const DoorPlacement&) const = default;
};

struct HintPlacement {
    Vec2 Position{};
    int HintContentIndex = 1;
    bool operator==(const HintPlacement&) const = default;
};

struct StaticLightDescription {
    int index = 0;
    Vec2 Position{};
    bool operator==(const StaticLightDescription&) const = default;
};

struct MovingLightDescription {
    int index = 0;
    Vec2 StartPosition{};
    std::vector<Vec2> ProcessPosition;
    std::vector<double> MovingTime;
    std::vector<double> SuspendTime;
    bool operator==(const MovingLightDescription&) const = default;
};

struct InteractionLightDescription {
    int index = 0;
    Vec2 Position{};
    double AlertTimeStart = 0.0;
    double AlertTimeEnd = 0.0;
    double EndTime = 0.0;
    double TotalEndTime = 0.0;
    bool operator==(const InteractionLightDescription&) const = default;
};

struct RotatingLightDescription {
    Vec2 Position{};
    double Rotation = 0.0;
    double Duration = 0.0;
    bool isClockWise = false;
    bool operator==(const RotatingLightDescription&) const = default;
};

struct CustomRotatingLightDescription {
    Vec2 Position{};
    double InitDirection = 0.0;
    std::vector<double> Direction;
    std::vector<double> RotatingTime;
    std::vector<double> SuspendTime;
    bool operator==(const CustomRotatingLightDescription&) const = default;
};

using LightDescription = std::variant<StaticLightDescription, MovingLightDescription, InteractionLightDescription,
                                      RotatingLightDescription, CustomRotatingLightDescription>;

struct LevelDescription {
    int Level = 0;  // its own number: the hint spots are made until it is first accomplished
    // Selection 1: the spawn.
    Vec2 SpawnPosition{};
    double SpawnRotation = 0.0;
    // Selection 2: the grid, one entry per cell in row-major order.
    int LevelBlockWidth = 0;
    int LevelBlockHeight = 0;
    std::vector<CellWalls> Cells;
    // Selection 3: doors, info point, exit, hint spots.
    std::array<DoorPlacement, 2> Doors{};
    Vec2 InfoPosition{};
    Vec2 GoalPosition{};
    std::vector<HintPlacement> Hints;
    // Selection 4: the lights, in the order of DetectLightArray.
    std::vector<LightDescription> Lights;
    bool operator==(const LevelDescription&) const = default;
};

}  // namespace blindspot
