#pragma once

#include <functional>
#include <iosfwd>

#include "drive/harness.h"
#include "drive/touch_recorder.h"

namespace blindspot {

// A player of one level, such as the bot's run_autoplay: plays level `level` from a fresh
// harness, prints its one line and returns 0 on a win, 1 otherwise. It comes in as a
// parameter: the expert, the careful player or a test's stand-in plays the same run, and
// the web page links this library without the bot.
using LevelPlayer = std::function<int(Harness& h, int level, std::ostream& out)>;

// The player plays the level; then the run goes on until one frame after its last touch,
// where a script run of the recorded touches ends too. Returns the player's result.
int autoplay_to_end(const LevelPlayer& play, Harness& h, int level, std::ostream& out, const TouchRecorder& recorder);

// Levels 1 to 30 in one process, each in a fresh game with its own temporary data
// directory: the player's line for each, then "30 of 30 accomplished, 30 with 3 stars,
// total T s of play in W s". Returns 0 only when every level is won. The levels play on up
// to `threads` threads at once, so the player must keep to its harness; the lines come
// out in the levels' order all the same.
int autoplay_all(const LevelPlayer& play, double frame_delta, std::ostream& out, int threads = 1);

}  // namespace blindspot
