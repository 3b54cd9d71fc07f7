#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "tools/levelgen/candidate.h"
#include "tools/levelgen/play_judge.h"

namespace blindspot::levelgen {

// A level's play must fit in this share of its three-star time by the route estimate.
inline constexpr double kTimeShare = 0.78;

// Why a candidate is not good enough, or empty when it is.
std::string judge(const Candidate& candidate);

// Searches the level's fixed seeds, route shares from the most lit down, for the first
// candidate that `judge` passes and `accept` (say, a play by the bot) takes. Counts the
// reasons of the candidates passed over.
std::optional<Candidate> search_level(int level, std::map<std::string, int>& rejections,
                                      const std::function<std::string(const Candidate&)>& accept);

// Designs the level by play: candidates that `judge` passes are played by both players,
// and the one that falls least short of the goals is taken, the first that meets them all
// at once; the search takes the seeds from `first_seed` on and stops after `seconds` of wall
// time. `report` hears every candidate
// played.
struct Design {
    Candidate candidate;
    PlayVerdict verdict;
};
std::optional<Design> design_level(int level, double seconds, unsigned first_seed,
                                   const std::function<void(const Candidate&, const PlayVerdict&)>& report);

// The level as committed: the seed and share recorded for it, or a fresh search without
// `accept` for a level that has none recorded.
std::optional<Candidate> chosen_level(int level, std::map<std::string, int>& rejections);

}  // namespace blindspot::levelgen
