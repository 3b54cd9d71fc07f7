/*
 * Draws a candidate level as plain text by stamping characters onto a fixed canvas and then
 * joining its lines. One scale serves everything, six columns and three lines per cell, so that a
 * whole number of cells lands on a border and a cell's centre lands inside its box. The layers go
 * down in order, first walls, then the way, the special cells and the lights. A later stamp
 * replaces an earlier one, so a light can hide a star of the way.
 */
#include "tools/levelgen/ascii_map.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "game/maze_geometry.h"

namespace blindspot::levelgen {

std::string ascii_map(const Candidate& candidate) {
    const LevelDescription& d = candidate.description;
    const int w = d.LevelBlockWidth;
    const int h = d.LevelBlockHeight;
    // Every cell is five characters wide and two lines tall, a border character between.
    const int cols = 6 * w + 1;
    // Two lines of cell and one of border, plus the closing border: a maze 8 cells wide and 5 high
    // takes 49 columns and 16 lines.
    const int rows = 3 * h + 1;
    std::vector<std::string> canvas(rows, std::string(cols, ' '));
    const auto put = [&](int x, int y, char ch) {
        // A stamp outside the canvas is dropped, so callers need no range checks of their own.
        if (x >= 0 && y >= 0 && x < cols && y < rows) canvas[y][x] = ch;
    };
    for (int r = 0; r <= h; ++r) {
        for (int c = 0; c <= w; ++c) put(6 * c, 3 * r, '+');
    }
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            const CellWalls& walls = d.Cells[r * w + c];
            // A wall may be recorded by the cell on either side, so both are asked: (2, 1) gets a
            // top line from its own Top or from the Buttom of (2, 0). A wall recorded by both
            // looks the same as one recorded once.
            const bool top = walls.Top || (r > 0 && d.Cells[(r - 1) * w + c].Buttom);
            const bool left = walls.Left || (c > 0 && d.Cells[r * w + c - 1].Right);
            if (top) {
                for (int i = 1; i < 6; ++i) put(6 * c + i, 3 * r, '-');
            }
            if (left) {
                put(6 * c, 3 * r + 1, '|');
                put(6 * c, 3 * r + 2, '|');
            }
            if (walls.Buttom && r == h - 1) {
                for (int i = 1; i < 6; ++i) put(6 * c + i, 3 * r + 3, '-');
            }
            if (walls.Right && c == w - 1) {
                put(6 * c + 6, 3 * r + 1, '|');
                put(6 * c + 6, 3 * r + 2, '|');
            }
        }
    }
    for (std::size_t i = 0; i < candidate.route.cells.size(); ++i) {
        const Cell cell = candidate.route.cells[i];
        put(6 * cell.c + 5, 3 * cell.r + 2, '*');
    }
    // Cells from line 0, in double, as the map's characters count them.
    const auto cells_across = [](float coordinate) {
        return maze::cells_past_first_line(static_cast<double>(coordinate));
    };
    const auto cell_char = [&](Vec2 p, int dx, int dy, char ch) {
        // Cell centres map to the middle of a cell's box; borders to the border characters.
        const double gx = cells_across(p.x) * 6.0;
        const double gy = cells_across(p.y) * 3.0;
        put(static_cast<int>(std::lround(gx)) + dx, static_cast<int>(std::floor(gy)) + dy, ch);
    };
    cell_char(d.SpawnPosition, -1, 0, 'S');
    cell_char(d.InfoPosition, -1, 0, 'I');
    cell_char(d.GoalPosition, -1, 0, 'E');
    for (const auto& light : d.Lights) {
        if (const auto* s = std::get_if<StaticLightDescription>(&light)) {
            cell_char(s->Position, 0, 0, 's');
        } else if (const auto* m = std::get_if<MovingLightDescription>(&light)) {
            cell_char(m->StartPosition, 1, 0, 'm');
            cell_char(m->ProcessPosition[0], 1, 0, 'n');
        } else if (const auto* in = std::get_if<InteractionLightDescription>(&light)) {
            const char ch = in->index == 0 ? 'O' : in->index == 1 ? '#' : in->index == 4 ? '|' : '=';
            const double gx = cells_across(in->Position.x) * 6.0;
            const double gy = cells_across(in->Position.y) * 3.0;
            // The positions are floats, so a border is recognised within a tolerance: the middle
            // of the passage (2, 1)-(3, 1) gives 18, a multiple of 6.
            const bool on_border_x = std::abs(gx - std::round(gx)) < 1e-6 && static_cast<int>(std::round(gx)) % 6 == 0;
            const bool on_border_y = std::abs(gy - std::round(gy)) < 1e-6 && static_cast<int>(std::round(gy)) % 3 == 0;
            if (on_border_x) {
                // An upright bar turns into U here, since '|' on a border would read as a wall.
                put(static_cast<int>(std::round(gx)), static_cast<int>(std::floor(gy)), ch == '|' ? 'U' : ch);
            } else if (on_border_y) {
                put(static_cast<int>(std::round(gx)), static_cast<int>(std::round(gy)), ch == '=' ? '=' : ch);
            } else {
                put(static_cast<int>(std::lround(gx)), static_cast<int>(std::floor(gy)), ch == '|' ? '>' : ch);
            }
        } else {
            const Vec2 p = std::holds_alternative<RotatingLightDescription>(light) ? std::get<RotatingLightDescription>(light).Position
                                                                                    : std::get<CustomRotatingLightDescription>(light).Position;
            // Turning lights stand on grid corners, so both coordinates are rounded and the letter
            // replaces a '+'.
            put(static_cast<int>(std::lround(cells_across(p.x) * 6.0)), static_cast<int>(std::lround(cells_across(p.y) * 3.0)),
                std::holds_alternative<RotatingLightDescription>(light) ? 'R' : 'C');
        }
    }
    std::string text;
    for (const std::string& line : canvas) text += line + "\n";
    text += "S spawn, I info point, E exit, * the way; interaction: # square, O circle, U upright bar, = lying bar,\n"
            "> shifted bar; s static, m/n moving run start/end, R four beams, C one beam\n";
    return text;
}

}  // namespace blindspot::levelgen
