/*
 * Writes a level's plays as keyword-led groups of numbers and reads them back. Writer and reader
 * go through the same fields in the same order, so a change to one needs the same change in the
 * other. Each list is preceded by its length, and the reader gives up at the first word or number
 * that does not fit.
 */
#include "report/level_plays_text.h"

#include <cstdio>
#include <sstream>

namespace blindspot::report {
namespace {

constexpr const char* kHeader = "blindspot-level-plays 1";
// Checked before a list is resized, so a damaged length is refused instead of claiming a huge
// amount of memory.
constexpr std::size_t kMostEntries = 100000;  // more cells or lights than any maze has

// Seventeen significant digits are enough to bring a double back unchanged; 0.1 is written as
// 0.10000000000000001.
std::string exact(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

void write_run(std::ostream& out, const PlayerRun& run) {
    out << run.won << " " << exact(run.clock) << " " << run.stars << " " << exact(run.stealth_seconds);
}

bool read_run(std::istream& in, PlayerRun& run) { return static_cast<bool>(in >> run.won >> run.clock >> run.stars >> run.stealth_seconds); }

bool word(std::istream& in, const char* expected) {
    std::string w;
    return (in >> w) && w == expected;
}

// A length of -1 wraps to a huge unsigned value and so fails the limit as well.
bool count(std::istream& in, const char* name, std::size_t& n) { return word(in, name) && (in >> n) && n <= kMostEntries; }

}  // namespace

std::string plays_text(const LevelPlays& p) {
    std::ostringstream out;
    out << kHeader << "\nstar_times " << exact(p.full_star_time) << " " << exact(p.two_star_time) << "\nexpert ";
    write_run(out, p.expert);
    // The length counts cells, not numbers: two cells (0, 0) and (0, 1) give "way 2 0 0 0 1".
    out << "\nway " << p.way.size();
    for (const Cell& c : p.way) out << " " << c.first << " " << c.second;
    out << "\nunits " << exact(p.way_units) << "\nin_play " << p.in_play.size();
    // Without the cast the stream would write the flag as a character, not as a digit.
    for (std::uint8_t f : p.in_play) out << " " << int(f);
    out << "\nlit_stretches " << p.lit_stretches << " waits " << p.waits << "\ncareful " << p.careful.size();
    for (const PlayerRun& run : p.careful) write_run(out << " ", run);
    out << "\nwithout_stealth " << p.expert_wins_without_stealth << "\nend\n";
    return out.str();
}

std::optional<LevelPlays> plays_from_text(const std::string& text) {
    std::istringstream in(text);
    std::string header;
    if (!std::getline(in, header) || header != kHeader) return std::nullopt;
    LevelPlays p;
    std::size_t n = 0;
    if (!word(in, "star_times") || !(in >> p.full_star_time >> p.two_star_time)) return std::nullopt;
    if (!word(in, "expert") || !read_run(in, p.expert)) return std::nullopt;
    if (!count(in, "way", n)) return std::nullopt;
    p.way.resize(n);
    for (Cell& c : p.way) {
        if (!(in >> c.first >> c.second)) return std::nullopt;
    }
    if (!word(in, "units") || !(in >> p.way_units) || !count(in, "in_play", n)) return std::nullopt;
    p.in_play.resize(n);
    for (std::uint8_t& f : p.in_play) {
        // Read through an int, because reading into a std::uint8_t would take a single character.
        int flag = 0;
        if (!(in >> flag) || (flag != 0 && flag != 1)) return std::nullopt;
        f = static_cast<std::uint8_t>(flag);
    }
    if (!word(in, "lit_stretches") || !(in >> p.lit_stretches) || !word(in, "waits") || !(in >> p.waits)) return std::nullopt;
    if (!count(in, "careful", n)) return std::nullopt;
    p.careful.resize(n);
    for (PlayerRun& run : p.careful) {
        if (!read_run(in, run)) return std::nullopt;
    }
    // The closing word shows that the text was not cut off after the last value.
    if (!word(in, "without_stealth") || !(in >> p.expert_wins_without_stealth) || !word(in, "end")) return std::nullopt;
    return p;
}

}  // namespace blindspot::report
