/*
 * Turns the text of one level into a LevelFile, or into a message that names the place where
 * reading stopped. The reader cuts the text into lines and sends each by its keyword to a handler,
 * which checks the name=value fields and converts their values; the maze line also takes the
 * drawing lines below it. The first breach of the grammar throws a Fault, which knows its column
 * at most, and the reader's current line supplies the rest. Lines, words and field values are
 * views into the caller's text, so that text must outlive the parse, while the result holds its
 * own copies.
 */
#include "game/level_text_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>

#include "game/level_text_format.h"
#include "game/levels/level_cells.h"

namespace blindspot {

namespace {

using level_text::SideMark;

// Thrown inside the parser and turned into its error; `column` 0 names the whole line.
struct Fault {
    std::string message;
    // Counted from 1, which leaves 0 free; code that holds an offset from 0 adds one before
    // throwing.
    std::size_t column = 0;
};

// A fixed set rather than std::isspace, which depends on the locale and is undefined for negative
// char values. The newline is absent because split_lines has already cut the text there.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    return text;
}

// Text of the input as a message quotes it: printable ASCII as it stands, any other byte as
// \xNN, so no escape sequence from a damaged file reaches a terminal.
std::string quoted(std::string_view text) {
    // Counts bytes of the input, not characters of the output: forty escaped bytes take 160
    // characters.
    constexpr std::size_t kMostShown = 40;
    std::string out = "'";
    for (std::size_t i = 0; i < text.size() && i < kMostShown; ++i) {
        // Where char is signed, a byte such as 0xC3 would be negative and print as \xFFFFFFC3
        // without this cast.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            // An escape takes four characters and the terminating null, so eight bytes hold it.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    return out + (text.size() > kMostShown ? "...'" : "'");
}

// Empty lines are kept, since an index into the result plus one is the line number in messages. A
// newline at the very end adds no further line: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // Without a newline find returns npos, and the minimum makes the rest of the text the last
        // line.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // Lines may end in CR LF. The maze reader strips only blanks, so a CR left here would
        // count as a character of the drawing.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// Runs of blanks count as one separator, so no word is empty and a line of blanks gives no words.
// A field therefore cannot hold a blank: "at=(2, 0)" falls into two words.
std::vector<std::string_view> split_words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < text.size();) {
        if (is_space(text[at])) {
            ++at;
            continue;
        }
        const std::size_t from = at;
        while (at < text.size() && !is_space(text[at])) ++at;
        words.push_back(text.substr(from, at - from));
    }
    return words;
}

int whole(std::string_view text, int least, int most) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end must be compared to refuse
    // "12x". It takes no leading blank or plus sign, and a number too large for int comes back as
    // an error code, not a wrapped value.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < least || value > most) {
        throw Fault{quoted(text) + " is not a whole number from " + std::to_string(least) + " to " + std::to_string(most)};
    }
    return value;
}

// A plain decimal: an optional minus, digits, and an optional point followed by digits.
bool is_decimal(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    // Consumes the digits at the front of text and tells whether there were any. For "-0.5" the
    // minus goes first, then "0", the point and "5", leaving nothing; "5." and ".5" each lack
    // digits on one side and are refused.
    const auto digits = [&text] {
        std::size_t n = 0;
        while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
        text.remove_prefix(n);
        return n > 0;
    };
    if (!digits()) return false;
    if (text.empty()) return true;
    if (text.front() != '.') return false;
    text.remove_prefix(1);
    return digits() && text.empty();
}

// strtod and strtof round to the nearest, as the C locale reads a point; the grammar above
// leaves them nothing else to read.
template <class Number>
Number decimal(std::string_view text) {
    // Checked before the conversion because strtod would also accept "inf", "nan", hexadecimal,
    // exponents and leading blanks.
    if (!is_decimal(text)) throw Fault{quoted(text) + " is not a number such as 12, -90 or 0.5"};
    // The view is not null-terminated, so strtod would read on into the text that follows it; the
    // copy ends where the number does.
    const std::string copy(text);
    Number value;
    // A float is read directly, since going through double would round twice and could land on a
    // neighbouring value.
    if constexpr (std::is_same_v<Number, float>) {
        value = std::strtof(copy.c_str(), nullptr);
    } else {
        value = std::strtod(copy.c_str(), nullptr);
    }
    // A long enough run of digits passes the grammar but overflows to infinity.
    if (!std::isfinite(value)) throw Fault{quoted(text) + " is too large a number"};
    return value;
}

