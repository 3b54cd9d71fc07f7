/*
 * Turns finished level reports into text for a reader or JSON for a program. The text is a table
 * with a row for each level, then a block of details for each, then the catalogue figures if a
 * summary is given. The JSON goes through one writer handed from helper to helper, so each helper
 * must close the objects and arrays it opens, and the caller writes the key before a helper adds
 * its value.
 */
#include "report/level_report_output.h"

#include <cstdarg>
#include <cstdio>

#include "drive/json_writer.h"

namespace blindspot::report {
namespace {

// Formats into a 512-byte buffer, so a result holds at most 511 characters and vsnprintf drops the
// rest. The attribute lets the compiler check the arguments against the pattern; a std::string
// must be passed as c_str().
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...) {
    char text[512];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(text, sizeof text, pattern, args);
    va_end(args);
    return text;
}

// A win reads as time and stars, such as 61.5/3, and a failure as x40.2, with the clock at which
// the run was lost.
std::string run_text(const PlayerRun& run) {
    return run.won ? format("%.1f/%d", run.clock, run.stars) : format("x%.1f", run.clock);
}

// Adding half of the whole before the integer division rounds to the nearest percent: 2 of 3 gives
// (200 + 1) / 3 = 67%. A whole of zero gives a dash instead of a division by zero.
std::string percent(int part, int whole) { return whole ? format("%d%%", (100 * part + whole / 2) / whole) : "-"; }

std::string cells_text(const std::vector<Cell>& way) {
    std::string text;
    for (const Cell& c : way) text += format("%s(%d,%d)", text.empty() ? "" : " ", c.first, c.second);
    return text;
}

std::string levels_text(const std::vector<int>& levels) {
    if (levels.empty()) return "none";
    std::string text;
    for (int level : levels) {
        if (!text.empty()) text += ' ';
        text += std::to_string(level);
    }
    return text;
}

std::string in_play_text(bool in_play) { return in_play ? "in play" : "not in play"; }

std::string table_row(const LevelReport& r) {
    std::string careful;
    // Each run is padded to 8 characters, so five careful runs fill the 40 that the header in
    // report_text sets aside for them.
    for (const PlayerRun& run : r.careful) careful += format("%-8s", run_text(run).c_str());
    const auto median = r.careful_median_time();
    const std::string median_text = median ? format("%.1f/%d", *median, r.careful_median_stars()) : "failed";
    int off_in_play = 0;
    for (const OffRuleEntry& e : r.off_rule) off_in_play += e.in_play ? 1 : 0;
    std::string fresh;
    // A plus marks a new kind with at least one light in play, a minus one with none, so kinds a
    // and b can read a+,b-.
    for (const KindInPlay& k : r.new_kinds) fresh += format("%s%s%s", fresh.empty() ? "" : ",", k.kind.c_str(), k.in_play ? "+" : "-");
    const std::string nearest = r.nearest_level ? format("%2d %.2f", *r.nearest_level, r.nearest_similarity) : "-";
    // The column widths are spelled out here and again in the header of report_text, so a changed
    // column has to be changed in both.
    return format("%3d %7.1f/%d %6.1f  %s %-9s %3zu %6.0f %5.2f %4d/%-4d%4s %3d/%-3zu %5.1f %5.1f %-3s %3d %3d  %-8s %5.2f  %s\n", r.level,
                  r.expert.clock, r.expert.stars, r.full_star_time, careful.c_str(), median_text.c_str(), r.way_moves.size(),
                  r.way_units, r.wander_ratio, r.lights_in_play, r.lights, percent(r.lights_in_play, r.lights).c_str(),
                  off_in_play, r.off_rule.size(), r.expert.stealth_seconds, r.careful_stealth_seconds(),
                  r.expert_wins_without_stealth ? "yes" : "no", r.lit_stretches, r.waits, nearest.c_str(), r.effort(),
                  fresh.empty() ? "-" : fresh.c_str());
}

std::string details(const LevelReport& r) {
    // way_moves holds one letter for each cell move, so its length is the number of moves, to be
    // set against the grid distance.
    std::string text = format("level %d\n  way: %s (%zu cell moves, %.0f units; grid distance %d)\n", r.level,
                              cells_text(r.way).c_str(), r.way_moves.size(), r.way_units, r.shortest_moves);
    text += "  lights in play by kind:";
    for (const KindInPlay& k : r.kinds) text += format(" %s %d/%d;", k.kind.c_str(), k.in_play, k.lights);
    text += "\n";
    for (const OffRuleEntry& e : r.off_rule) {
        text += format("  off the rules: light %d, %s, %s\n", e.light, e.what.c_str(), in_play_text(e.in_play).c_str());
    }
    for (const KindInPlay& k : r.new_kinds) {
        text += format("  new kind: %s, %d of %d in play, %s\n", k.kind.c_str(), k.in_play, k.lights,
                       in_play_text(k.in_play > 0).c_str());
    }
    return text;
}

void summary_text(std::string& text, const CatalogueSummary& s) {
    text += format("expert time over the three-star time, levels 2-30: min %.2f, median %.2f, max %.2f\n",
                   s.expert_time_share_min, s.expert_time_share_median, s.expert_time_share_max);
    std::string wins;
    for (int w : s.careful_wins) {
        if (!wins.empty()) wins += ' ';
        wins += std::to_string(w);
    }
    // The 5 is written out here and in the table header, so a change of kCarefulSeeds must be
    // carried into both.
    text += "careful wins of 5 per level: " + wins + "\n";
    text += format("levels whose careful median earns 2 or 3 stars (%zu): %s\n", s.levels_median_two_or_three.size(),
                   levels_text(s.levels_median_two_or_three).c_str());
    // The overall share is worked out from counts by percent, while lowest_share is already a
    // fraction and is only scaled: 0.4 prints as 40%.
    text += format("lights in play: %d of %d (%s); lowest share %s in level %d\n", s.lights_in_play, s.lights,
                   percent(s.lights_in_play, s.lights).c_str(), format("%.0f%%", 100.0 * s.lowest_share).c_str(),
                   s.lowest_share_level);
    text += format("wander ratio: mean %.2f, lowest %.2f in level %d; %d levels go no further than the grid distance\n",
                   s.mean_wander_ratio, s.lowest_wander_ratio, s.lowest_wander_level, s.straight_levels);
    text += "levels from 16 on the expert cannot win without stealth: " + levels_text(s.need_stealth_from_16) + "\n";
    text += format("nearest pair: levels %d and %d, similarity %.2f\n", s.nearest_pair.first, s.nearest_pair.second,
                   s.nearest_pair_similarity);
    text += format("effort against level number: Spearman %.2f\n", s.effort_rank_correlation);
}

// Writes only the array, because level_json uses it under two keys, kinds and new_kinds, and
// writes the key itself. An empty list gives an empty array.
void kinds_json(JsonWriter& json, const std::vector<KindInPlay>& kinds) {
    json.begin_array();
    for (const KindInPlay& k : kinds) {
        json.begin_object().member("kind", k.kind).member("lights", k.lights).member("in_play", k.in_play).end_object();
    }
    json.end_array();
}

// Writes one object and no key, so it serves both as the value of expert and as an element of the
// careful array.
void run_json(JsonWriter& json, const PlayerRun& run) {
    json.begin_object().member("won", run.won).member("clock", run.clock).member("stars", run.stars);
    json.member("stealth_seconds", run.stealth_seconds).end_object();
}

// Writes one complete object, so it can stand alone or be an element of the levels array. Each key
// must be followed by exactly one value, object or array.
void level_json(JsonWriter& json, const LevelReport& r) {
    json.begin_object().member("level", r.level);
    json.member("three_star_time", r.full_star_time).member("two_star_time", r.two_star_time);
    json.key("expert");
    run_json(json, r.expert);
    json.key("careful").begin_array();
    for (const PlayerRun& run : r.careful) run_json(json, run);
    json.end_array();
    json.member("careful_wins", r.careful_wins());
    // The key is written in either case; when too many careful runs failed for a median, its value
    // is null.
    json.key("careful_median_time");
    if (const auto median = r.careful_median_time()) {
        json.value(*median);
    } else {
        json.null();
    }
    json.member("careful_median_stars", r.careful_median_stars());
    json.member("careful_stealth_seconds", r.careful_stealth_seconds());
    json.member("expert_wins_without_stealth", r.expert_wins_without_stealth);
    // The way object stays open over the next statements until the end_object after grid_distance.
    // Each cell becomes a two-number array of column and row.
    json.key("way").begin_object().key("cells").begin_array();
    for (const Cell& c : r.way) json.begin_array().value(c.first).value(c.second).end_array();
    json.end_array();
    json.member("moves", r.way_moves).member("cell_moves", static_cast<int>(r.way_moves.size()));
    json.member("units", r.way_units).member("grid_distance", r.shortest_moves).end_object();
    json.member("wander_ratio", r.wander_ratio);
    json.member("lights", r.lights).member("lights_in_play", r.lights_in_play);
    json.key("kinds");
    kinds_json(json, r.kinds);
    json.key("off_rule").begin_array();
    for (const OffRuleEntry& e : r.off_rule) {
        json.begin_object().member("light", e.light).member("what", e.what).member("in_play", e.in_play).end_object();
    }
    json.end_array();
    json.key("new_kinds");
    kinds_json(json, r.new_kinds);
    json.member("lit_stretches", r.lit_stretches).member("waits", r.waits);
    json.key("similarity").begin_array();
    for (const auto& [level, s] : r.similarities) json.begin_object().member("level", level).member("similarity", s).end_object();
    json.end_array();
    json.key("nearest");
    // For a report that was compared with no other level, nearest is null and the similarity array
    // above is empty.
    if (r.nearest_level) {
        json.begin_object().member("level", *r.nearest_level).member("similarity", r.nearest_similarity).end_object();
    } else {
        json.null();
    }
    json.member("effort", r.effort());
    json.end_object();
}

}  // namespace

