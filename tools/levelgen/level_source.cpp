/*
 * Turns a level description into the text of its level file. level_text writes the lines in a
 * fixed order, with position, number and light_text forming the values and maze_drawing the walls.
 * level_file adds the seed and the light notes of a candidate, and level_source joins the two
 * steps; design_level compares its result to tell candidates apart, so a change to the text also
 * changes what counts as the same level.
 */
#include "tools/levelgen/level_source.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <variant>

#include "game/level_text_format.h"
#include "game/levels/level_cells.h"
#include "game/maze_geometry.h"

namespace blindspot::levelgen {

namespace {

using level_text::SideMark;

// The shortest plain decimal that reads back as exactly `value`.
template <class Number>
std::string number(Number value) {
    // Fixed notation writes out every place, so 1e300 takes 301 characters; the buffer must hold
    // such lengths.
    char text[512];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return ec == std::errc() ? std::string(text, end) : std::string("nan");
}

// (c,r) for a cell's centre, [x,y] for any other point.
std::string position(Vec2 p) {
    // Rounding only proposes the nearest cell. The comparison with that cell's centre decides, so
    // a point 2.1 pitches from the first centre proposes column 2 but is written as [x,y].
    const double c = std::round((p.x - maze::kFirstCentre) / maze::kPitch);
    const double r = std::round((p.y - maze::kFirstCentre) / maze::kPitch);
    // Checked before the casts below, as converting a double outside the range of int is
    // undefined; it also holds the cell form to kMostCellNumber.
    const bool in_range = c >= 0 && r >= 0 && c <= level_text::kMostCellNumber && r <= level_text::kMostCellNumber;
    if (in_range && levels::cell(static_cast<int>(c), static_cast<int>(r)) == p) {
        // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal + a fresh string.
        std::string text = "(";
        text += std::to_string(static_cast<int>(c));
        text += ",";
        text += std::to_string(static_cast<int>(r));
        return text + ")";
    }
    std::string text = "[";
    text += number(p.x);
    text += ",";
    text += number(p.y);
    return text + "]";
}

// Joins points in their order, as in (0,1),(2,1); an empty list gives empty text.
std::string positions(const std::vector<Vec2>& points) {
    std::string text;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i) text += ",";
        text += position(points[i]);
    }
    return text;
}

std::string numbers(const std::vector<double>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) text += ",";
        text += number(values[i]);
    }
    return text;
}

// Tries the light kinds in turn and writes a keyword followed by name=value fields. Times and path
// points keep the order of their lists, since each list is written whole.
std::string light_text(const LightDescription& light) {
    std::ostringstream out;
    if (const auto* s = std::get_if<StaticLightDescription>(&light)) {
        out << "static index=" << s->index << " at=" << position(s->Position);
    } else if (const auto* m = std::get_if<MovingLightDescription>(&light)) {
        out << "moving index=" << m->index << " start=" << position(m->StartPosition) << " path=" << positions(m->ProcessPosition)
            << " moving_time=" << numbers(m->MovingTime) << " suspend_time=" << numbers(m->SuspendTime);
    } else if (const auto* in = std::get_if<InteractionLightDescription>(&light)) {
        out << "interaction index=" << in->index << " at=" << position(in->Position) << " alert_time_start=" << number(in->AlertTimeStart)
            << " alert_time_end=" << number(in->AlertTimeEnd) << " end_time=" << number(in->EndTime)
            << " total_end_time=" << number(in->TotalEndTime);
    } else if (const auto* r = std::get_if<RotatingLightDescription>(&light)) {
        out << "rotating at=" << position(r->Position) << " rotation=" << number(r->Rotation) << " duration=" << number(r->Duration)
            << " clockwise=" << (r->isClockWise ? "yes" : "no");
    } else {
        // Takes what is left to be a custom rotating light; std::get throws for another kind, so a
        // new kind needs its own branch above.
        const auto& c = std::get<CustomRotatingLightDescription>(light);
        out << "custom_rotating at=" << position(c.Position) << " init_direction=" << number(c.InitDirection)
            << " direction=" << numbers(c.Direction) << " rotating_time=" << numbers(c.RotatingTime)
            << " suspend_time=" << numbers(c.SuspendTime);
    }
    return out.str();
}

