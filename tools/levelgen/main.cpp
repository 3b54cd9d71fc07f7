// blindspot_levelgen: designs levels 2 to 30 from fixed seeds and writes them as data.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <variant>

#include "bot/autoplay.h"
#include "game/game_room.h"
#include "game/level_catalogue.h"
#include "level_rules/level_rule_check.h"
#include "tools/levelgen/ascii_map.h"
#include "tools/levelgen/level_plan.h"
#include "tools/levelgen/level_search.h"
#include "tools/levelgen/level_source.h"
#include "tools/levelgen/star_times.h"

namespace {

using namespace blindspot;
using namespace blindspot::levelgen;

// Shown on std::cout with exit code 0 for --help, and on std::cerr with exit code 2 by fail_usage.
constexpr const char* kUsage =
    "usage: blindspot_levelgen [--write | --check] [--level N] [--validate] [--search] [--source-dir DIR]\n"
    "  --level N       design level N (2-30) only and print its report (default: all of them)\n"
    "  --write         write the chosen levels to DIR/game/levels/level_NN.txt\n"
    "  --check         compare the chosen levels with those files; exit 1 when one differs\n"
    "  --validate      let the bot play every chosen level in the real game\n"
    "  --search        search afresh instead of taking the recorded seeds; with --validate only\n"
    "                  candidates that the bot wins with three stars are taken\n"
    "  --seed S        with --level: show the candidate of seed S (and --share X, default 0.5) instead\n"
    "  --judge         with --level: play the recorded level by both players and print its figures\n"
    "  --design SECS   with --level: design the level by play for up to SECS seconds (from seed 1, or\n"
    "                  from --seed S) and print the\n"
    "                  choice to record, the figures of every candidate played and the map\n"
    "  --source-dir D  the project root (default: the current directory)\n";

// Sums up one candidate in a single line without a line break; the callers add it. The closing
// percentage sets the estimated time against full_star_time: an estimate of 45 s against 60 s
// gives 75%.
std::string report(const Candidate& candidate) {
    const int level = candidate.description.Level;
    const RouteEstimate& e = candidate.estimate;
    const double star = full_star_time(level);
    // A stream of its own keeps std::fixed and the precision away from std::cout, where main
    // prints the route share again in the default format.
    std::ostringstream out;
    // Each precision holds until the next one is set: whole units for the length, one decimal for
    // both times, none for the percentage. The share comes before std::fixed and so keeps its own
    // decimals.
    out << "level " << std::setw(2) << level << ": seed " << candidate.seed << ", share " << candidate.route_share << ", route "
        << candidate.route.cells.size() << " cells (" << std::fixed << std::setprecision(0) << candidate.route.length << " units), "
        << e.route_lights << " interaction lights in " << e.lit_stretches << " lit stretches (longest " << e.longest_stretch
        << "), " << e.dynamic_lights_near << " moving/turning near; estimate " << std::setprecision(1) << e.time << " s of "
        << star << " s (" << std::setprecision(0) << 100.0 * e.time / star << "%)";
    return out.str();
}

// Handed to search_level as its extra test when --search and --validate are both given. An empty
// string accepts the candidate; other text is the reason for passing it over.
std::string bot_verdict(const Candidate& candidate) {
    const AutoplayResult result = play_candidate(candidate);
    if (!result.accomplished) return "the bot failed";
    return result.stars < 3 ? "the bot won with fewer than three stars" : "";
}

// Returns the exit code so that main can write `return fail_usage(...)`. Code 2 tells a refused
// command line from code 1, which stands for a level or check that failed.
int fail_usage(const std::string& message) {
    std::cerr << "blindspot_levelgen: " << message << "\n" << kUsage;
    return 2;
}

}  // namespace

