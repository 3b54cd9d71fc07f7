#include "tools/levelgen/level_search.h"

#include "game/level_rule_check.h"

#include "tools/levelgen/star_times.h"

namespace blindspot::levelgen {

namespace {

constexpr unsigned kSeedsPerShare = 40;
constexpr double kShares[] = {0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0.0};

}  // namespace

std::string judge(const Candidate& candidate) {
    const std::vector<LevelRuleFault> faults = check_level_rules(candidate.description);
    if (!faults.empty()) return describe(faults.front());
    const RouteEstimate& e = candidate.estimate;
    if (!e.feasible) return e.failure;
    if (e.time > kTimeShare * full_star_time(candidate.description.Level)) return "too slow for three stars";
    if (e.longest_stretch > kLongestLitStretch) return "a lit stretch longer than two cells";
    return {};
}

std::optional<Candidate> search_level(int level, std::map<std::string, int>& rejections) {
    for (double share : kShares) {
        for (unsigned seed = 1; seed <= kSeedsPerShare; ++seed) {
            std::string why;
            std::optional<Candidate> candidate = build_candidate(level, seed, share, why);
            if (candidate) why = judge(*candidate);
            if (why.empty()) return candidate;
            ++rejections[why];
        }
    }
    return std::nullopt;
}

}  // namespace blindspot::levelgen
