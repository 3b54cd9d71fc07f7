#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace blindspot::fuzz {

// One fuzz input holds both save files: its first byte gives the length of the settings
// file (0 to 15 bytes), the rest is the progress file.
struct SaveFiles {
    std::vector<std::uint8_t> settings;
    std::vector<std::uint8_t> progress;
};
SaveFiles split_input(const std::uint8_t* data, std::size_t size);

// A play input is one of the above whose progress file is cut at its full length (410
// bytes); what follows drives the game, three bytes to a control: what (press, move or
// release a finger, a key or gamepad button down or up, or a few frames run), then two
// bytes for where, or which key and how many frames.
struct PlayInput {
    SaveFiles files;
    std::vector<std::uint8_t> controls;
};
PlayInput split_play_input(const std::uint8_t* data, std::size_t size);

// Argument vectors from one input: the arguments lie between zero bytes.
std::vector<std::string> split_arguments(const std::uint8_t* data, std::size_t size);

// Starts a game state on the two files, loads the progress again as the lobby does, and
// saves both.
void run_loaders(const std::uint8_t* data, std::size_t size);

// Starts the whole game on the two files and plays a little, drawing off-screen: the
// level map, scrolled, and a level, since loaded values drive indexing and the camera;
// then the input's touches and keys play on, for a bounded number of frames.
void run_play(const std::uint8_t* data, std::size_t size);

// Parses the input as a touch script, and its lines back as the messages would show them.
void run_script(const std::uint8_t* data, std::size_t size);

// Parses the input's argument vector as the command line.
void run_command_line(const std::uint8_t* data, std::size_t size);

// Parses the input as a level's text file; what reads is written out and must read back as
// the same file, in the same text.
void run_level_text(const std::uint8_t* data, std::size_t size);

}  // namespace blindspot::fuzz
