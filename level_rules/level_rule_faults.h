#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "level_facts/level_facts.h"
#include "level_rules/level_rule_check.h"

namespace blindspot::rule_names {

inline constexpr std::string_view grid = "rule 1 grid";
inline constexpr std::string_view outer_ring = "rule 2 outer ring";
inline constexpr std::string_view inner_walls = "rule 3 inner walls";
inline constexpr std::string_view connectivity = "rule 4 connectivity";
inline constexpr std::string_view special_cells = "rule 5 special cells";
inline constexpr std::string_view light_points = "rule 6 light points";
inline constexpr std::string_view moving_lights = "rule 7 moving lights";
inline constexpr std::string_view custom_rotating_lights = "rule 8 custom rotating lights";
inline constexpr std::string_view timetables = "rule 9 timetables";
inline constexpr std::string_view whole_numbers = "rule 10 whole numbers";
inline constexpr std::string_view summary = "summary";
inline constexpr std::string_view timing = "timing";
inline constexpr std::string_view kinds = "kinds";
inline constexpr std::string_view off_rule = "off-rule";
inline constexpr std::string_view totals = "totals";
inline constexpr std::string_view catalogue = "catalogue";

}  // namespace blindspot::rule_names

namespace blindspot {

// Collects the faults of one level (or of level 0, the counts over all levels).
class FaultList {
public:
    explicit FaultList(int level) : level_(level) {}

    void add(std::string_view rule, std::string detail) { faults_.push_back({level_, std::string(rule), std::move(detail)}); }
    // Adds a fault when `actual` differs from `expected`: "<what> is <actual>, must be <expected>".
    void expect_count(std::string_view rule, const std::string& what, int actual, int expected);

    int level() const { return level_; }
    std::vector<LevelRuleFault>& faults() { return faults_; }

private:
    int level_;
    std::vector<LevelRuleFault> faults_;
};

// Short texts for the details.
std::string text(double value);
std::string text(Vec2 p);
std::string text(CellRef cell);                  // "cell (c, r)"
std::string text(const std::vector<double>& values);  // "1.5, 6"
std::string text(DoorEdge edge);
// The levels whose facts hold `property`, as "8, 9, 14".
std::string levels_where(bool (*property)(int level));

}  // namespace blindspot
