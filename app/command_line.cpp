/*
 * Turns the program's arguments into a CommandLine, or into one error text. parse_command_line
 * walks the arguments once; its small lambdas fetch a flag's value, move the shared index past it
 * and word the errors, and the first error ends the parsing. Rules between flags wait for
 * combination_fault after the loop, so the order in which flags are written does not matter:
 * "--json --level-report 3" is as good as the reverse.
 */
#include "app/command_line.h"

#include <charconv>
#include <limits>
#include <set>

#include "drive/printable_text.h"
#include "drive/touch_script.h"

namespace blindspot {
namespace {

// T is deduced from `out`, `low` and `high` together, so the bounds must have exactly the type of
// `out`; hence 0LL and std::uint64_t{0} at the calls.
template <class T>
bool parse_number(const std::string& text, T& out, T low, T high) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x" stops at the x and is refused, and so are an empty
    // text, " 5", "+5" and a number too large for T. On a refusal `out` keeps its old value.
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
    out = value;
    return true;
}

bool parse_level(const std::string& text, std::optional<int>& out) {
    int n = 0;
    if (!parse_number(text, n, 1, 30)) return false;
    out = n;
    return true;
}

// "-h", "--level"; a negative number such as "-1" is a value, and is refused as one.
bool looks_like_flag(const std::string& text) {
    // A lone "-" and a text such as "-.5" count as values too.
    return text.size() > 1 && text[0] == '-' && !(text[1] >= '0' && text[1] <= '9') && text[1] != '.';
}

// The rules between flags, once all are read; an empty text when they hold.
std::string combination_fault(const CommandLine& cl, int flag_count) {
    const bool report = cl.level_report || cl.level_report_all;
    if (cl.json && !report) return "--json goes only with --level-report";
    if (cl.route && !cl.render_level) return "--route goes only with --render-level";
    const bool tool = cl.dump_level || cl.render_level || report;
    // flag_count counts flags, not their values. "--level-report 3 --json" counts 2, less 1 for
    // --json, which leaves 1 and passes; with --headless added it leaves 2 and is refused.
    const int tool_flags = flag_count - (cl.json ? 1 : 0) - (cl.route ? 1 : 0);
    if (tool && tool_flags > 1) {
        // With two tools given, only one is named, in the order dump, render, report.
        return std::string(cl.dump_level ? "--dump-level" : cl.render_level ? "--render-level" : "--level-report") + " stands alone";
    }
    if (cl.fullscreen && cl.headless) return "--fullscreen needs a window and cannot be combined with --headless";
    const bool autoplay = cl.autoplay || cl.autoplay_all;
    if (cl.autoplay_all && !cl.headless) return "--autoplay all needs --headless: it plays the 30 levels as fast as it can";
    // From here on the rules build on each other: the --seed rules below can take for granted that
    // an autoplay run was asked for.
    if (autoplay && (cl.level || cl.script)) return "--autoplay cannot be combined with --level or --script";
    if (!autoplay && (cl.careful_player || cl.seed || cl.no_stealth)) return "--player, --seed and --no-stealth go with --autoplay";
    if (cl.seed && !cl.careful_player) return "--seed goes with --player careful";
    if (cl.autoplay_all && cl.seed) return "--autoplay all --player careful plays seeds 1 to 5 and takes no --seed";
    if (cl.autoplay_all && (cl.data_dir || cl.record || cl.print_state || cl.screenshot)) {
        return "--autoplay all plays each level in a temporary data directory of its own and cannot be combined "
               "with --data-dir, --record, --print-state or --screenshot";
    }
    return {};
}

}  // namespace

// The ranges and defaults in this text are written out by hand, so a change to a limit in
// parse_command_line or to a default in CommandLine has to be made here as well.
std::string usage_text() {
    return "usage: blindspot [options]\n"
           "  --data-dir DIR          keep Settings.data and GameData.data in DIR\n"
           "  --headless              no window and no audio device; fixed frames as fast as possible\n"
           "  --fullscreen            start in fullscreen (F11 or Alt+Enter toggles it)\n"
           "  --fps N                 frame rate of a headless run and of autoplay (1-1000, default 60)\n"
           "  --frames N              quit after N frames\n"
           "  --script FILE           feed touches from FILE (see README)\n"
           "  --print-state           print the game state as JSON on stdout at exit\n"
           "  --screenshot FILE       write the last frame as a PNG at exit\n"
           "  --level N               start straight in level N (1-30), for testing and development\n"
           "  --autoplay N            let the bot play level N; exit 0 on a win, 1 on a failure. In a window it\n"
           "                          plays at real speed with sound, to be watched; with --headless, as fast as it can\n"
           "  --autoplay all          let the bot play levels 1-30, each in a fresh game; exit 0 when all are won\n"
           "  --player expert|careful who plays an --autoplay run: the expert bot (default), or a careful player\n"
           "                          who reacts late, aims a little off and keeps clear (all: seeds 1 to 5)\n"
           "  --seed S                the careful player's seed (default 1)\n"
           "  --no-stealth            the player never presses stealth\n"
           "  --record FILE           write the run's touches to FILE as a script that replays it\n"
           "  --dump-level N          print level N's description as JSON and exit\n"
           "  --render-level N FILE   draw the whole maze of level N into the PNG FILE and exit\n"
           "  --route                 with --render-level: draw the bot's way and mark the lights it meets\n"
           "  --level-report N        play level N with both players and print what a designer measures\n"
           "  --level-report all      the same for levels 1-30, with figures over all of them\n"
           "  --json                  with --level-report: print the report as JSON\n"
           "  --help                  show this text\n";
}

