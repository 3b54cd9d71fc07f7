#pragma once

#include <filesystem>
#include <string>

namespace blindspot {

// Makes a fresh folder PREFIX-XXXXXX in $TMPDIR, or in /tmp when TMPDIR is unset or empty.
// Throws std::runtime_error saying which folder and why when it cannot (TMPDIR missing,
// not a folder, read-only, full).
std::filesystem::path make_temporary_folder(const std::string& prefix);

}  // namespace blindspot
