#include "tools/levelgen/level_source.h"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <variant>

namespace blindspot::levelgen {

namespace {

std::string number(double value) {
    std::ostringstream out;
    out << std::setprecision(10) << value;
    std::string text = out.str();
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
}

std::string flag(bool value) { return value ? "true" : "false"; }

// cell(c, r) for a cell centre, plain numbers elsewhere.
std::string position(Vec2 p) {
    const double c = (p.x - 240.0) / 360.0;
    const double r = (p.y - 240.0) / 360.0;
    if (c == std::floor(c) && r == std::floor(r) && c >= 0 && r >= 0) {
        // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal + a fresh string.
        std::string text = "cell(";
        text += std::to_string(static_cast<int>(c));
        text += ", ";
        text += std::to_string(static_cast<int>(r));
        return text + ")";
    }
    std::string text = "{";
    text += number(p.x);
    text += "f, ";
    text += number(p.y);
    return text + "f}";
}

std::string list(const std::vector<double>& values) {
    std::string text = "{";
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + number(values[i]);
    return text + "}";
}

std::string light_source(const LightDescription& light) {
    std::ostringstream out;
    if (const auto* s = std::get_if<StaticLightDescription>(&light)) {
        out << "StaticLightDescription{" << s->index << ", " << position(s->Position) << "}";
    } else if (const auto* m = std::get_if<MovingLightDescription>(&light)) {
        out << "MovingLightDescription{" << m->index << ", " << position(m->StartPosition) << ", {";
        for (std::size_t i = 0; i < m->ProcessPosition.size(); ++i) out << (i ? ", " : "") << position(m->ProcessPosition[i]);
        out << "}, " << list(m->MovingTime) << ", " << list(m->SuspendTime) << "}";
    } else if (const auto* in = std::get_if<InteractionLightDescription>(&light)) {
        out << "InteractionLightDescription{" << in->index << ", " << position(in->Position) << ", " << number(in->AlertTimeStart)
            << ", " << number(in->AlertTimeEnd) << ", " << number(in->EndTime) << ", " << number(in->TotalEndTime) << "}";
    } else if (const auto* r = std::get_if<RotatingLightDescription>(&light)) {
        out << "RotatingLightDescription{" << position(r->Position) << ", " << number(r->Rotation) << ", " << number(r->Duration)
            << ", " << flag(r->isClockWise) << "}";
    } else {
        const auto& c = std::get<CustomRotatingLightDescription>(light);
        out << "CustomRotatingLightDescription{" << position(c.Position) << ", " << number(c.InitDirection) << ", "
            << list(c.Direction) << ", " << list(c.RotatingTime) << ", " << list(c.SuspendTime) << "}";
    }
    return out.str();
}

std::string two_digits(int level) {
    std::string text = level < 10 ? "0" : "";
    text += std::to_string(level);
    return text;
}

}  // namespace

std::string level_source(const Candidate& candidate) {
    const LevelDescription& d = candidate.description;
    const int w = d.LevelBlockWidth;
    std::ostringstream out;
    out << "#include \"game/levels/levels.h\"\n\n#include \"game/levels/level_cells.h\"\n\nnamespace blindspot::levels {\n\n";
    out << "// Written by blindspot_levelgen from seed " << candidate.seed << " (tools/levelgen/README.md).\n";
    out << "LevelDescription level_" << two_digits(d.Level) << "() {\n";
    out << "    LevelDescription d;\n";
    out << "    d.Level = " << d.Level << ";\n";
    out << "    d.SpawnPosition = " << position(d.SpawnPosition) << ";\n";
    out << "    d.SpawnRotation = " << number(d.SpawnRotation) << ";\n";
    out << "    d.LevelBlockWidth = " << w << ";\n";
    out << "    d.LevelBlockHeight = " << d.LevelBlockHeight << ";\n";
    out << "    // Top, Buttom, Left, Right.";
    if (!candidate.doubled_walls.empty()) {
        out << " Both neighbours declare the wall";
        for (std::size_t i = 0; i < candidate.doubled_walls.size(); ++i) {
            const Passage& p = candidate.doubled_walls[i];
            out << (i ? " and" : "") << " (" << p.a.c << ", " << p.a.r << ")-(" << p.b().c << ", " << p.b().r << ")";
        }
        out << ".";
    }
    out << "\n    d.Cells = {\n";
    for (int r = 0; r < d.LevelBlockHeight; ++r) {
        out << "        // row " << r << "\n        ";
        for (int c = 0; c < w; ++c) {
            const CellWalls& cell = d.Cells[r * w + c];
            out << (c ? " " : "") << "{" << flag(cell.Top) << ", " << flag(cell.Buttom) << ", " << flag(cell.Left) << ", "
                << flag(cell.Right) << "},";
        }
        out << "\n";
    }
    out << "    };\n";
    out << "    d.Doors = {DoorPlacement{" << position(d.Doors[0].Position) << ", " << number(d.Doors[0].RotationDegrees)
        << "}, DoorPlacement{" << position(d.Doors[1].Position) << ", " << number(d.Doors[1].RotationDegrees) << "}};\n";
    out << "    d.InfoPosition = " << position(d.InfoPosition) << ";\n";
    out << "    d.GoalPosition = " << position(d.GoalPosition) << ";\n";
    out << "    d.Lights = {\n";
    for (std::size_t i = 0; i < d.Lights.size(); ++i) {
        out << "        // " << candidate.light_notes[i] << "\n";
        out << "        " << light_source(d.Lights[i]) << ",\n";
    }
    out << "    };\n    return d;\n}\n\n}  // namespace blindspot::levels\n";
    return out.str();
}

}  // namespace blindspot::levelgen
