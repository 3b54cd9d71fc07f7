/*
 * Measures one made-up level and checks the report, its comparison with other levels and its JSON
 * and text forms, then checks the medians, the effort and the catalogue summary on reports filled
 * in by hand. The fixture's tests share a single report, and those that need to change it work on
 * copies. compare_ways writes the similarities into the reports it is given, so it runs before
 * they are read or summarised.
 */
#include "report/level_report.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/level_catalogue.h"
#include "game/levels/level_cells.h"
#include "report/level_report_output.h"
#include "support/json_check.h"

using namespace blindspot::testing;

namespace blindspot::report {
namespace {

using levels::cell;

// Everything but the index and the place is fixed, so two calls with the same arguments give
// identical entries, which is how the fixture gets its repeated light.
InteractionLightDescription quick(int index, Vec2 at) { return {index, at, 0.5, 1.0, 1.5, 2.0}; }

// Level 1's maze, whose way runs (0,0) (0,1) (1,1) (2,1) (2,0) (3,0), down to the info
// point in (3,1), back up and on through (4,0) and (4,1) to the exit in (5,1), played as
// level 9, where interaction squares first come. A static light stands in the dead end
// (1,0) off the way; an interaction square guards (2,0) twice over; another stands on the
// border between (0,1) and (1,1).
LevelDescription fixture() {
    LevelDescription level = *level_description(1);
    level.Level = 9;
    level.Hints.clear();
    // The order matters, because the tests name lights by their position here, counted from 0:
    // entry 2 repeats entry 1, and entry 3 is the square on the border. Cells are 360 units wide
    // and start at 60, so column 0 ends at x = 420, while y = 600 is the middle of row 1.
    level.Lights = {StaticLightDescription{2, cell(1, 0)}, quick(1, cell(2, 0)), quick(1, cell(2, 0)), quick(1, {420, 600})};
    return level;
}

// Measures the level once for the whole suite, since measuring plays it with the expert and five
// careful players. The report is handed out as const, so one test cannot alter what the next one
// sees.
class LevelReportOfAFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        level_ = new LevelDescription(fixture());
        report_ = new LevelReport(measure_level(*level_));
    }
    static void TearDownTestSuite() {
        delete report_;
        delete level_;
    }
    static const LevelReport& report() { return *report_; }

private:
    // Both are null until SetUpTestSuite has run, so report() may be called only from within a
    // test of this fixture.
    static inline LevelDescription* level_ = nullptr;
    static inline LevelReport* report_ = nullptr;
};

// Gives a pointer into the caller's vector, good only while that vector lives unchanged, or null
// when the kind is absent; the tests assert both pointers before they read through them.
const KindInPlay* find_kind(const std::vector<KindInPlay>& kinds, const std::string& kind) {
    const auto it = std::find_if(kinds.begin(), kinds.end(), [&](const KindInPlay& k) { return k.kind == kind; });
    return it == kinds.end() ? nullptr : &*it;
}

TEST_F(LevelReportOfAFixture, PlaysBothPlayersAndMeasuresTheWay) {
    const LevelReport& r = report();
    EXPECT_EQ(r.level, 9);
    EXPECT_TRUE(r.expert.won);
    EXPECT_EQ(r.expert.stars, 3);
    EXPECT_GT(r.expert.clock, 0.0);
    EXPECT_EQ(r.careful.size(), 5u);
    EXPECT_TRUE(r.expert_wins_without_stealth);
    EXPECT_DOUBLE_EQ(r.full_star_time, 110.0);

    ASSERT_FALSE(r.way.empty());
    EXPECT_EQ(r.way.front(), Cell(0, 0));
    EXPECT_EQ(r.way.back(), Cell(5, 1));
    EXPECT_NE(std::find(r.way.begin(), r.way.end(), Cell(3, 1)), r.way.end()) << "the info point's cell";
    // The grid distance ignores walls: 3 + 1 = 4 moves to the info point and 2 more to the exit.
    EXPECT_EQ(r.shortest_moves, 6) << "(0,0) to (3,1) and on to (5,1)";
    EXPECT_EQ(r.way_moves, way_moves(r.way));
    // The way described at the fixture takes 10 moves, the step down to the info point and back
    // included, which gives 10 / 6, about 1.67.
    EXPECT_DOUBLE_EQ(r.wander_ratio, static_cast<double>(r.way_moves.size()) / 6.0);
    // In units, not cells: corners cut, but about a cell's pitch a move.
    const double moves = static_cast<double>(r.way_moves.size());
    EXPECT_GT(r.way_units, 200.0 * moves);
    EXPECT_LT(r.way_units, 400.0 * moves);
}