// The items of a comma-separated list; the commas inside a position's brackets stay in it.
std::vector<std::string_view> split_list(std::string_view text) {
    std::vector<std::string_view> items;
    // An empty value is a list of no items; without this line the loop would return one empty
    // item.
    if (text.empty()) return items;
    int depth = 0;
    std::size_t from = 0;
    // Runs one past the last character so that the end of the text closes the last item. In
    // "(2,0),[240,60]" the comma at 2 is inside brackets and the one at 5 splits. An empty item,
    // as in "1,,2", is kept, and the converter of the items refuses it.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at == text.size() || (text[at] == ',' && depth == 0)) {
            items.push_back(text.substr(from, at - from));
            from = at + 1;
        } else if (text[at] == '(' || text[at] == '[') {
            ++depth;
        } else if (text[at] == ')' || text[at] == ']') {
            --depth;
        }
    }
    return items;
}

// (c,r) is the centre of cell c of row r; [x,y] a point in level coordinates.
Vec2 position(std::string_view text) {
    // The length check keeps a lone bracket from serving as both ends.
    const bool cell = text.size() >= 2 && text.front() == '(' && text.back() == ')';
    const bool point = text.size() >= 2 && text.front() == '[' && text.back() == ']';
    const std::size_t comma = text.find(',');
    if ((!cell && !point) || comma == std::string_view::npos) {
        throw Fault{quoted(text) + " is not a position such as (2,0) for a cell's centre or [240,60] for a point"};
    }
    // The brackets at both ends put the comma between 1 and size - 2, so neither length wraps
    // below zero. For "(2,0)" the comma is at 2 and the parts are "2" and "0"; a second comma
    // stays in the second part, which then fails as a number.
    const std::string_view first = text.substr(1, comma - 1);
    const std::string_view second = text.substr(comma + 1, text.size() - comma - 2);
    if (cell) {
        // The bound is the format's, not this level's own width and height, because the maze line
        // may come later in the text.
        return levels::cell(whole(first, 0, level_text::kMostCellNumber), whole(second, 0, level_text::kMostCellNumber));
    }
    return {decimal<float>(first), decimal<float>(second)};
}

std::vector<Vec2> positions(std::string_view text) {
    std::vector<Vec2> out;
    for (std::string_view item : split_list(text)) out.push_back(position(item));
    return out;
}

std::vector<double> decimals(std::string_view text) {
    std::vector<double> out;
    for (std::string_view item : split_list(text)) out.push_back(decimal<double>(item));
    return out;
}

bool yes_or_no(std::string_view text) {
    if (text == "yes") return true;
    if (text == "no") return false;
    throw Fault{quoted(text) + " is neither yes nor no"};
}

// The name=value fields of a line after its keyword, each of the names it takes given once.
class Fields {
public:
    // `first` is the index of the first field word: 1 after a plain keyword, 2 after a light and
    // its kind. Unknown and repeated names fail here, a missing one only when it is looked up;
    // since the callers look up every name they list, all fields are required, in any order.
    Fields(const std::vector<std::string_view>& words, std::size_t first, std::string_view what,
           std::initializer_list<std::string_view> names)
        : what_(what) {
        for (std::size_t i = first; i < words.size(); ++i) {
            // The first '=' splits the word. A value may be empty, as in "path=", and its
            // converter decides whether that is allowed.
            const std::size_t equals = words[i].find('=');
            if (equals == std::string_view::npos) throw Fault{quoted(words[i]) + " is not a name=value field"};
            const std::string_view name = words[i].substr(0, equals);
            if (std::find(names.begin(), names.end(), name) == names.end()) {
                std::string known;
                for (std::string_view n : names) known += (known.empty() ? "" : ", ") + std::string(n);
                throw Fault{"'" + what_ + "' takes " + known + ", not " + quoted(name)};
            }
            // emplace leaves an existing entry alone and reports it, so a repeated name is caught
            // rather than overwriting the first value.
            if (!values_.emplace(name, words[i].substr(equals + 1)).second) {
                throw Fault{"the field '" + std::string(name) + "' is given twice"};
            }
        }
    }

    // The returned view points into the level's text, not into this object, so it stays valid
    // after a temporary Fields is gone.
    std::string_view operator[](std::string_view name) const {
        const auto found = values_.find(name);
        if (found == values_.end()) throw Fault{"'" + what_ + "' needs its field '" + std::string(name) + "'"};
        return found->second;
    }

private:
    std::string what_;
    std::map<std::string_view, std::string_view> values_;
};

