#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace blindspot {

// The files a run writes at its end (--record, --screenshot), checked before the run so
// that a run is never played for nothing.

// Empty when `file` can take a run's output: a new name, or a regular file (through a
// link or not), in a folder that exists, and none of `inputs`. Otherwise why not.
std::string output_fault(const std::filesystem::path& file, const std::vector<std::filesystem::path>& inputs);

// Writes the output whole through a temporary beside it, renamed over it at the end, so a
// full disk or a kill leaves the old file whole; false with `error` saying why.
bool write_output(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes, std::string& error);

// A name beside `file` for a picture to be written by a library that writes by name; it is
// read back, checked whole (the library does not always tell of a short write) and passed
// to write_output, then removed.
std::filesystem::path staging_name(const std::filesystem::path& file);
bool publish_staged_png(const std::filesystem::path& staged, const std::filesystem::path& file, std::string& error);

}  // namespace blindspot
