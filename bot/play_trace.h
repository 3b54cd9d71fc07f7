#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace blindspot {
class game_room;
class GlobalVariableScope;
}  // namespace blindspot

namespace blindspot::bot {

using engine::Vec2;

// What a designer wants to know of one play of a level, gathered frame by frame from the
// game as it runs.
struct PlayFigures {
    std::vector<Vec2> path;               // the agent each frame, in level coordinates
    std::vector<std::uint8_t> in_play;    // per room light: came within kInPlayDistance of the agent
    double stealth_seconds = 0.0;         // time out of the normal state
    int lit_stretches = 0;                // times the agent stepped into an interaction light
    int waits = 0;                        // stands of kWaitSeconds or more away from the objectives
};

class PlayTrace {
public:
    // A light is in play once some part of its detecting shape came this near the agent's body.
    static constexpr float kInPlayDistance = 60.0f;
    static constexpr double kWaitSeconds = 0.3;

    explicit PlayTrace(const game_room& room);

    // Looks at the frame just run, of length `delta`.
    void after_frame(const GlobalVariableScope& g, double delta);
    const PlayFigures& figures() const { return figures_; }

private:
    const game_room& room_;
    PlayFigures figures_;
    bool was_lit_ = false;
    double standing_ = 0.0;
    bool counted_wait_ = false;
};

}  // namespace blindspot::bot
