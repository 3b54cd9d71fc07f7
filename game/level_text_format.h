#pragma once

#include <array>
#include <string_view>

// The vocabulary of a level's text file (game/levels/README.md), shared by the generator
// that writes the files and the parser that reads them.
namespace blindspot::level_text {

// How the two cells beside an inner side declare its wall: the first is the upper or left
// cell (its Buttom or Right flag), the second the lower or right one (its Top or Left flag).
struct SideMark {
    char mark;
    bool by_first;
    bool by_second;
};

// In the maze's drawing a corner is '+', a horizontal side three marks and a vertical side
// one. The usual wall is declared by the cell below or on the left; '^' and '>' point to the
// one cell that declares it otherwise. On the outer border only ' ' and the usual mark are
// drawn, the wall being the inside cell's.
inline constexpr char kCorner = '+';
inline constexpr int kSideWidth = 3;
inline constexpr std::array<SideMark, 4> kHorizontalMarks{{{' ', false, false}, {'-', false, true}, {'^', true, false}, {'=', true, true}}};
inline constexpr std::array<SideMark, 4> kVerticalMarks{{{' ', false, false}, {'|', true, false}, {'>', false, true}, {'#', true, true}}};

// The comment line under the origin that tells a reader how to read the drawing.
inline constexpr std::string_view kLegend =
    "Walls: --- and | belong to the cell below or on the left (on the border, the inner one), ^^^ and > to the cell they "
    "point to, === and # to both.";

// The widest and tallest maze, and the furthest cell a (c,r) position names.
inline constexpr int kMostMazeSide = 100;
inline constexpr int kMostCellNumber = 999;

}  // namespace blindspot::level_text
