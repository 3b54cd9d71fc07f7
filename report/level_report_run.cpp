#include "report/level_report_run.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <ostream>

#include "report/level_report_output.h"
#include "state/global_variable_scope.h"

namespace blindspot::report {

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
    // Serial: the engine counts its tree's attachments in process-wide counters, so games
    // in threads of one process would not stand apart.
    const auto wall_start = std::chrono::steady_clock::now();
    const std::clock_t cpu_start = std::clock();
    std::vector<LevelReport> reports;
    for (int each = 1; each <= kLevelCount; ++each) reports.push_back(measure_level(each));
    compare_ways(reports);
    const CatalogueSummary summary = summarise(reports);
    out << (json ? report_json(reports, summary) : report_text(reports, summary));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    const double cpu = static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
    char line[120];
    std::snprintf(line, sizeof line, "level report of %d levels in %.1f s wall, %.1f s processor\n", kLevelCount, wall, cpu);
    notes << line;
    return 0;
}

}  // namespace blindspot::report
