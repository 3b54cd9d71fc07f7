#pragma once

#include <vector>

#include "game/level_description.h"
#include "tools/levelgen/grid.h"
#include "tools/levelgen/light_geometry.h"

namespace blindspot::levelgen {

// The way a good player takes: the shortest cell path spawn -> info point -> exit, drawn as
// a line through the passages' middles that cuts the corners of turns and keeps clear of
// static lights.
struct Route {
    std::vector<Cell> cells;  // the info point's cell appears once, where the way turns back or on
    int info_step = 0;        // index of the info point's cell in `cells`
    std::vector<Point> points;
    double info_distance = 0.0;  // along the line, where the agent stands for the information
    double length = 0.0;
};

std::vector<Cell> route_cells(const Grid& grid, Cell spawn, Cell info, Cell exit, int& info_step);

Point cell_centre(Cell cell);

Route trace_route(const Grid& grid, Cell spawn, Cell info, Cell exit, const std::vector<StaticLightDescription>& statics);

// The point `at` units along the line.
Point point_along(const Route& route, double at);

}  // namespace blindspot::levelgen
