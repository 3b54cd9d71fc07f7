#pragma once

#include <optional>
#include <string>
#include <vector>

#include "report/level_report.h"

namespace blindspot::report {

// The reports as a table, one row a level, then each level's way, lights and entries, then
// (with a summary) the figures over the catalogue.
std::string report_text(const std::vector<LevelReport>& reports, const std::optional<CatalogueSummary>& summary);
// One level's report as a JSON object, or with a summary {"levels": [...], "summary": {...}}.
std::string report_json(const LevelReport& report);
std::string report_json(const std::vector<LevelReport>& reports, const CatalogueSummary& summary);

}  // namespace blindspot::report
