/*
 * Finds a level by building candidates from a seed and a route share and passing each through
 * judge. search_level takes the first one that passes, design_level has the passing ones played
 * and keeps the one with the smallest shortfall, and chosen_level rebuilds a recorded choice or
 * falls back to search_level. Reasons travel as strings, where empty means accepted; search_level
 * and chosen_level count the others in `rejections`.
 */
#include "tools/levelgen/level_search.h"

#include <chrono>
#include <set>
#include <vector>

#include "level_rules/level_rule_check.h"

#include "tools/levelgen/level_plan.h"
#include "tools/levelgen/level_source.h"
#include "tools/levelgen/star_times.h"

namespace blindspot::levelgen {

namespace {

// With the 8 shares below, search_level tries at most 320 candidates for a level.
constexpr unsigned kSeedsPerShare = 40;
constexpr double kShares[] = {0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0.0};

// The arguments that chosen_level hands to build_candidate again; a change in how candidates are
// built can make a recorded choice fail judge.
struct Choice {
    int level;
    double share;
    unsigned seed;
    Method method = Method::by_estimate;
};

// What `blindspot_levelgen --search --validate` chose: the first candidate that the bot also
// won with three stars. Levels not listed take the first candidate of a plain search.
const std::vector<Choice>& recorded_choices() {
    // chosen_level uses the first row of a level, so a second row for it would have no effect.
    // Levels 2 to 30 each have one, which keeps them from the plain search.
    static const std::vector<Choice> choices{
        {2, 0.7, 1452, Method::by_play},
        {3, 0.7, 9681, Method::by_play},
        {4, 0.7, 2534, Method::by_play},
        {5, 0.7, 531, Method::by_play},
        {6, 0.7, 360, Method::by_play},
        {7, 0.4, 230, Method::by_play},
        {8, 0.5, 2399, Method::by_play},
        {9, 0.7, 4671, Method::by_play},
        {10, 0.7, 80930, Method::by_play},
        {11, 0.7, 4170, Method::by_play},
        {12, 0.3, 120272, Method::by_play},
        {13, 0.7, 5478, Method::by_play},
        {14, 0.7, 272, Method::by_play},
        {15, 0.7, 571, Method::by_play},
        {16, 0.7, 126, Method::by_play},
        {17, 0.7, 350, Method::by_play},
        {18, 0.7, 368, Method::by_play},
        {19, 0.7, 8054, Method::by_play},
        {20, 0.7, 1133, Method::by_play},
        {21, 0.7, 900, Method::by_play},
        {22, 0.7, 250, Method::by_play},
        {23, 0.7, 786, Method::by_play},
        {24, 0.7, 59, Method::by_play},
        {25, 0.7, 435, Method::by_play},
        {26, 0.4, 1158, Method::by_play},
        {27, 0.3, 221442, Method::by_play},
        {28, 0.4, 54, Method::by_play},
        {29, 0.3, 265, Method::by_play},
        {30, 0.4, 11, Method::by_play},
    };
    return choices;
}

}  // namespace

std::string judge(const Candidate& candidate) {
    // Rule faults come first and count for both methods; only the first fault is reported.
    const std::vector<LevelRuleFault> faults = check_level_rules(candidate.description);
    if (!faults.empty()) return describe(faults.front());
    // The estimate walks visibly: a stretch that only stealth gets through is for the players to judge.
    if (candidate.method == Method::by_play && level_plan(candidate.description.Level).stealth_corridor) return {};
    const RouteEstimate& e = candidate.estimate;
    if (!e.feasible) return e.failure;
    // With a star time of 50 the estimate may take up to 39.
    if (e.time > kTimeShare * full_star_time(candidate.description.Level)) return "too slow for three stars";
    if (e.longest_stretch > kLongestLitStretch) return "a lit stretch longer than two cells";
    return {};
}

std::optional<Candidate> search_level(int level, std::map<std::string, int>& rejections,
                                      const std::function<std::string(const Candidate&)>& accept) {
    // Share is the outer loop: all 40 seeds at 0.7 are tried before any at 0.6, so a lower share
    // wins only when every higher one has failed.
    for (double share : kShares) {
        for (unsigned seed = 1; seed <= kSeedsPerShare; ++seed) {
            std::string why;
            // A missing candidate must come with a reason in `why`, since an empty `why` leads on
            // to reading the candidate.
            std::optional<Candidate> candidate = build_candidate(level, seed, share, Method::by_estimate, why);
            if (candidate) why = judge(*candidate);
            // Asked only once judge has passed the candidate, and skipped when the caller gives an
            // empty function.
            if (why.empty() && accept) why = accept(*candidate);
            if (why.empty()) return candidate;
            ++rejections[why];
        }
    }
    return std::nullopt;
}

std::optional<Design> design_level(int level, double seconds, unsigned first_seed,
                                   const std::function<void(const Candidate&, const PlayVerdict&)>& report) {
    const auto start = std::chrono::steady_clock::now();
    const bool stealth_wanted = level_plan(level).stealth_corridor;
    std::optional<Design> best;
    // Holds whole level texts. These name the seed, so a repeat is found between the shares of one
    // seed, not between seeds.
    std::set<std::string> played;
    constexpr unsigned kDesignSeeds = 200;
    // Here the seed is the outer loop, so all shares of one seed are tried before the next: at
    // most 200 * 8 = 1600 candidates.
    for (unsigned seed = first_seed; seed < first_seed + kDesignSeeds; ++seed) {
        for (double share : kShares) {
            // The clock is read between candidates, so a play under way is finished first and the
            // result can come later than `seconds`. It is empty if nothing was played in time.
            if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds) return best;
            std::string why;
            std::optional<Candidate> candidate = build_candidate(level, seed, share, Method::by_play, why);
            if (!candidate || !judge(*candidate).empty()) continue;
            // Shares that place nothing differently make the same level: it is played once.
            if (!played.insert(level_source(*candidate)).second) continue;
            PlayVerdict verdict = judge_by_play(*candidate, stealth_wanted);
            // Must come before the next line, which may move the candidate away.
            if (report) report(*candidate, verdict);
            // The strict comparison keeps the earlier of two equal candidates.
            if (!best || verdict.shortfall < best->verdict.shortfall) best = Design{std::move(*candidate), verdict};
            if (best->verdict.shortfall == 0.0) return best;
        }
    }
    return best;
}

std::optional<Candidate> chosen_level(int level, std::map<std::string, int>& rejections) {
    for (const Choice& choice : recorded_choices()) {
        if (choice.level != level) continue;
        std::string why;
        std::optional<Candidate> candidate = build_candidate(level, choice.seed, choice.share, choice.method, why);
        if (candidate) why = judge(*candidate);
        if (why.empty()) return candidate;
        // A recorded choice that fails is reported and not replaced by a search, so that the level
        // does not change unnoticed.
        ++rejections["the recorded choice no longer fits: " + why];
        return std::nullopt;
    }
    return search_level(level, rejections, {});
}

}  // namespace blindspot::levelgen