// Expects the whole line's words, with "light" itself at 0. The values fill each description by
// position, so their order must follow the struct's members: two swapped numbers would still
// compile. Braces evaluate from left to right, so the first bad value in that order is the one
// reported.
LightDescription light(const std::vector<std::string_view>& words) {
    if (words.size() < 2) throw Fault{"'light' needs its kind: static, moving, interaction, rotating or custom_rotating"};
    const std::string_view kind = words[1];
    const std::string what = "light " + std::string(kind);
    constexpr int kMostIndex = 9999;
    if (kind == "static") {
        const Fields f(words, 2, what, {"index", "at"});
        return StaticLightDescription{whole(f["index"], 0, kMostIndex), position(f["at"])};
    }
    if (kind == "moving") {
        const Fields f(words, 2, what, {"index", "start", "path", "moving_time", "suspend_time"});
        return MovingLightDescription{whole(f["index"], 0, kMostIndex), position(f["start"]), positions(f["path"]),
                                      decimals(f["moving_time"]), decimals(f["suspend_time"])};
    }
    if (kind == "interaction") {
        const Fields f(words, 2, what, {"index", "at", "alert_time_start", "alert_time_end", "end_time", "total_end_time"});
        return InteractionLightDescription{whole(f["index"], 0, kMostIndex), position(f["at"]),
                                           decimal<double>(f["alert_time_start"]), decimal<double>(f["alert_time_end"]),
                                           decimal<double>(f["end_time"]), decimal<double>(f["total_end_time"])};
    }
    if (kind == "rotating") {
        const Fields f(words, 2, what, {"at", "rotation", "duration", "clockwise"});
        return RotatingLightDescription{position(f["at"]), decimal<double>(f["rotation"]), decimal<double>(f["duration"]),
                                        yes_or_no(f["clockwise"])};
    }
    if (kind == "custom_rotating") {
        const Fields f(words, 2, what, {"at", "init_direction", "direction", "rotating_time", "suspend_time"});
        return CustomRotatingLightDescription{position(f["at"]), decimal<double>(f["init_direction"]), decimals(f["direction"]),
                                              decimals(f["rotating_time"]), decimals(f["suspend_time"])};
    }
    throw Fault{"no light is of the kind " + quoted(kind) + "; the kinds are static, moving, interaction, rotating and custom_rotating"};
}

// The drawing of the maze under its 'maze' line: 2 × height + 1 lines of 4 × width + 1
// characters, corner rows and cell rows in turn. Trailing blanks may be left out.
class MazeReader {
public:
    // The caller has limited both sides to kMostMazeSide, so the product is at most 10000 and
    // cannot overflow. The cells start without walls, and read must be called for each drawing
    // line to fill them.
    MazeReader(int width, int height) : width_(width), height_(height), cells_(static_cast<std::size_t>(width * height)) {}

    // Reads drawing line k; a fault names its column.
    void read(int k, std::string_view line) {
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        // Each cell takes its left side and three inner columns, and the last right side adds one:
        // 3 cells make 13 characters. The length is tested after trailing blanks are gone, so they
        // never make a line too long.
        const std::size_t length = static_cast<std::size_t>(4 * width_ + 1);
        if (line.size() > length) {
            throw Fault{"the maze is " + std::to_string(width_) + " cells wide, so its lines are at most " + std::to_string(length) +
                            " characters long",
                        length + 1};
        }
        line_ = line;
        if (k % 2 == 0) {
            read_corner_row(k / 2);
        } else {
            read_cell_row(k / 2);
        }
    }

    // Moves the cells out, hence callable only on an rvalue; it comes last, once the whole drawing
    // is read.
    std::vector<CellWalls> cells() && { return std::move(cells_); }

private:
    // Columns past the end read as blank, which is what lets a line be drawn without its trailing
    // blanks.
    char at(std::size_t column) const { return column < line_.size() ? line_[column] : ' '; }

    CellWalls& cell(int c, int r) { return cells_[static_cast<std::size_t>(r * width_ + c)]; }

    // On the outer border only the first two entries of a table are tried, so the blank and the
    // usual mark must stay at its front.
    template <std::size_t N>
    static const SideMark& mark(const std::array<SideMark, N>& marks, char c, bool outer, std::size_t column) {
        for (std::size_t i = 0; i < (outer ? 2 : N); ++i) {
            if (marks[i].mark == c) return marks[i];
        }
        std::string allowed;
        for (std::size_t i = 0; i < (outer ? 2 : N); ++i) allowed += std::string(allowed.empty() ? "'" : ", '") + marks[i].mark + "'";
        throw Fault{quoted(std::string_view(&c, 1)) + " is no " + (outer ? "outer " : "") + "side; it is drawn with " + allowed,
                    column + 1};
    }