// Reads the options first, then runs one of three courses: --judge and --design finish on their
// own and return, everything else goes through the loop over the levels. That loop counts failures
// instead of stopping, so one run reports on all chosen levels; only a failed write ends it early.
int main(int argc, char** argv) {
    bool write = false;
    bool check = false;
    bool validate = false;
    bool search = false;
    // 0 stands for all levels; the parser takes only 2 to 30, so the two cannot clash.
    int only = 0;
    // 0 means that no seed was given, which is why --seed refuses values below 1.
    unsigned seed = 0;
    double share = 0.5;
    // Above zero selects the design mode; the parser refuses zero and less.
    double design_seconds = 0.0;
    bool judge_recorded = false;
    std::filesystem::path source_dir = std::filesystem::current_path();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--write") {
            write = true;
        } else if (arg == "--check") {
            check = true;
        } else if (arg == "--validate") {
            validate = true;
        } else if (arg == "--search") {
            search = true;
        } else if (arg == "--judge") {
            judge_recorded = true;
        } else if (arg == "--level" || arg == "--source-dir" || arg == "--seed" || arg == "--share" || arg == "--design") {
            // These options take the next argument as their value. The ++i below steps over it, so
            // that the loop does not read it as an option too.
            if (i + 1 >= argc) return fail_usage(arg + " needs a value");
            const std::string value = argv[++i];
            if (arg == "--source-dir") {
                source_dir = value;
                continue;
            }
            if (arg == "--design") {
                char* end = nullptr;
                design_seconds = std::strtod(value.c_str(), &end);
                // The empty check is needed because strtod leaves `end` on the terminator for an
                // empty string as well. `*end` catches trailing text such as "10s", and the
                // negated comparison also turns down a NaN, which a plain `<= 0.0` would let
                // through.
                if (value.empty() || *end != '\0' || !(design_seconds > 0.0)) return fail_usage("--design wants a number of seconds");
                continue;
            }
            if (arg == "--share") {
                char* end = nullptr;
                share = std::strtod(value.c_str(), &end);
                if (value.empty() || *end != '\0' || share < 0.0 || share > 1.0) return fail_usage("--share wants a number from 0 to 1");
                continue;
            }
            if (arg == "--seed") {
                char* end = nullptr;
                const long n = std::strtol(value.c_str(), &end, 10);
                if (value.empty() || *end != '\0' || n < 1) return fail_usage("--seed wants a positive number, not '" + value + "'");
                seed = static_cast<unsigned>(n);
                continue;
            }
            // Only --level is left here, since the other options with a value have continued the
            // loop. Level 1 is refused because it is not generated: the catalogue check at the end
            // takes it as it stands.
            char* end = nullptr;
            const long n = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || n < 2 || n > 30) return fail_usage("--level wants a number from 2 to 30, not '" + value + "'");
            only = static_cast<int>(n);
        } else if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else {
            return fail_usage("unknown option '" + arg + "'");
        }
    }
    // In the level loop a seed comes before both the recorded choice and the search, so --search
    // would have no effect beside it. A seed also needs one level to be built for.
    if (seed && (!only || write || search)) return fail_usage("--seed wants --level and no --write or --search");
    // With --design, --seed is where its search begins.
    if (judge_recorded) {
        // This mode returns before the level loop, so the options refused here would otherwise be
        // dropped without a word.
        if (!only || write || check || search || seed || design_seconds > 0.0) return fail_usage("--judge wants --level and nothing else");
        std::map<std::string, int> rejections;
        const std::optional<Candidate> candidate = chosen_level(only, rejections);
        if (!candidate) return fail_usage("level " + std::to_string(only) + " has no recorded choice that fits");
        const PlayVerdict verdict = judge_by_play(*candidate, level_plan(only).stealth_corridor);
        std::cout << "level " << only << ": " << verdict.summary() << "\n";
        // Only a shortfall of exactly zero counts as success, so a script can tell from the exit
        // code whether the recorded level still holds up in play.
        return verdict.shortfall == 0.0 ? 0 : 1;
    }
    if (design_seconds > 0.0) {
        if (!only || write || check || search) return fail_usage("--design wants --level and nothing else");
        // The search begins at seed 1 unless --seed names another start. The callback prints the
        // figures of a played candidate and flushes, so that progress shows while the search is
        // still running.
        const auto design = design_level(only, design_seconds, seed ? seed : 1, [](const Candidate& c, const PlayVerdict& v) {
            std::cout << "  seed " << c.seed << " share " << c.route_share << ": " << v.summary() << "\n" << std::flush;
        });
        if (!design) {
            std::cout << "level " << only << ": no candidate to play\n";
            return 1;
        }
        // The braces hold level, share, seed and method in the order of a recorded choice, for
        // example {7, 0.5, 12, Method::by_play}. They are printed even when the verdict falls
        // short; the exit code tells the two cases apart.
        std::cout << report(design->candidate) << "\n" << ascii_map(design->candidate) << "choice: {" << only << ", "
                  << design->candidate.route_share << ", " << design->candidate.seed << ", Method::by_play}, " << design->verdict.summary() << "\n";
        return design->verdict.shortfall == 0.0 ? 0 : 1;
    }
    if (write && check) return fail_usage("--write and --check exclude each other");
    // Checked before any level is designed, because std::ofstream does not create missing folders
    // and the work would be done before the first write failed.
    if ((write || check) && !std::filesystem::is_directory(source_dir / "game" / "levels")) {
        return fail_usage("no game/levels folder under '" + source_dir.string() + "'");
    }

    // Adds up levels without a candidate, bot runs below three stars, files that differ and broken
    // catalogue rules. Anything above zero makes the exit code 1.
    int failures = 0;
    std::vector<Candidate> chosen;
    // With --level 7 the loop runs from 7 to 7, without it from 2 to 30.
    for (int level = only ? only : 2; level <= (only ? only : 30); ++level) {
        std::map<std::string, int> rejections;
        std::optional<Candidate> candidate;
        if (seed) {
            std::string why;
            candidate = build_candidate(level, seed, share, Method::by_play, why);
            // A candidate that was built but fails judge is kept on purpose: its reason is printed
            // here and its report and map still follow, which shows what is wrong with the seed.
            if (candidate) why = judge(*candidate);
            if (!why.empty()) std::cout << "  seed " << seed << ": " << why << "\n";
            if (candidate) {
                std::cout << "  reached " << candidate->estimate.furthest << " of " << candidate->route.length << " units, "
                          << candidate->estimate.blocked_positions << " route positions under static lights\n";
            }
        } else if (search) {
            // Without --validate an empty std::function goes in, meaning no extra test. Its type
            // is spelled out so that both sides of the conditional have a common type.
            candidate = search_level(level, rejections, validate ? bot_verdict : std::function<std::string(const Candidate&)>{});
        } else {
            candidate = chosen_level(level, rejections);
        }
        // The tally of reasons appears for a single level or when nothing fitted; a full run that
        // succeeds stays short.
        if (!candidate || only) {
            for (const auto& [why, count] : rejections) std::cout << "  passed over " << count << ": " << why << "\n";
        }
        if (!candidate) {
            std::cout << "level " << level << ": no candidate fits\n";
            // The run goes on with the next level, but the count now keeps the catalogue check
            // from running on an incomplete set.
            ++failures;
            continue;
        }
        std::cout << report(*candidate) << "\n" << ascii_map(*candidate);
        for (std::size_t i = 0; i < candidate->light_notes.size(); ++i) {
            if (only) std::cout << "  light " << i << ": " << candidate->light_notes[i] << "\n";
        }
        if (validate) {
            // Played here for recorded and seeded candidates too, which have not been through
            // bot_verdict in this run.
            const AutoplayResult result = play_candidate(*candidate);
            std::cout << "  bot: " << (result.accomplished ? "accomplished" : "failed") << " at " << result.clock << " s, "
                      << result.stars << " stars\n";
            if (!result.accomplished || result.stars < 3) ++failures;
        }
        // Pads to two digits: level 7 gives level_07.txt, level 12 gives level_12.txt.
        const std::string name = std::string("level_") + (level < 10 ? "0" : "") + std::to_string(level) + ".txt";
        if (check) {
            std::ifstream file(source_dir / "game" / "levels" / name);
            std::ostringstream committed;
            // A file that cannot be opened leaves `committed` empty, so a missing level is
            // reported as differing rather than passed over.
            committed << file.rdbuf();
            if (committed.str() != level_source(*candidate)) {
                std::cout << "  " << name << " differs from what the generator makes\n";
                ++failures;
            }
        }
        if (write) {
            std::ofstream file(source_dir / "game" / "levels" / name);
            file << level_source(*candidate);
            // Stops the whole run at once. Files of earlier levels in the same run are already
            // written by then.
            if (!file) {
                std::cerr << "blindspot_levelgen: could not write " << name << "\n";
                return 1;
            }
        }
        // Must stay the last use of the candidate in the loop, as the move empties it.
        chosen.push_back(std::move(*candidate));
        std::cout << std::flush;
    }
    // Rules across levels make sense only for the full set, so a single level or an earlier
    // failure skips them.
    if (!only && failures == 0) {
        // The rules over all levels: the chosen ones with level 1 as it stands.
        std::vector<const LevelDescription*> all{level_description(1)};
        // These pointers reach into `chosen`, which must not grow or move from here on. With level
        // 1 put in first, the list is in level order.
        for (const Candidate& candidate : chosen) all.push_back(&candidate.description);
        const std::vector<LevelRuleFault> faults = check_catalogue_rules(all);
        for (const LevelRuleFault& fault : faults) std::cout << describe(fault) << "\n";
        std::cout << (faults.empty() ? "the catalogue keeps every rule\n" : "the catalogue breaks rules\n");
        failures += static_cast<int>(faults.size());
    }
    return failures == 0 ? 0 : 1;
}
