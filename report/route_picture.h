#pragma once

#include <filesystem>
#include <string>

namespace blindspot::report {

// `--render-level N FILE --route`: the expert plays level `level` headless, then its path
// and the lights it met are drawn over the maze picture. False with `error` saying why.
bool render_route_picture(int level, const std::filesystem::path& file, std::string& error);

}  // namespace blindspot::report