    void read_corner_row(int k) {
        const bool outer = k == 0 || k == height_;
        for (int c = 0; c <= width_; ++c) {
            const std::size_t column = static_cast<std::size_t>(4 * c);
            if (at(column) != level_text::kCorner) {
                throw Fault{quoted(std::string(1, at(column))) + " stands where a corner '+' is drawn", column + 1};
            }
            // The last corner closes the row and has no side to its right.
            if (c == width_) break;
            const char first = at(column + 1);
            for (int i = 2; i <= level_text::kSideWidth; ++i) {
                if (at(column + i) != first) {
                    std::string side;
                    for (int j = 1; j <= level_text::kSideWidth; ++j) side += at(column + j);
                    throw Fault{"the three marks of a side differ: " + quoted(side), column + i + 1};
                }
            }
            const SideMark& m = mark(level_text::kHorizontalMarks, first, outer, column + 1);
            if (k == 0) {
                // Above the top row there is no cell, so the inside cell is the second of the
                // pair.
                cell(c, 0).Top = m.by_second;
            } else if (k == height_) {
                // The inside cell is the first of the pair here, yet by_second is read: the usual
                // mark '-' sets only that flag, and on the border it just means that a wall is
                // drawn. Reading by_first would lose the bottom wall.
                cell(c, height_ - 1).Buttom = m.by_second;
            } else {
                // One inner side can set flags in two cells: '^' sets only the upper cell's
                // Buttom, '-' only the lower cell's Top, and '=' both.
                cell(c, k - 1).Buttom = m.by_first;
                cell(c, k).Top = m.by_second;
            }
        }
    }

    void read_cell_row(int r) {
        for (int c = 0; c <= width_; ++c) {
            const std::size_t column = static_cast<std::size_t>(4 * c);
            const SideMark& m = mark(level_text::kVerticalMarks, at(column), c == 0 || c == width_, column);
            if (c == 0) {
                // The mirror of the bottom border: the inside cell is the second of the pair, but
                // the usual mark '|' sets only by_first.
                cell(0, r).Left = m.by_first;
            } else if (c == width_) {
                cell(width_ - 1, r).Right = m.by_first;
            } else {
                // Between two cells '|' sets the left cell's Right, '>' the right cell's Left, and
                // '#' both.
                cell(c - 1, r).Right = m.by_first;
                cell(c, r).Left = m.by_second;
            }
            if (c == width_) break;
            for (int i = 1; i <= level_text::kSideWidth; ++i) {
                if (at(column + i) != ' ') {
                    throw Fault{"the inside of a cell is drawn blank, not " + quoted(std::string(1, at(column + i))), column + i + 1};
                }
            }
        }
    }

    int width_;
    int height_;
    std::vector<CellWalls> cells_;
    // The line being read, without trailing blanks; a view that is replaced at each call of read.
    std::string_view line_;
};

// Walks the lines with line_ as the one cursor, shared by the main loop, the maze reading and the
// error report. It is good for a single read, which moves the result out.
class LevelTextReader {
public:
    explicit LevelTextReader(std::string_view text) : lines_(split_lines(text)) {}

    LevelFile read() {
        // The origin counts only when '#' is the very first character of the text. If the legend
        // stands there instead, the level has no origin comment and the field stays empty.
        if (!lines_.empty() && lines_[0].starts_with('#')) {
            const std::string_view origin = trimmed(lines_[0].substr(1));
            if (origin != level_text::kLegend) file_.origin = origin;
        }
        // The cursor is a member because read_maze moves it over the drawing, and the loop then
        // goes on with the line below.
        for (line_ = 0; line_ < lines_.size(); ++line_) read_line();
        // From here at_end() holds, so the faults below, which concern the level as a whole, are
        // reported without a line number.
        line_ = lines_.size();
        for (const char* keyword : {"level", "spawn", "maze", "info", "goal"}) {
            if (!seen_.contains(keyword)) throw Fault{"the level has no '" + std::string(keyword) + "' line"};
        }
        // Only too few can arrive here, as a third door has already thrown on its own line.
        if (doors_ != 2) throw Fault{"the level has " + std::to_string(doors_) + " 'door' lines, not 2"};
        return std::move(file_);
    }

