#pragma once

#include <string>

#include "bot/autoplay.h"
#include "tools/levelgen/candidate.h"

namespace blindspot::levelgen {

// A candidate as both players find it in the real game, measured against what a designer
// asks of a level: the expert well under the three-star time but not far under it, the
// careful player winning on nearly every seed, the lights where the way meets them, a way
// that wanders, and where wanted a stretch that only stealth gets through.
struct PlayVerdict {
    bool expert_won = false;
    int expert_stars = 0;
    double expert_share = 0.0;  // its time over the three-star time
    int careful_wins = 0;       // of kCarefulSeeds
    int careful_median_stars = 0;
    double careful_median_time = 0.0;
    double lights_in_play = 0.0;  // share of the level's lights that the expert's way meets
    int timed_lights_missed = 0;  // moving and turning lights it never meets
    double wander = 0.0;          // the expert's way in cell moves over the grid distance
    bool stealth_needed = false;  // the expert cannot win with stealth forbidden
    double effort = 0.0;          // as the level report weighs it
    // Zero when every goal is met; the more and the further goals are missed, the larger.
    double shortfall = 0.0;

    std::string summary() const;
};

inline constexpr int kCarefulSeeds = 5;

// One play of a candidate in the real game, as the game room builds a level under design.
AutoplayResult play_candidate(const Candidate& candidate, const bot::PlayerOptions& options = {});

PlayVerdict judge_by_play(const Candidate& candidate, bool stealth_wanted);

}  // namespace blindspot::levelgen