TEST_F(LevelReportOfAFixture, CountsTheLightsInPlayByKind) {
    const LevelReport& r = report();
    EXPECT_EQ(r.lights, 4);
    EXPECT_EQ(r.lights_in_play, 3);
    const KindInPlay* statics = find_kind(r.kinds, "static");
    const KindInPlay* squares = find_kind(r.kinds, "interaction square");
    ASSERT_TRUE(statics && squares);
    EXPECT_EQ(statics->lights, 1);
    EXPECT_EQ(statics->in_play, 0) << "the dead end is off the way";
    // The repeated square counts as a light of its own, so there are three squares and not two.
    EXPECT_EQ(squares->lights, 3);
    EXPECT_EQ(squares->in_play, 3);
    EXPECT_GE(r.lit_stretches, 1);
}

TEST_F(LevelReportOfAFixture, NamesTheEntriesOffTheRulesAndTheNewKinds) {
    const LevelReport& r = report();
    ASSERT_EQ(r.off_rule.size(), 2u);
    // Only the later of two equal entries is listed; light 1 itself keeps to the rules.
    EXPECT_EQ(r.off_rule[0].light, 2);
    EXPECT_EQ(r.off_rule[0].what, "repeats light 1");
    EXPECT_TRUE(r.off_rule[0].in_play);
    EXPECT_EQ(r.off_rule[1].light, 3);
    EXPECT_EQ(r.off_rule[1].what, "square on a border");
    EXPECT_TRUE(r.off_rule[1].in_play);

    // Before level 9 the catalogue has moving lights, circles and bars, but no squares and
    // no static lights.
    ASSERT_EQ(r.new_kinds.size(), 2u);
    const KindInPlay* statics = find_kind(r.new_kinds, "static");
    const KindInPlay* squares = find_kind(r.new_kinds, "interaction square");
    ASSERT_TRUE(statics && squares);
    // A new kind is reported even when none of its lights is in play.
    EXPECT_EQ(statics->in_play, 0);
    EXPECT_EQ(squares->in_play, 3);
}

TEST_F(LevelReportOfAFixture, ComparesItsWayWithTheOthersButNotWithItself) {
    std::vector<LevelReport> reports{report()};
    const std::string own = report().way_moves;
    // The entry for level 9 is the report's own level and is passed over, which leaves two
    // similarities. Level 4 gets the same way with its last move, a step right into the exit,
    // turned into U: one edit, so 1 - 1/10 = 0.9 for a way of 10 moves.
    compare_ways(reports, {{9, "L"}, {2, "LLLL"}, {4, own.substr(0, own.size() - 1) + "U"}});
    const LevelReport& r = reports.front();
    ASSERT_EQ(r.similarities.size(), 2u);
    EXPECT_EQ(r.similarities[0].first, 2);
    EXPECT_EQ(r.similarities[1].first, 4);
    EXPECT_EQ(r.nearest_level, 4);
    EXPECT_DOUBLE_EQ(r.nearest_similarity, 1.0 - 1.0 / static_cast<double>(own.size()));
}

TEST_F(LevelReportOfAFixture, JsonIsValidAndHoldsEveryField) {
    std::vector<LevelReport> reports{report(), report()};
    // The same report under another number gives two levels with identical ways, hence the nearest
    // pair 9 and 10 with a similarity of 1.
    reports[1].level = 10;
    compare_ways(reports);
    const std::string one = report_json(reports.front());
    const std::string all = report_json(reports, summarise(reports));
    EXPECT_TRUE(JsonCheck::valid(one)) << one;
    EXPECT_TRUE(JsonCheck::valid(all)) << all;
    for (const char* field :
         {"level", "three_star_time", "expert", "careful", "careful_wins", "careful_median_time", "careful_median_stars",
          "careful_stealth_seconds", "stealth_seconds", "expert_wins_without_stealth", "way", "cells", "moves",
          "cell_moves", "units", "grid_distance", "wander_ratio", "lights", "lights_in_play", "kinds", "off_rule",
          "new_kinds", "lit_stretches", "waits", "similarity", "nearest", "effort"}) {
        // Looks for the quoted name, a colon and a space anywhere in the text, so it proves that a
        // field is present but not where it is nested.
        EXPECT_NE(one.find(std::string("\"").append(field).append("\": ")), std::string::npos) << field;
    }
    for (const char* field : {"levels", "summary", "expert_time_over_three_star_time", "levels_median_two_or_three_stars",
                              "lowest_share", "wander_ratio", "need_stealth_from_16", "nearest_pair",
                              "effort_rank_correlation"}) {
        EXPECT_NE(all.find(std::string("\"").append(field).append("\": ")), std::string::npos) << field;
    }
    EXPECT_NE(all.find("\"nearest_pair\": {\"levels\": [9, 10], \"similarity\": 1}"), std::string::npos) << all;
}

TEST_F(LevelReportOfAFixture, TextHasARowAndTheDetailsOfTheLevel) {
    const std::string text = report_text({report()}, std::nullopt);
    // The line break and the padding tie the match to the start of a table row; a 9 elsewhere in
    // the text would not do.
    EXPECT_NE(text.find("\n  9 "), std::string::npos) << text;
    EXPECT_NE(text.find("off the rules: light 3, square on a border, in play"), std::string::npos) << text;
    EXPECT_NE(text.find("new kind: static, 0 of 1 in play, not in play"), std::string::npos) << text;
}

