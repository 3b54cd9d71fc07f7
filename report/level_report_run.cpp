/*
 * Produces the level report in one of two ways. A single level is measured in this process and
 * then compared with the expert's way through each other level. For the whole catalogue the plays
 * come from separate processes and are turned into reports, compared with one another and
 * summarised. The report goes to out, errors and timing to notes.
 */
#include "report/level_report_run.h"

#include <chrono>
#include <cstdio>
#include <ostream>
#include <sys/resource.h>

#include "game/level_catalogue.h"
#include "report/level_processes.h"
#include "report/level_report_output.h"
#include "state/global_variable_scope.h"

namespace blindspot::report {
namespace {

// This process's and its finished children's.
double processor_seconds() {
    // RUSAGE_CHILDREN counts only children that have ended and been waited for, so this must be
    // called after the plays are done.
    rusage self{};
    rusage children{};
    ::getrusage(RUSAGE_SELF, &self);
    ::getrusage(RUSAGE_CHILDREN, &children);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(self.ru_utime) + seconds(self.ru_stime) + seconds(children.ru_utime) + seconds(children.ru_stime);
}

}  // namespace

int run_level_report(std::optional<int> level, bool json, std::ostream& out, std::ostream& notes) {
    if (level) {
        std::vector<LevelReport> reports{measure_level(*level)};
        std::vector<std::pair<int, std::string>> others;
        for (int other = 1; other <= kLevelCount; ++other) {
            if (other != *level) others.emplace_back(other, expert_way_moves(other));
        }
        compare_ways(reports, others);
        out << (json ? report_json(reports.front()) : report_text(reports, std::nullopt));
        return 0;
    }
    const auto wall_start = std::chrono::steady_clock::now();
    std::vector<int> levels;
    for (int each = 1; each <= kLevelCount; ++each) levels.push_back(each);
    std::string error;
    const auto plays = play_in_processes(levels, report_processes(), error);
    if (!plays) {
        notes << "blindspot: " << error << "\n";
        return 2;
    }
    std::vector<LevelReport> reports;
    // The plays are matched to levels by position, so plays[i] has to belong to levels[i].
    for (std::size_t i = 0; i < levels.size(); ++i) reports.push_back(report_of(*level_description(levels[i]), (*plays)[i]));
    compare_ways(reports);
    const CatalogueSummary summary = summarise(reports);
    out << (json ? report_json(reports, summary) : report_text(reports, summary));
    // Taken after the report is written, so the time covers the plays, the comparison and the
    // output.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    char line[160];
    std::snprintf(line, sizeof line, "level report of %d levels in %.1f s wall, %.1f s processor in %d processes at a time\n",
                  kLevelCount, wall, processor_seconds(), report_processes());
    notes << line;
    return 0;
}

}  // namespace blindspot::report