    // The line that a fault was found on, counted from 1.
    std::size_t line_number() const { return line_ + 1; }
    bool at_end() const { return line_ >= lines_.size(); }

private:
    // Records the line of the keyword's first use, which both the message about a second one and
    // the final check for required lines rely on.
    void once(std::string_view keyword) {
        const auto [earlier, first] = seen_.emplace(keyword, line_number());
        if (!first) throw Fault{"a second '" + std::string(keyword) + "' line; the first is line " + std::to_string(earlier->second)};
    }

    void read_line() {
        const std::string_view line = lines_[line_];
        // A '#' starts a comment on any line read here. Drawing lines do not pass through this
        // method, so there it remains the mark of a wall declared by both cells.
        const std::size_t hash = line.find('#');
        const std::vector<std::string_view> words = split_words(line.substr(0, hash));
        if (words.empty()) return;
        const std::string_view keyword = words[0];
        LevelDescription& d = file_.description;
        if (keyword == "level") {
            once(keyword);
            d.Level = whole(Fields(words, 1, keyword, {"number"})["number"], 1, 9999);
        } else if (keyword == "spawn") {
            once(keyword);
            const Fields f(words, 1, keyword, {"at", "rotation"});
            d.SpawnPosition = position(f["at"]);
            d.SpawnRotation = decimal<double>(f["rotation"]);
        } else if (keyword == "maze") {
            once(keyword);
            read_maze(Fields(words, 1, keyword, {"width", "height"}));
        } else if (keyword == "door") {
            // Tested before the store, which keeps doors_ a valid index into the array of two.
            if (doors_ == 2) throw Fault{"a third 'door' line; a level has two doors, the spawn's first"};
            const Fields f(words, 1, keyword, {"at", "rotation"});
            d.Doors[doors_++] = {position(f["at"]), decimal<double>(f["rotation"])};
        } else if (keyword == "info" || keyword == "goal") {
            once(keyword);
            (keyword == "info" ? d.InfoPosition : d.GoalPosition) = position(Fields(words, 1, keyword, {"at"})["at"]);
        } else if (keyword == "hint") {
            const Fields f(words, 1, keyword, {"at", "content"});
            d.Hints.push_back({position(f["at"]), whole(f["content"], 0, 9999)});
        } else if (keyword == "light") {
            // The light and its note are added together, with an empty note where there is no
            // comment, so the note at an index belongs to the light at that index.
            d.Lights.push_back(light(words));
            file_.light_notes.emplace_back(hash == std::string_view::npos ? std::string_view() : trimmed(line.substr(hash + 1)));
        } else {
            throw Fault{quoted(keyword) + " begins no line of a level; the lines are level, spawn, maze, door, info, goal, hint and light"};
        }
    }

    void read_maze(const Fields& f) {
        LevelDescription& d = file_.description;
        d.LevelBlockWidth = whole(f["width"], 1, level_text::kMostMazeSide);
        d.LevelBlockHeight = whole(f["height"], 1, level_text::kMostMazeSide);
        // Two rows of cells take 5 lines: three of corners and two of cells.
        const int lines = 2 * d.LevelBlockHeight + 1;
        MazeReader maze(d.LevelBlockWidth, d.LevelBlockHeight);
        const std::size_t maze_line = line_;
        for (int k = 0; k < lines; ++k) {
            // Each drawing line is taken as it stands, blank or not. The cursor ends on the last
            // of them, since the loop in read() makes the next step itself.
            if (++line_ >= lines_.size()) {
                // Back to the maze line, so that the message names it and at_end() is false again.
                line_ = maze_line;
                throw Fault{"the maze of " + std::to_string(d.LevelBlockHeight) + " rows is drawn in " + std::to_string(lines) +
                            " lines under this one, and the text ends after " + std::to_string(k)};
            }
            maze.read(k, lines_[line_]);
        }
        d.Cells = std::move(maze).cells();
    }

    std::vector<std::string_view> lines_;
    // Counted from 0; line_number() adds the one for messages.
    std::size_t line_ = 0;
    LevelFile file_;
    std::map<std::string_view, std::size_t> seen_;
    int doors_ = 0;
};

}  // namespace

// On success `error` is left as it was; on failure it is replaced and nullopt is returned. Only a
// Fault becomes a message, so other exceptions, such as a failed allocation, pass to the caller.
std::optional<LevelFile> parse_level_text(std::string_view text, std::string& error) {
    LevelTextReader reader(text);
    try {
        return reader.read();
    } catch (const Fault& fault) {
        error = reader.at_end() ? std::string() : "line " + std::to_string(reader.line_number());
        if (fault.column) error += ", column " + std::to_string(fault.column);
        error += (error.empty() ? "" : ": ") + fault.message;
        return std::nullopt;
    }
}

}  // namespace blindspot
