/*
 * Plays a candidate with the bots and condenses the runs into a PlayVerdict, whose shortfall adds
 * up weighted penalties. One expert run gives the time share, the lights met and the wander; a
 * series of seeded careful runs gives the win count and the median; both feed the effort. A second
 * expert run, with stealth forbidden, is made only when stealth is wanted and the first one won.
 * The penalties come last because they read the finished fields.
 */
#include "tools/levelgen/play_judge.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "bot/autoplay.h"
#include "drive/harness.h"
#include "game/game_room.h"
#include "report/level_report.h"
#include "report/way_measures.h"
#include "tools/levelgen/star_times.h"

namespace blindspot::levelgen {

namespace {

// The goals of a level's figures.
constexpr double kLeastExpertShare = 0.35;
constexpr double kMostExpertShare = 0.85;
// Lies between the two bounds, so a share below the least pays twice: at 0.30 the bound costs 100
// * 0.05 = 5 and the distance to this value another 20 * 0.25 = 5.
constexpr double kWantedExpertShare = 0.55;
constexpr double kEffortAtLevelZero = 0.3;
constexpr double kEffortPerLevel = 0.08;
constexpr double kEffortTolerance = 0.5;  // above the wanted effort before it counts
constexpr int kLeastCarefulWins = 4;
constexpr double kLeastInPlay = 1.0 / 3.0;
constexpr double kLeastWander = 1.3;

}  // namespace

AutoplayResult play_candidate(const Candidate& candidate, const bot::PlayerOptions& options) {
    Harness h;
    // The room gets a pointer into the candidate, so the candidate must stay alive and unchanged
    // during the play. It is set before the level is started.
    h.node("Game_room").behaviour_as<game_room>()->DesignedLevel = &candidate.description;
    return autoplay_level(h, candidate.description.Level, options);
}

PlayVerdict judge_by_play(const Candidate& candidate, bool stealth_wanted) {
    PlayVerdict v;
    const double star = full_star_time(candidate.description.Level);
    const AutoplayResult expert = play_candidate(candidate, {});
    v.expert_won = expert.accomplished;
    v.expert_stars = expert.stars;
    v.expert_share = expert.clock / star;
    const auto& lights = candidate.description.Lights;
    int in_play = 0;
    for (std::size_t i = 0; i < lights.size() && i < expert.figures.in_play.size(); ++i) {
        const bool met = expert.figures.in_play[i] != 0;
        in_play += met ? 1 : 0;
        // Whatever is neither an interaction nor a static light counts as timed. An unmet light of
        // those two kinds lowers only the share in play.
        const bool timed = !std::holds_alternative<InteractionLightDescription>(lights[i]) &&
                           !std::holds_alternative<StaticLightDescription>(lights[i]);
        if (!met && timed) ++v.timed_lights_missed;
    }
    // A level without lights counts as fully in play and so pays nothing for it.
    v.lights_in_play = lights.empty() ? 1.0 : static_cast<double>(in_play) / static_cast<double>(lights.size());
    const LevelDescription& d = candidate.description;
    v.wander = expert.way.empty() ? 1.0
                                  : report::wander_ratio(expert.way, report::cell_of(d.SpawnPosition),
                                                         report::cell_of(d.InfoPosition), report::cell_of(d.GoalPosition));

    std::vector<AutoplayResult> careful;
    for (int seed = 1; seed <= kCarefulSeeds; ++seed) {
        // The loop ends at the third loss: with seeds 1 to 3 lost, 5 - 3 + 0 = 2 is below 3. The
        // list may therefore be shorter than kCarefulSeeds.
        careful.push_back(play_candidate(candidate, {bot::PlayerKind::careful, static_cast<std::uint64_t>(seed), true}));
        v.careful_wins += careful.back().accomplished ? 1 : 0;
        // Once it cannot reach the goal any more, the other seeds need not be played.
        if (kCarefulSeeds - seed + v.careful_wins < kLeastCarefulWins - 1) break;
    }
    // Wins come first, the quicker ahead, then the losses. After an early stop at most two wins
    // precede the three losses, so index 2 is a loss, just as it would be had the other seeds been
    // played.
    std::sort(careful.begin(), careful.end(), [](const AutoplayResult& a, const AutoplayResult& b) {
        return a.accomplished != b.accomplished ? a.accomplished : a.clock < b.clock;
    });
    const AutoplayResult& median = careful[std::min(careful.size() - 1, static_cast<std::size_t>(kCarefulSeeds / 2))];
    v.careful_median_stars = median.accomplished ? median.stars : 0;
    v.careful_median_time = median.clock;
    std::vector<report::PlayerRun> careful_runs;
    for (const AutoplayResult& r : careful) careful_runs.push_back({r.accomplished, r.clock, r.stars, r.figures.stealth_seconds});
    v.effort = report::effort_of(careful_runs, star, expert.figures.lit_stretches, expert.figures.waits);
    if (stealth_wanted && v.expert_won) v.stealth_needed = !play_candidate(candidate, {bot::PlayerKind::expert, 1, false}).accomplished;

    double& s = v.shortfall;
    if (!v.expert_won || v.expert_stars < 3) s += 100.0;
    s += 100.0 * std::max(0.0, kLeastExpertShare - v.expert_share) + 100.0 * std::max(0.0, v.expert_share - kMostExpertShare);
    // Beyond the least, a par that takes a good run is worth more than a free one.
    s += 20.0 * std::max(0.0, kWantedExpertShare - v.expert_share);
    s += 10.0 * std::max(0, kLeastCarefulWins - v.careful_wins);
    if (v.careful_median_stars < 2) s += 5.0;
    s += 60.0 * std::max(0.0, kLeastInPlay - v.lights_in_play);
    s += 5.0 * v.timed_lights_missed;
    s += 20.0 * std::max(0.0, kLeastWander - v.wander);
    if (stealth_wanted && !v.stealth_needed) s += 15.0;
    // The effort rises with the level number; a level far above its place spoils the curve too.
    const double wanted_effort = kEffortAtLevelZero + kEffortPerLevel * candidate.description.Level;
    // At most one of the two terms is above zero. Level 10 wants 0.3 + 0.8 = 1.1: an effort of 0.9
    // costs 10 * 0.2 = 2, and 2.0 costs 5 * (0.9 - 0.5) = 2.
    s += 10.0 * std::max(0.0, wanted_effort - v.effort) + 5.0 * std::max(0.0, v.effort - wanted_effort - kEffortTolerance);
    return v;
}

std::string PlayVerdict::summary() const {
    std::ostringstream out;
    out.precision(2);
    out << std::fixed << "expert " << (expert_won ? "won" : "failed") << " " << expert_stars << "* at " << 100.0 * expert_share
        << "% of par; careful " << careful_wins << "/" << kCarefulSeeds << ", median " << careful_median_time << " s "
        << careful_median_stars << "*; in play " << 100.0 * lights_in_play << "%, " << timed_lights_missed
        << " timed missed; wander " << wander << "; effort " << effort << (stealth_needed ? "; needs stealth" : "") << "; shortfall " << shortfall;
    return out.str();
}

}  // namespace blindspot::levelgen