// Picks the character for a side from the two cells that may each hold its wall: by_first for the
// cell above or to the left, by_second for the one below or to the right. A wall held by both can
// so be told from a wall held by one. A pair not in the table gets the first mark.
template <std::size_t N>
char mark(const std::array<SideMark, N>& marks, bool by_first, bool by_second) {
    for (const SideMark& m : marks) {
        if (m.by_first == by_first && m.by_second == by_second) return m.mark;
    }
    return marks[0].mark;
}

// Corner rows and cell rows in turn, without trailing blanks.
std::string maze_drawing(const LevelDescription& d) {
    const int w = d.LevelBlockWidth;
    const int h = d.LevelBlockHeight;
    // Cells are stored row by row: in a maze 5 wide, cell (2,1) is entry 7.
    const auto cell = [&](int c, int r) -> const CellWalls& { return d.Cells[static_cast<std::size_t>(r * w + c)]; };
    const auto horizontal = [&](int c, int k) {
        // The top and bottom edges have a single cell beside them, and both pass its wall as
        // by_second, even at the bottom where that cell lies above.
        if (k == 0) return mark(level_text::kHorizontalMarks, false, cell(c, 0).Top);
        if (k == h) return mark(level_text::kHorizontalMarks, false, cell(c, h - 1).Buttom);
        return mark(level_text::kHorizontalMarks, cell(c, k - 1).Buttom, cell(c, k).Top);
    };
    const auto vertical = [&](int c, int r) {
        // The left and right edges pass their only cell's wall as by_first, unlike the horizontal
        // edges.
        if (c == 0) return mark(level_text::kVerticalMarks, cell(0, r).Left, false);
        if (c == w) return mark(level_text::kVerticalMarks, cell(w - 1, r).Right, false);
        return mark(level_text::kVerticalMarks, cell(c - 1, r).Right, cell(c, r).Left);
    };
    std::string text;
    // Even k are corner rows and odd k cell rows, so a maze 3 high takes 7 lines. Halving k gives
    // the border or the cell row: k = 4 is border 2, k = 5 is row 2.
    for (int k = 0; k <= 2 * h; ++k) {
        std::string line;
        for (int c = 0; c <= w; ++c) {
            line += k % 2 == 0 ? level_text::kCorner : vertical(c, k / 2);
            // There is one more corner than there are cells in a row, so the last column adds no
            // side after it.
            if (c < w) line += std::string(level_text::kSideWidth, k % 2 == 0 ? horizontal(c, k / 2) : ' ');
        }
        // For a line of blanks only, find_last_not_of gives npos, and adding 1 wraps to 0, so the
        // whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}

}  // namespace

std::string level_text(const LevelFile& file) {
    const LevelDescription& d = file.description;
    std::ostringstream out;
    // A file without an origin starts with the legend line.
    if (!file.origin.empty()) out << "# " << file.origin << "\n";
    out << "# " << level_text::kLegend << "\n";
    out << "level number=" << d.Level << "\n";
    out << "spawn at=" << position(d.SpawnPosition) << " rotation=" << number(d.SpawnRotation) << "\n";
    out << "maze width=" << d.LevelBlockWidth << " height=" << d.LevelBlockHeight << "\n" << maze_drawing(d);
    for (const DoorPlacement& door : d.Doors) {
        out << "door at=" << position(door.Position) << " rotation=" << number(door.RotationDegrees) << "\n";
    }
    out << "info at=" << position(d.InfoPosition) << "\n";
    out << "goal at=" << position(d.GoalPosition) << "\n";
    for (const HintPlacement& hint : d.Hints) out << "hint at=" << position(hint.Position) << " content=" << hint.HintContentIndex << "\n";
    for (std::size_t i = 0; i < d.Lights.size(); ++i) {
        out << "light " << light_text(d.Lights[i]);
        // Notes belong to lights by index; the list may be shorter than the lights, and a missing
        // or empty note adds nothing.
        if (i < file.light_notes.size() && !file.light_notes[i].empty()) out << "  # " << file.light_notes[i];
        out << "\n";
    }
    return out.str();
}

// Only the seed goes into the origin line, not the share or the method.
LevelFile level_file(const Candidate& candidate) {
    return {candidate.description,
            "Written by blindspot_levelgen from seed " + std::to_string(candidate.seed) + " (tools/levelgen/README.md).",
            candidate.light_notes};
}

std::string level_source(const Candidate& candidate) { return level_text(level_file(candidate)); }

}  // namespace blindspot::levelgen