std::optional<CommandLine> parse_command_line(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    int flag_count = 0;
    // A flag given twice would keep one of its values silently: say so instead.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The reference stays on the flag's own element when value() moves `i` on, so later
        // messages still name the flag and not its value.
        const std::string& flag = args[i];
        ++flag_count;
        // "-h" is stored as "--help", so the two together count as a repeat. The value plays no
        // part: "--autoplay all --autoplay 3" is refused as well.
        if (!seen.insert(flag == "-h" ? "--help" : flag).second) {
            error = printable(flag) + " is given twice";
            return std::nullopt;
        }
        // Returns the next argument and steps over it, or null with `error` already set, so a
        // caller only has to give up. The flag goes into the messages as it stands because value()
        // is called only once the flag has matched a known name.
        const auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = flag + " needs a value";
                return nullptr;
            }
            // A forgotten value would take the next flag as a name ("--data-dir --headless").
            if (looks_like_flag(args[i + 1])) {
                error = flag + " needs a value, not the flag '" + printable(args[i + 1]) +
                        "' (for a file of that name, write ./" + printable(args[i + 1]) + ")";
                return nullptr;
            }
            // Moves the loop's own index, so that the loop's ++i lands on the next flag. Each
            // further call for the same flag takes one more value.
            return &args[++i];
        };
        const auto path = [&](std::optional<std::filesystem::path>& out) {
            const std::string* v = value();
            if (!v) return false;
            if (v->empty()) {
                error = flag + " needs a non-empty path";
                return false;
            }
            out = *v;
            return true;
        };
        // Returns nullopt so that a caller can set the error and leave in a single return
        // statement.
        const auto bad_value = [&](const std::string& v, const char* rule = "") {
            error = "bad value '" + printable(v) + "' for " + flag + rule;
            return std::nullopt;
        };
        constexpr const char* kLevels = " (levels run from 1 to 30)";
        constexpr const char* kLevelsOrAll = " (a level from 1 to 30, or all)";
        if (flag == "--headless") {
            cl.headless = true;
        } else if (flag == "--fullscreen") {
            cl.fullscreen = true;
        } else if (flag == "--print-state") {
            cl.print_state = true;
        } else if (flag == "--route") {
            cl.route = true;
        } else if (flag == "--json") {
            cl.json = true;
        } else if (flag == "--help" || flag == "-h") {
            cl.help = true;
        } else if (flag == "--data-dir" || flag == "--script" || flag == "--screenshot" || flag == "--record") {
            // The four members have one type, so the choice yields a reference to the member
            // itself and path() writes straight into it. The last case can only be --record, as
            // the condition above lets no other flag in.
            auto& out = flag == "--data-dir" ? cl.data_dir
                        : flag == "--script" ? cl.script
                        : flag == "--screenshot" ? cl.screenshot
                                                 : cl.record;
            if (!path(out)) return std::nullopt;
        } else if (flag == "--fps" || flag == "--frames") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            long long n = 0;
            // --fps writes directly into cl.fps, whose default of 60 stays when the flag is
            // absent. --frames goes through `n`, because its member is an optional that must stay
            // empty unless the flag was given; 0 is accepted.
            const bool ok = flag == "--fps" ? parse_number(*v, cl.fps, 1, 1000) : parse_number(*v, n, 0LL, kMostFrames);
            if (!ok) return bad_value(*v);
            if (flag == "--frames") cl.frames = n;
        } else if (flag == "--level" || flag == "--dump-level") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (!parse_level(*v, flag == "--level" ? cl.level : cl.dump_level)) return bad_value(*v, kLevels);
        } else if (flag == "--autoplay" || flag == "--level-report") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            const bool autoplay = flag == "--autoplay";
            // "all" has to be tested first, since parse_level takes only numbers and would refuse
            // it.
            if (*v == "all") {
                (autoplay ? cl.autoplay_all : cl.level_report_all) = true;
            } else if (!parse_level(*v, autoplay ? cl.autoplay : cl.level_report)) {
                return bad_value(*v, kLevelsOrAll);
            }
        } else if (flag == "--player") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (*v != "expert" && *v != "careful") return bad_value(*v, " (expert or careful)");
            cl.careful_player = *v == "careful";
        } else if (flag == "--seed") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            std::uint64_t seed = 0;
            // The full range of the type is allowed, so only the form of the text can fail: "-1"
            // is refused because from_chars takes no minus sign for an unsigned type.
            if (!parse_number(*v, seed, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max())) return bad_value(*v);
            // Stored as an optional, so that combination_fault can tell "--seed 1" from no seed at
            // all.
            cl.seed = seed;
        } else if (flag == "--no-stealth") {
            cl.no_stealth = true;
        } else if (flag == "--render-level") {
            // This flag takes two values: in "--render-level 7 maze.png" value() fetches the 7,
            // then path() calls it again for the file. Without the file, the error says that the
            // flag needs a value.
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (!parse_level(*v, cl.render_level)) return bad_value(*v, kLevels);
            std::optional<std::filesystem::path> file;
            if (!path(file)) return std::nullopt;
            cl.render_file = *file;
        } else {
            error = "unknown option '" + printable(flag) + "'";
            return std::nullopt;
        }
    }
    // Needs the finished CommandLine and the final count of flags, so it cannot move into the
    // loop.
    if (const std::string fault = combination_fault(cl, flag_count); !fault.empty()) {
        error = fault;
        return std::nullopt;
    }
    return cl;
}

}  // namespace blindspot