std::string report_text(const std::vector<LevelReport>& reports, const std::optional<CatalogueSummary>& summary) {
    std::string text = format("%3s %9s %6s  %-40s %-9s %3s %6s %5s %9s %4s %7s %5s %5s %-3s %3s %3s  %-8s %5s  %s\n", "lvl",
                              "expert", "3star", "careful seeds 1-5 (time/stars, x failed)", "median", "way", "units",
                              "wand", "in play", "", "offrule", "st.e", "st.c", "nos", "lit", "wai", "nearest", "effort",
                              "new kinds (+ in play)");
    for (const LevelReport& r : reports) text += table_row(r);
    // The table is finished for all levels before the first details block, so the reports are gone
    // through twice.
    text += "\n";
    for (const LevelReport& r : reports) text += details(r);
    if (summary) {
        text += "\n";
        summary_text(text, *summary);
    }
    return text;
}

std::string report_json(const LevelReport& report) {
    JsonWriter json;
    level_json(json, report);
    return json.text() + "\n";
}

std::string report_json(const std::vector<LevelReport>& reports, const CatalogueSummary& s) {
    JsonWriter json;
    json.begin_object().key("levels").begin_array();
    for (const LevelReport& r : reports) level_json(json, r);
    json.end_array();
    json.key("summary").begin_object();
    // This object, like those for wander_ratio and nearest_pair below, spans two statements and is
    // closed at the end of the second.
    json.key("expert_time_over_three_star_time").begin_object().member("min", s.expert_time_share_min);
    json.member("median", s.expert_time_share_median).member("max", s.expert_time_share_max).end_object();
    json.key("careful_wins").array(s.careful_wins);
    json.key("levels_median_two_or_three_stars").array(s.levels_median_two_or_three);
    json.member("lights", s.lights).member("lights_in_play", s.lights_in_play);
    // The share stays a fraction here, where the text shows a percentage.
    json.key("lowest_share").begin_object().member("level", s.lowest_share_level).member("share", s.lowest_share).end_object();
    json.key("wander_ratio").begin_object().member("mean", s.mean_wander_ratio).member("lowest", s.lowest_wander_ratio);
    json.member("lowest_level", s.lowest_wander_level).member("straight_levels", s.straight_levels).end_object();
    json.key("need_stealth_from_16").array(s.need_stealth_from_16);
    json.key("nearest_pair").begin_object().key("levels").begin_array().value(s.nearest_pair.first).value(s.nearest_pair.second);
    json.end_array().member("similarity", s.nearest_pair_similarity).end_object();
    json.member("effort_rank_correlation", s.effort_rank_correlation);
    json.end_object().end_object();
    return json.text() + "\n";
}

}  // namespace blindspot::report
