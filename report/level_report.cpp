/*
 * Measures how a level plays and condenses the games into report figures. play_level does the
 * playing: an expert game, a series of careful ones and, if still needed, an expert game without
 * stealth. report_of plays nothing; it combines those results with the level's description, so the
 * plays can also come from another process. compare_ways works on finished reports and must run
 * before summarise, which reads the nearest levels it fills in.
 */
#include "report/level_report.h"

#include <algorithm>
#include <cstdlib>

#include "bot/autoplay.h"
#include "drive/harness.h"
#include "game/game_room.h"
#include "game/level_catalogue.h"
#include "level_facts/level_grid.h"
#include "level_facts/light_places.h"

namespace blindspot::report {
namespace {

// The effort's weights; the README gives the formula.
constexpr double kFailedRunStarTimes = 2.0;
// Added for each failed careful run, on top of the long time that such a run is given in the
// median.
constexpr double kFailureWeight = 0.5;
constexpr double kLitStretchWeight = 0.05;
constexpr double kWaitWeight = 0.1;

// The star times are copied out of the game's state because the harness that owns it ends with the
// play.
struct Play {
    AutoplayResult result;
    double full_star_time = 0.0;
    double two_star_time = 0.0;
};

// One play in a fresh game with its own temporary data folder.
Play play(const LevelDescription* designed, int level, const bot::PlayerOptions& options) {
    Harness h;
    // Handed over before autoplay_level, so that the game room already has the description when
    // the level is played.
    if (designed) h.node("Game_room").behaviour_as<game_room>()->DesignedLevel = designed;
    Play p;
    p.result = autoplay_level(h, level, options);
    const std::size_t index = GlobalVariableScope::level_index(level);
    p.full_star_time = h.g().GameFullStarTime[index];
    p.two_star_time = h.g().GameTwoStarTime[index];
    return p;
}

// A failed run gets 0 stars whatever the game shows, so it pulls the median of the stars down.
PlayerRun run_of(const AutoplayResult& r) {
    return {r.accomplished, r.clock, r.accomplished ? r.stars : 0, r.figures.stealth_seconds};
}

// Interaction lights by shape, the other builders each as one kind.
std::string kind_of(const LightDescription& light) {
    // std::visit needs an overload for each kind of light, so a new kind does not compile until it
    // has a name here. The names also serve as keys: lights with equal names are counted as one
    // kind.
    struct Namer {
        std::string operator()(const StaticLightDescription&) const { return "static"; }
        std::string operator()(const MovingLightDescription&) const { return "moving"; }
        std::string operator()(const InteractionLightDescription& l) const {
            switch (l.index) {
                case 0: return "interaction circle";
                case 1: return "interaction square";
                case 4: return "upright bar";
                case 5: return "lying bar";
                // Each remaining index forms a kind of its own, such as "interaction 2".
                default: return "interaction " + std::to_string(l.index);
            }
        }
        std::string operator()(const RotatingLightDescription&) const { return "rotating"; }
        std::string operator()(const CustomRotatingLightDescription&) const { return "custom rotating"; }
    };
    return std::visit(Namer{}, light);
}

const char* place_text(InteractionPlace place) {
    using P = InteractionPlace;
    switch (place) {
        case P::usual: return "at its usual point";
        case P::circle_on_vertical_border: return "circle on a vertical border";
        case P::square_on_border: return "square on a border";
        case P::upright_bar_across_rows: return "upright bar across rows";
        case P::off_grid: return "interaction light off the grid";
        case P::upright_bar_short_of_border: return "upright bar short of its border";
        case P::elsewhere: return "interaction light off its usual point";
    }
    return "";
}

// One light can give several entries: one for its place and one for each earlier light it equals.
// Three equal interaction lights 0, 1 and 2 give three repeat entries: 1 repeats 0, 2 repeats 0
// and 2 repeats 1.
std::vector<OffRuleEntry> off_rule_entries(const LevelDescription& d, const std::vector<std::uint8_t>& in_play) {
    const LevelGrid grid(d);
    // The flags may be fewer than the lights; a light without a flag counts as not in play.
    const auto played = [&](std::size_t i) { return i < in_play.size() && in_play[i] != 0; };
    std::vector<OffRuleEntry> entries;
    for (std::size_t i = 0; i < d.Lights.size(); ++i) {
        const int index = static_cast<int>(i);
        if (const auto* l = std::get_if<InteractionLightDescription>(&d.Lights[i])) {
            const auto place = interaction_place(grid, *l, d.Level);
            if (place != InteractionPlace::usual) entries.push_back({index, place_text(place), played(i)});
            for (std::size_t j = 0; j < i; ++j) {
                const auto* earlier = std::get_if<InteractionLightDescription>(&d.Lights[j]);
                if (earlier && *earlier == *l) {
                    // A repeat counts as in play when either light of the pair was.
                    entries.push_back({index, "repeats light " + std::to_string(j), played(i) || played(j)});
                }
            }
        } else if (const auto* c = std::get_if<CustomRotatingLightDescription>(&d.Lights[i])) {
            if (!grid.inner_corner(c->Position)) entries.push_back({index, "custom rotating off the corners", played(i)});
        }
    }
    return entries;
}

// Kinds stand in the order in which the level's lights first show them, which a sorted map would
// not keep.
std::vector<KindInPlay> kinds_in_play(const LevelDescription& d, const std::vector<std::uint8_t>& in_play) {
    std::vector<KindInPlay> kinds;
    for (std::size_t i = 0; i < d.Lights.size(); ++i) {
        const std::string kind = kind_of(d.Lights[i]);
        auto it = std::find_if(kinds.begin(), kinds.end(), [&](const KindInPlay& k) { return k.kind == kind; });
        // insert gives the new entry's iterator, so the counting below serves found and new kinds
        // alike.
        if (it == kinds.end()) it = kinds.insert(kinds.end(), KindInPlay{kind});
        ++it->lights;
        if (i < in_play.size() && in_play[i]) ++it->in_play;
    }
    return kinds;
}

// Looks through the catalogue from level 1 up to the one before, skipping numbers without a
// description. For level 1 nothing is searched, so each of its kinds is new.
bool earlier_level_has(int level, const std::string& kind) {
    for (int earlier = 1; earlier < level; ++earlier) {
        const LevelDescription* d = level_description(earlier);
        if (!d) continue;
        for (const LightDescription& light : d->Lights) {
            if (kind_of(light) == kind) return true;
        }
    }
    return false;
}

// Sorts its own copy, so the caller's order stays. An even count takes the mean of the middle two:
// 3, 1, 2, 10 gives 2.5.
double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

}  // namespace

int LevelReport::careful_wins() const {
    return static_cast<int>(std::count_if(careful.begin(), careful.end(), [](const PlayerRun& r) { return r.won; }));
}

// The median over all careful runs, with a failure ranked slower than any win. It exists only when
// more than half of the runs are won: of five runs, three wins give the slowest of the three and
// two wins give nothing.
std::optional<double> LevelReport::careful_median_time() const {
    std::vector<double> won;
    for (const PlayerRun& r : careful) {
        if (r.won) won.push_back(r.clock);
    }
    const std::size_t middle = careful.size() / 2;
    if (won.size() <= middle) return std::nullopt;
    std::sort(won.begin(), won.end());
    return won[middle];
}

// Sorting from the highest makes an even count take the lower of the middle two: 3, 3, 1, 0 gives
// 1.
int LevelReport::careful_median_stars() const {
    std::vector<int> stars;
    for (const PlayerRun& r : careful) stars.push_back(r.stars);
    if (stars.empty()) return 0;
    std::sort(stars.begin(), stars.end(), std::greater<>());
    return stars[stars.size() / 2];
}

// Failed runs count in this mean too.
double LevelReport::careful_stealth_seconds() const {
    if (careful.empty()) return 0.0;
    double total = 0.0;
    for (const PlayerRun& r : careful) total += r.stealth_seconds;
    return total / static_cast<double>(careful.size());
}

// Adds the median time, in full star times, to weighted counts. With a star time of 40, wins at
// 30, 40 and 50 and two failures counted as 80 each, the median is 50 and the share 1.25. The
// failures add 1.0, four lit stretches 0.2 and three waits 0.3, which makes 2.75.
double effort_of(const std::vector<PlayerRun>& careful, double full_star_time, int lit_stretches, int waits) {
    std::vector<double> clocks;
    int failures = 0;
    for (const PlayerRun& r : careful) {
        clocks.push_back(r.won ? r.clock : kFailedRunStarTimes * full_star_time);
        failures += r.won ? 0 : 1;
    }
    // Without a star time or any run there is nothing to divide, and only the weighted counts
    // remain.
    const double time_share = full_star_time > 0.0 && !clocks.empty() ? median(clocks) / full_star_time : 0.0;
    return time_share + kFailureWeight * failures + kLitStretchWeight * lit_stretches + kWaitWeight * waits;
}

double LevelReport::effort() const { return effort_of(careful, full_star_time, lit_stretches, waits); }

// The way, the lights in play, the lit stretches and the waits come from the first expert game
// alone; the careful games give only their run figures. A null designed leaves the choice of level
// to its number.
LevelPlays play_level(const LevelDescription& d, const LevelDescription* designed) {
    const int level = d.Level;
    const Play expert = play(designed, level, {});
    LevelPlays plays;
    plays.full_star_time = expert.full_star_time;
    plays.two_star_time = expert.two_star_time;
    plays.expert = run_of(expert.result);
    plays.way = expert.result.way;
    plays.way_units = expert.result.way_length;
    plays.in_play = expert.result.figures.in_play;
    plays.lit_stretches = expert.result.figures.lit_stretches;
    plays.waits = expert.result.figures.waits;
    // The seeds are fixed, so each measurement uses the same set of careful players.
    for (int seed = 1; seed <= kCarefulSeeds; ++seed) {
        plays.careful.push_back(
            run_of(play(designed, level, {bot::PlayerKind::careful, static_cast<std::uint64_t>(seed), true}).result));
    }
    // A win that never left the normal state already shows it; otherwise the expert tries
    // again with the stealth button out of reach.
    plays.expert_wins_without_stealth = (plays.expert.won && plays.expert.stealth_seconds == 0.0) ||
                                        play(designed, level, {bot::PlayerKind::expert, 1, false}).result.accomplished;
    return plays;
}

// The order matters inside: the way must be set before its moves and wander ratio are taken from
// it, and the kinds before the new ones are picked out.
LevelReport report_of(const LevelDescription& d, const LevelPlays& plays) {
    LevelReport r;
    r.level = d.Level;
    r.full_star_time = plays.full_star_time;
    r.two_star_time = plays.two_star_time;
    r.expert = plays.expert;
    r.careful = plays.careful;
    r.expert_wins_without_stealth = plays.expert_wins_without_stealth;

    r.way = plays.way;
    r.way_units = plays.way_units;
    r.way_moves = way_moves(r.way);
    const Cell spawn = cell_of(d.SpawnPosition);
    const Cell info = cell_of(d.InfoPosition);
    const Cell exit = cell_of(d.GoalPosition);
    // Counts steps along rows and columns from spawn to info to exit, ignoring walls: (0, 0), (3,
    // 2), (1, 5) give 5 + 5 = 10.
    r.shortest_moves = std::abs(spawn.first - info.first) + std::abs(spawn.second - info.second) +
                       std::abs(info.first - exit.first) + std::abs(info.second - exit.second);
    r.wander_ratio = wander_ratio(r.way, spawn, info, exit);

    const auto& in_play = plays.in_play;
    r.lights = static_cast<int>(d.Lights.size());
    r.lights_in_play = static_cast<int>(std::count_if(in_play.begin(), in_play.end(), [](std::uint8_t f) { return f != 0; }));
    r.kinds = kinds_in_play(d, in_play);
    for (const KindInPlay& k : r.kinds) {
        if (!earlier_level_has(d.Level, k.kind)) r.new_kinds.push_back(k);
    }
    r.off_rule = off_rule_entries(d, in_play);
    r.lit_stretches = plays.lit_stretches;
    r.waits = plays.waits;
    return r;
}

// The description goes in twice: as the level to report on and as the one the game room is given.
LevelReport measure_level(const LevelDescription& designed) { return report_of(designed, play_level(designed, &designed)); }

LevelReport measure_level(int level) {
    const LevelDescription* d = level_description(level);
    // An unknown level gives a report with only its number set, and no game is played.
    if (!d) {
        LevelReport none;
        none.level = level;
        return none;
    }
    return report_of(*d, play_level(*d, nullptr));
}

// Plays a single expert game, which is enough to give a level's moves in the form that
// compare_ways takes.
std::string expert_way_moves(int level) { return way_moves(play(nullptr, level, {}).result.way); }

// The reports are compared with each other and with the ways in others. A level should stand in
// only one of the two lists, or it is listed twice among the similarities.
void compare_ways(std::vector<LevelReport>& reports, const std::vector<std::pair<int, std::string>>& others) {
    std::vector<std::pair<int, std::string>> ways = others;
    for (const LevelReport& r : reports) ways.emplace_back(r.level, r.way_moves);
    for (LevelReport& r : reports) {
        // Clearing first lets the comparison be repeated on the same reports without piling up
        // entries.
        r.similarities.clear();
        r.nearest_level.reset();
        r.nearest_similarity = 0.0;
        for (const auto& [level, moves] : ways) {
            if (level == r.level) continue;
            const double s = way_similarity(r.way_moves, moves);
            r.similarities.emplace_back(level, s);
            // The first other level is taken even at similarity 0; after that only a strictly
            // greater value replaces it, so a tie keeps the earlier one.
            if (!r.nearest_level || s > r.nearest_similarity) {
                r.nearest_level = level;
                r.nearest_similarity = s;
            }
        }
        // Pairs sort by their first member, which puts the list in level order.
        std::sort(r.similarities.begin(), r.similarities.end());
    }
}

CatalogueSummary summarise(const std::vector<LevelReport>& reports) {
    CatalogueSummary s;
    std::vector<double> shares;
    std::vector<double> levels;
    std::vector<double> efforts;
    double wander_total = 0.0;
    bool first = true;
    for (const LevelReport& r : reports) {
        // Level 1 stays out of the time shares, as does a level without a star time, which could
        // not be divided by.
        if (r.level >= 2 && r.full_star_time > 0.0) shares.push_back(r.expert.clock / r.full_star_time);
        s.careful_wins.push_back(r.careful_wins());
        if (r.careful_median_stars() >= 2) s.levels_median_two_or_three.push_back(r.level);
        s.lights += r.lights;
        s.lights_in_play += r.lights_in_play;
        // A level without lights counts as fully used, which also avoids dividing by zero.
        const double share = r.lights ? static_cast<double>(r.lights_in_play) / r.lights : 1.0;
        // The first report sets the lowest values whatever they held before; later ones must be
        // strictly lower, so a tie keeps the earlier level.
        if (first || share < s.lowest_share) {
            s.lowest_share = share;
            s.lowest_share_level = r.level;
        }
        wander_total += r.wander_ratio;
        if (r.wander_ratio <= 1.0) ++s.straight_levels;
        if (first || r.wander_ratio < s.lowest_wander_ratio) {
            s.lowest_wander_ratio = r.wander_ratio;
            s.lowest_wander_level = r.level;
        }
        if (r.level >= 16 && !r.expert_wins_without_stealth) s.need_stealth_from_16.push_back(r.level);
        // A pair can turn up from both of its levels; the strict comparison keeps the first, and
        // the smaller level number is stored in front.
        if (r.nearest_level && r.nearest_similarity > s.nearest_pair_similarity) {
            s.nearest_pair_similarity = r.nearest_similarity;
            s.nearest_pair = {std::min(r.level, *r.nearest_level), std::max(r.level, *r.nearest_level)};
        }
        levels.push_back(r.level);
        efforts.push_back(r.effort());
        first = false;
    }
    // With no shares, min_element and max_element would give the end iterator, which must not be
    // read.
    if (!shares.empty()) {
        s.expert_time_share_min = *std::min_element(shares.begin(), shares.end());
        s.expert_time_share_max = *std::max_element(shares.begin(), shares.end());
        s.expert_time_share_median = median(shares);
    }
    if (!reports.empty()) s.mean_wander_ratio = wander_total / static_cast<double>(reports.size());
    // Both lists get one entry per report in the same pass, so equal positions belong to the same
    // level.
    s.effort_rank_correlation = rank_correlation(efforts, levels);
    return s;
}

}  // namespace blindspot::report
