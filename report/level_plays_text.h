#pragma once

#include <optional>
#include <string>

#include "report/level_report.h"

namespace blindspot::report {

// A level's plays as a few lines of words and numbers, for a child process to hand them to
// its parent; every number comes back exactly.
std::string plays_text(const LevelPlays& plays);
// Nothing when the text is not such a record, whole.
std::optional<LevelPlays> plays_from_text(const std::string& text);

}  // namespace blindspot::report
