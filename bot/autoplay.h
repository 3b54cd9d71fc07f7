#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bot/play_trace.h"
#include "bot/player_options.h"
#include "drive/harness.h"

namespace blindspot {

// The bot: starts level `level` and plays it only through touches, as a player would: a
// finger on the joystick, taps on the stealth button and on the hint panel's close
// button. It reads the maze, the objectives and the lights from the built level and
// plans from them. Prints one line, "level N: accomplished in T s, S stars" or
// "level N: failed at T s: caught by light I (kind) at (x, y)", or "level N: gave up at
// T s: no safe way on" when it stopped with the level still in play; returns 0 on a win and
// 1 otherwise.
int run_autoplay(Harness& h, int level, std::ostream& out, const bot::PlayerOptions& options = {});

// The same play without the printed line, for tools that judge levels.
struct CaughtBy {
    int light = 0;  // its index in the room's list of lights
    std::string kind;
    int x = 0;  // where it stood, in level coordinates
    int y = 0;
};
struct AutoplayResult {
    bool accomplished = false;
    double clock = 0.0;  // the level clock at the outcome
    int stars = 0;
    std::optional<CaughtBy> caught_by;
    // The level still in play, but the player found no safe way on and stopped.
    bool gave_up = false;
    // The way the player chose: the cells its route passes, in order, and the route's length.
    std::vector<std::pair<int, int>> way;
    float way_length = 0.0f;
    bot::PlayFigures figures;
    // Times the player planned afresh after its first plan: where the game went otherwise.
    int fresh_plans = 0;
};
AutoplayResult autoplay_level(Harness& h, int level, const bot::PlayerOptions& options = {});

// The careful player on levels 1 to 30, seeds 1 to 5 each, every play in a fresh game:
// one line per level with the five outcomes, the median time and its stars, then a
// summary. Returns 0 when every level is won on at least 4 of its 5 seeds. The plays run
// on up to `threads` threads at once; the lines come out in order all the same.
int run_careful_catalogue(double frame_delta, std::ostream& out, bool stealth = true, int threads = 1);

}  // namespace blindspot
