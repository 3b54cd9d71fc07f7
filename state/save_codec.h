#pragma once

#include <cstdint>
#include <vector>

namespace blindspot {

class GlobalVariableScope;

// The bytes of the two save files, field by field in the order they are saved: Settings.data
// and GameData.data. Reading takes bytes of at least the file's size.
std::vector<std::uint8_t> settings_bytes(const GlobalVariableScope& g);
void read_settings(const std::vector<std::uint8_t>& bytes, GlobalVariableScope& g);
std::vector<std::uint8_t> progress_bytes(const GlobalVariableScope& g);
void read_progress(const std::vector<std::uint8_t>& bytes, GlobalVariableScope& g);

}  // namespace blindspot
