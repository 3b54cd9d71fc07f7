#pragma once

#include <map>
#include <optional>
#include <string>

#include "tools/levelgen/candidate.h"

namespace blindspot::levelgen {

// A level's play must fit in this share of its three-star time by the route estimate.
inline constexpr double kTimeShare = 0.78;

// Why a candidate is not good enough, or empty when it is.
std::string judge(const Candidate& candidate);

// The chosen candidate of a level: from the level's fixed seeds, the one with the most of its
// route under light that the estimate still plays within kTimeShare of the star time.
// Counts the reasons of the candidates passed over.
std::optional<Candidate> search_level(int level, std::map<std::string, int>& rejections);

}  // namespace blindspot::levelgen
