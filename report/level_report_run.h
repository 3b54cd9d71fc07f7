#pragma once

#include <iosfwd>
#include <optional>

namespace blindspot::report {

// `--level-report N|all [--json]`: plays level `level` (or, without one, every level, each
// in a process of its own), compares its way with every other level's and prints the
// report. Returns 0, or 2 with a message on `notes` when the plays could not be had; the
// run's wall and processor time go to `notes` after a report of all levels.
int run_level_report(std::optional<int> level, bool json, std::ostream& out, std::ostream& notes);

}  // namespace blindspot::report
