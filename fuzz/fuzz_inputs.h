#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace blindspot::fuzz {

// One fuzz input holds both save files: its first byte gives the length of the settings
// file (0 to 15 bytes), the rest is the progress file.
struct SaveFiles {
    std::vector<std::uint8_t> settings;
    std::vector<std::uint8_t> progress;
};
SaveFiles split_input(const std::uint8_t* data, std::size_t size);

// Starts a game state on the two files, loads the progress again as the lobby does, and
// saves both.
void run_loaders(const std::uint8_t* data, std::size_t size);

// Starts the whole game on the two files and plays a little, drawing off-screen: the
// level map, scrolled, and a level, since loaded values drive indexing and the camera.
void run_play(const std::uint8_t* data, std::size_t size);

}  // namespace blindspot::fuzz
