#pragma once

namespace blindspot {

// The game room's level build, which the room transition calls at its midpoint.
class LevelInitializer {
public:
    virtual ~LevelInitializer() = default;
    virtual void level_initialize() = 0;
};

}  // namespace blindspot
