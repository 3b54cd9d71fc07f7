#pragma once

#include <optional>
#include <string>
#include <vector>

#include "report/level_report.h"

namespace blindspot::report {

// Plays each catalogue level of `levels` in a child process of its own, up to `processes`
// at a time, and gives their plays in the same order. The engine and Box2D keep
// process-wide counters and tables, so games in threads of one process would not stand
// apart; processes do. Nothing, with `error` saying why, when a child cannot be started or
// does not hand back its plays.
std::optional<std::vector<LevelPlays>> play_in_processes(const std::vector<int>& levels, int processes, std::string& error);

// As many processes as the machine's cores allow, leaving room for others' work.
int report_processes();

}  // namespace blindspot::report
