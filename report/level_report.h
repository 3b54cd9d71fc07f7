#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/level_description.h"
#include "report/way_measures.h"

namespace blindspot::report {

// One headless play of a level.
struct PlayerRun {
    bool won = false;
    double clock = 0.0;  // the level clock at the outcome
    int stars = 0;       // 0 for a failure
    double stealth_seconds = 0.0;
};

// Lights of one kind: how many the level has and how many came into play.
struct KindInPlay {
    std::string kind;
    int lights = 0;
    int in_play = 0;
};

// One light that stands off the usual rules, and whether the expert's play met it.
struct OffRuleEntry {
    int light = 0;  // its index in the level's list
    std::string what;
    bool in_play = false;
};

// A level as a designer measures it, from real headless plays of both players.
struct LevelReport {
    int level = 0;
    double full_star_time = 0.0;
    double two_star_time = 0.0;
    PlayerRun expert;
    std::vector<PlayerRun> careful;  // seeds 1 to 5
    bool expert_wins_without_stealth = false;

    std::vector<Cell> way;  // the expert's way
    double way_units = 0.0;
    std::string way_moves;  // U/D/L/R, one a cell move
    int shortest_moves = 0;  // spawn -> info -> exit through the same cells, walls ignored
    double wander_ratio = 0.0;

    int lights = 0;
    int lights_in_play = 0;
    std::vector<KindInPlay> kinds;  // only the kinds the level has
    std::vector<OffRuleEntry> off_rule;
    std::vector<KindInPlay> new_kinds;  // kinds no earlier level of the catalogue has
    int lit_stretches = 0;
    int waits = 0;

    // Against every other level reported with it; none when it stands alone.
    std::vector<std::pair<int, double>> similarities;  // level, similarity
    std::optional<int> nearest_level;
    double nearest_similarity = 0.0;

    int careful_wins() const;
    // The third of the five careful runs ranked by time, failures last: none when three or
    // more failed.
    std::optional<double> careful_median_time() const;
    int careful_median_stars() const;
    double careful_stealth_seconds() const;  // mean over the runs
    double effort() const;
};

inline constexpr int kCarefulSeeds = 5;

// A level's effort for a person: the careful player's median time over the three-star time
// (a failure counts twice that time), half a point a failure, and a little for each lit
// stretch and each wait of the expert's way.
double effort_of(const std::vector<PlayerRun>& careful, double full_star_time, int lit_stretches, int waits);

// What the plays of one level gave, before any figure is worked out from them.
struct LevelPlays {
    double full_star_time = 0.0;
    double two_star_time = 0.0;
    PlayerRun expert;
    std::vector<Cell> way;  // the expert's
    double way_units = 0.0;
    std::vector<std::uint8_t> in_play;  // per light, in the expert's run
    int lit_stretches = 0;
    int waits = 0;
    std::vector<PlayerRun> careful;
    bool expert_wins_without_stealth = false;
};

// The expert's play, the careful player's five and, unless the expert's win never left the
// normal state, the expert's play without stealth. With `designed`, that description is
// played as its own Level number, as a designed level is built; else the catalogue's level.
LevelPlays play_level(const LevelDescription& d, const LevelDescription* designed);
LevelReport report_of(const LevelDescription& d, const LevelPlays& plays);

// The plays and figures of one level under design.
LevelReport measure_level(const LevelDescription& designed);
// The same for a level of the catalogue, played as the game plays it.
LevelReport measure_level(int level);
// The expert's way through a catalogue level, for comparing another level with it.
std::string expert_way_moves(int level);

// Fills each report's similarities and its nearest level from the others' ways.
void compare_ways(std::vector<LevelReport>& reports, const std::vector<std::pair<int, std::string>>& others = {});

// The summary over the whole catalogue.
struct CatalogueSummary {
    double expert_time_share_min = 0.0;  // expert time over GameFullStarTime, levels 2-30
    double expert_time_share_max = 0.0;
    double expert_time_share_median = 0.0;
    std::vector<int> careful_wins;               // per level
    std::vector<int> levels_median_two_or_three;  // levels whose careful median earns 2 or 3 stars
    int lights = 0;
    int lights_in_play = 0;
    int lowest_share_level = 0;
    double lowest_share = 0.0;
    double mean_wander_ratio = 0.0;
    int lowest_wander_level = 0;
    double lowest_wander_ratio = 0.0;
    int straight_levels = 0;  // whose way is no longer than the grid distance
    std::vector<int> need_stealth_from_16;  // levels 16 on the expert cannot win without stealth
    std::pair<int, int> nearest_pair{};
    double nearest_pair_similarity = 0.0;
    double effort_rank_correlation = 0.0;  // effort against level number
};
CatalogueSummary summarise(const std::vector<LevelReport>& reports);

}  // namespace blindspot::report
