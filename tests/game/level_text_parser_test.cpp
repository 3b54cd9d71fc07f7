/*
 * Parses one small level text and compares the result with a description built by hand, then feeds
 * the parser altered copies of that text. Copies that differ only in line ends or trailing blanks
 * must give an equal result; the others must give no result and a message that begins with the
 * place and the fault. The tests share the fixture's line numbers and wording, so a line added,
 * moved or reworded there changes the expected messages too.
 */
#include "game/level_text_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "game/levels/level_cells.h"

namespace blindspot {
namespace {

using levels::cell;

// Every kind of line and light, and every mark of the drawing: '>' and '^^^' for a wall that
// only the right or the upper cell declares, '===' and '#' for one both declare.
constexpr const char* kFixture =
    "# A fixture of every line.\n"                                                   // 1
    "level number=3\n"                                                               // 2
    "spawn at=(0,0) rotation=90\n"                                                   // 3
    "maze width=2 height=2\n"                                                        // 4
    "+   +---+\n"                                                                    // 5
    "|   >   |\n"                                                                    // 6
    "+===+^^^+\n"                                                                    // 7
    "|   #\n"                                                                        // 8
    "+---+---+\n"                                                                    // 9
    "door at=[240,60] rotation=90\n"                                                 // 10
    "door at=[780,600] rotation=0\n"                                                 // 11
    "info at=(1,0)\n"                                                                // 12
    "goal at=(1,1)\n"                                                                // 13
    "hint at=(0,1) content=2\n"                                                      // 14
    "light static index=1 at=[300.5,240]  # a note\n"                                // 15
    "light moving index=0 start=(0,1) path=(1,1),(0,1) moving_time=3,9 suspend_time=6,12\n"
    "light interaction index=2 at=(1,0) alert_time_start=1.5 alert_time_end=3 end_time=4.5 total_end_time=6\n"
    "light rotating at=(0,0) rotation=90 duration=4 clockwise=yes\n"
    "light custom_rotating at=(1,1) init_direction=-90 direction=0,90 rotating_time=1,1 suspend_time=2,0.25\n";

// Changes only the first match: "rotation=90\n" also ends the first door line, but is met earlier,
// on the spawn line. A pattern that is not found is reported as a failure; without that, a case
// whose pattern no longer fits would quietly parse the plain fixture.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The walls as read off the drawing: '>' gives cell (1,0) a left wall but (0,0) no right one, and
// '^^^' gives (1,0) a bottom wall but (1,1) no top one, while '===' and '#' set the flag in both
// neighbours. So (0,0) becomes {false, true, true, false}: open top, '===' below, '|' at the left,
// nothing of its own at the right.
TEST(LevelTextParser, ReadsEveryFieldAndWhichCellDeclaresEachWall) {
    std::string error;
    const std::optional<LevelFile> file = parse_level_text(kFixture, error);
    ASSERT_TRUE(file) << error;
    LevelDescription d;
    d.Level = 3;
    d.SpawnPosition = cell(0, 0);
    d.SpawnRotation = 90.0;
    d.LevelBlockWidth = 2;
    d.LevelBlockHeight = 2;
    // Top, Buttom, Left, Right.
    d.Cells = {{false, true, true, false}, {true, true, true, true}, {true, true, true, true}, {false, true, true, false}};
    // Square brackets hold a point taken as it is; round ones hold column and row, which cell()
    // turns into a point.
    d.Doors = {DoorPlacement{{240.0f, 60.0f}, 90.0}, DoorPlacement{{780.0f, 600.0f}, 0.0}};
    d.InfoPosition = cell(1, 0);
    d.GoalPosition = cell(1, 1);
    d.Hints = {{cell(0, 1), 2}};
    // The lights keep the order of their lines, not of their indexes, which run 1, 0, 2 here.
    d.Lights = {StaticLightDescription{1, {300.5f, 240.0f}},
                MovingLightDescription{0, cell(0, 1), {cell(1, 1), cell(0, 1)}, {3.0, 9.0}, {6.0, 12.0}},
                InteractionLightDescription{2, cell(1, 0), 1.5, 3.0, 4.5, 6.0},
                RotatingLightDescription{cell(0, 0), 90.0, 4.0, true},
                CustomRotatingLightDescription{cell(1, 1), -90.0, {0.0, 90.0}, {1.0, 1.0}, {2.0, 0.25}}};
    // The whole comparison below covers the walls too; checked alone, they tell a fault in the
    // drawing from one in another field.
    EXPECT_EQ(file->description.Cells, d.Cells);
    EXPECT_EQ(file->description, d);
    EXPECT_EQ(file->origin, "A fixture of every line.");
    // One note for each light, in the same order. A light without a note has an empty string, so
    // that the positions still match.
    EXPECT_EQ(file->light_notes, (std::vector<std::string>{"a note", "", "", "", ""}));
}

// Line ends of another system and blanks an editor strips from the drawing change nothing.
TEST(LevelTextParser, TakesCarriageReturnsAndTrailingBlanks) {
    std::string error;
    const std::optional<LevelFile> plain = parse_level_text(kFixture, error);
    std::string crlf;
    for (char c : std::string(kFixture)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::optional<LevelFile> windows = parse_level_text(crlf, error);
    ASSERT_TRUE(windows) << error;
    EXPECT_EQ(windows, plain);
    // Two cells are drawn 2 × 4 + 1 = 9 marks wide. The row "|   #" stops after 5, and the 4
    // blanks added here fill it up to 9, which must still mean an open right side.
    const std::optional<LevelFile> padded = parse_level_text(replaced(kFixture, "|   #\n", "|   #    \n"), error);
    ASSERT_TRUE(padded) << error;
    EXPECT_EQ(padded, plain);
}

// The name becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
struct BadText {
    const char* name;
    std::string text;
    std::string error;  // what the message begins with
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside BadText;
// without it a case would be printed as raw bytes.
void PrintTo(const BadText& bad, std::ostream* out) { *out << bad.name; }

class LevelTextParserFaults : public testing::TestWithParam<BadText> {};

TEST_P(LevelTextParserFaults, NamesTheLineAndWhatIsWrong) {
    std::string error;
    EXPECT_FALSE(parse_level_text(GetParam().text, error));
    // Only the beginning is compared, so a case can leave out a long rest, such as the 400 zeros
    // of TooLarge.
    EXPECT_EQ(error.substr(0, GetParam().error.size()), GetParam().error) << error;
}

const std::string kText = kFixture;

INSTANTIATE_TEST_SUITE_P(
    Table, LevelTextParserFaults,
    testing::Values(
        BadText{"UnknownLine", replaced(kText, "info", "exit"), "line 12: 'exit' begins no line of a level"},
        BadText{"MissingField", replaced(kText, "goal at=(1,1)", "goal"), "line 13: 'goal' needs its field 'at'"},
        BadText{"UnknownField", replaced(kText, "rotation=90\n", "heading=90\n"), "line 3: 'spawn' takes at, rotation, not 'heading'"},
        BadText{"FieldTwice", replaced(kText, "content=2", "content=2 content=3"), "line 14: the field 'content' is given twice"},
        BadText{"NoField", replaced(kText, "info at=(1,0)", "info at=(1,0) (1,0)"), "line 12: '(1,0)' is not a name=value field"},
        BadText{"SecondLevel", kText + "level number=4\n", "line 20: a second 'level' line; the first is line 2"},
        BadText{"ThirdDoor", kText + "door at=[0,0] rotation=0\n", "line 20: a third 'door' line"},
        BadText{"OneDoor", replaced(kText, "door at=[780,600] rotation=0\n", ""), "the level has 1 'door' lines, not 2"},
        BadText{"NoGoal", replaced(kText, "goal at=(1,1)\n", ""), "the level has no 'goal' line"},
        BadText{"NoMaze", "level number=1\n", "the level has no 'spawn' line"},
        BadText{"NotANumber", replaced(kText, "rotation=90\n", "rotation=9o\n"), "line 3: '9o' is not a number"},
        BadText{"Exponent", replaced(kText, "rotation=90\n", "rotation=9e1\n"), "line 3: '9e1' is not a number"},
        BadText{"TooLarge", replaced(kText, "duration=4", "duration=1" + std::string(400, '0')), "line 18: '1000"},
        BadText{"NotWhole", replaced(kText, "content=2", "content=2.5"), "line 14: '2.5' is not a whole number from 0 to 9999"},
        BadText{"LevelZero", replaced(kText, "number=3", "number=0"), "line 2: '0' is not a whole number from 1 to 9999"},
        BadText{"NotAPosition", replaced(kText, "info at=(1,0)", "info at=1,0"), "line 12: '1,0' is not a position"},
        BadText{"CellTooFar", replaced(kText, "info at=(1,0)", "info at=(1000,0)"), "line 12: '1000' is not a whole number from 0 to 999"},
        BadText{"HalfAPoint", replaced(kText, "at=[300.5,240]", "at=[300.5]"), "line 15: '[300.5]' is not a position"},
        BadText{"BadPathItem", replaced(kText, "path=(1,1),(0,1)", "path=(1,1),(0,"), "line 16: '(0,' is not a position"},
        BadText{"UnknownLight", replaced(kText, "light static", "light spinning"), "line 15: no light is of the kind 'spinning'"},
        BadText{"NoLightKind", kText + "light\n", "line 20: 'light' needs its kind"},
        BadText{"NeitherYesNorNo", replaced(kText, "clockwise=yes", "clockwise=maybe"), "line 18: 'maybe' is neither yes nor no"},
        BadText{"Corner", replaced(kText, "+===+^^^+", "+===-^^^+"), "line 7, column 5: '-' stands where a corner '+' is drawn"},
        BadText{"MixedSide", replaced(kText, "+   +---+", "+   +-=-+"), "line 5, column 7: the three marks of a side differ: '-=-'"},
        BadText{"DoubledOuterSide", replaced(kText, "+   +---+", "+   +===+"), "line 5, column 6: '=' is no outer side"},
        BadText{"PointingOuterSide", replaced(kText, "|   >   |", ">   >   |"), "line 6, column 1: '>' is no outer side"},
        BadText{"UnknownMark", replaced(kText, "|   >   |", "|   x   |"), "line 6, column 5: 'x' is no side"},
        BadText{"FilledCell", replaced(kText, "|   >   |", "| o >   |"), "line 6, column 3: the inside of a cell is drawn blank, not 'o'"},
        BadText{"LongMazeLine", replaced(kText, "+---+---+\n", "+---+---+-\n"), "line 9, column 10: the maze is 2 cells wide"},
        BadText{"CutMaze", "level number=1\nmaze width=2 height=2\n+---+---+\n|       |\n",
                "line 2: the maze of 2 rows is drawn in 5 lines under this one, and the text ends after 2"},
        BadText{"NoWidth", replaced(kText, "width=2", "width=0"), "line 4: '0' is not a whole number from 1 to 100"},
        BadText{"Unprintable", replaced(kText, "info", "\x1b[31minfo"), "line 12: '\\x1B[31minfo' begins no line"}),
    [](const testing::TestParamInfo<BadText>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace blindspot