PlayerRun won(double clock, int stars) { return {true, clock, stars, 0.0}; }
// A lost run still has a clock, and the tests make it short on purpose: if it were counted as a
// time, it would sort ahead of the wins and pull the median down.
PlayerRun lost(double clock) { return {false, clock, 0, 0.0}; }

TEST(LevelReport, CarefulMedianAndEffortCountFailuresLast) {
    LevelReport r;
    r.full_star_time = 10.0;
    r.lit_stretches = 2;
    r.waits = 1;
    r.careful = {lost(3.0), won(6.0, 3), won(4.0, 3), lost(1.0), won(5.0, 3)};
    EXPECT_EQ(r.careful_wins(), 3);
    // The wins sort as 4, 5, 6 and the two failures come after them, so the middle one of the five
    // is 6.
    EXPECT_EQ(r.careful_median_time(), 6.0);
    EXPECT_EQ(r.careful_median_stars(), 3);
    // Median of 4, 5, 6, 20, 20 over 10, a half per failure, 0.05 per lit stretch, 0.1 per wait.
    EXPECT_NEAR(r.effort(), 0.6 + 1.0 + 0.1 + 0.1, 1e-12);

    // Turning the win at 4 into a failure leaves 5 and 6 ahead of three failures. The middle run
    // is now a failure, which has no time and 0 stars.
    r.careful[2] = lost(2.0);
    EXPECT_EQ(r.careful_median_time(), std::nullopt);
    EXPECT_EQ(r.careful_median_stars(), 0);
    // The times sort as 9, 11, 12, 30 and a failure, and the stars as 3, 2, 2, 1, 0, so the
    // medians are 12 and 2.
    r.careful = {won(9.0, 3), won(12.0, 2), won(30.0, 1), won(11.0, 2), lost(2.0)};
    EXPECT_EQ(r.careful_median_time(), 12.0);
    EXPECT_EQ(r.careful_median_stars(), 2);
}

// With a full star time of 100, the expert's clock reads as a percentage: 30.0 is a share of 0.3.
// Three careful wins out of five, each with 3 stars, put the median at 3 stars for every row.
LevelReport row(int level, double expert_clock, int lights, int in_play, double wander, bool without_stealth) {
    LevelReport r;
    r.level = level;
    r.full_star_time = 100.0;
    r.expert = won(expert_clock, 3);
    r.careful = {won(20.0, 3), won(20.0, 3), won(20.0, 3), lost(1.0), lost(1.0)};
    r.lights = lights;
    r.lights_in_play = in_play;
    r.wander_ratio = wander;
    r.expert_wins_without_stealth = without_stealth;
    return r;
}

TEST(LevelReport, SummaryOverTheLevels) {
    std::vector<LevelReport> reports{row(1, 5.0, 4, 4, 1.0, true), row(2, 30.0, 10, 2, 1.5, true),
                                     row(16, 10.0, 5, 5, 2.0, false), row(17, 20.0, 8, 4, 1.0, true)};
    reports[0].way_moves = "RRDD";
    reports[1].way_moves = "UUUU";
    reports[2].way_moves = "RRDL";
    reports[3].way_moves = "LLLL";
    compare_ways(reports);
    const CatalogueSummary s = summarise(reports);
    // Without level 1's 0.05 the shares are 0.1, 0.2 and 0.3.
    EXPECT_DOUBLE_EQ(s.expert_time_share_min, 0.1) << "level 1 is left out";
    EXPECT_DOUBLE_EQ(s.expert_time_share_max, 0.3);
    EXPECT_DOUBLE_EQ(s.expert_time_share_median, 0.2);
    EXPECT_EQ(s.careful_wins, (std::vector<int>{3, 3, 3, 3}));
    EXPECT_EQ(s.levels_median_two_or_three, (std::vector<int>{1, 2, 16, 17}));
    EXPECT_EQ(s.lights, 27);
    EXPECT_EQ(s.lights_in_play, 15);
    // Level 2 has 2 of its 10 lights in play.
    EXPECT_EQ(s.lowest_share_level, 2);
    EXPECT_DOUBLE_EQ(s.lowest_share, 0.2);
    EXPECT_DOUBLE_EQ(s.mean_wander_ratio, 1.375);
    // Levels 1 and 17 tie at 1.0 and the first of them is named; both count as straight.
    EXPECT_EQ(s.lowest_wander_level, 1);
    EXPECT_EQ(s.straight_levels, 2);
    EXPECT_EQ(s.need_stealth_from_16, std::vector<int>{16});
    // RRDD and RRDL differ in one move of four, which gives 0.75; the other pairs are further
    // apart.
    EXPECT_EQ(s.nearest_pair, std::make_pair(1, 16));
    EXPECT_DOUBLE_EQ(s.nearest_pair_similarity, 0.75);
}

}  // namespace
}  // namespace blindspot::report
