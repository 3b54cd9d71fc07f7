/*
 * Plays levels through a player that the caller passes in, and adds up how they went. autoplay_all
 * gives each level index a slot of its own: play_level builds a harness, plays and fills the slot,
 * and report_level later reads it to add to the totals and print. With several threads this split
 * matters, since play_level writes nothing but its slot, while the totals and the output stream
 * belong to report_level.
 */
#include "app/autoplay_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <vector>

#include "drive/ordered_plays.h"
#include "state/star_times.h"

namespace blindspot {

namespace {

// The levels with the longest three-star times first: they play longest, and their bot
// searches longest for a way that has none, so none of them is left to start last.
std::vector<int> longest_first() {
    std::vector<int> order(kLevelCount);
    for (int i = 0; i < kLevelCount; ++i) order[static_cast<std::size_t>(i)] = i;
    std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        const double time_a = star_times(static_cast<std::size_t>(a)).full;
        const double time_b = star_times(static_cast<std::size_t>(b)).full;
        // Equal times put the higher index first. Comparing a level with itself gives false, as
        // the sort requires.
        return time_a != time_b ? time_a > time_b : a > b;
    });
    return order;
}

}  // namespace

int autoplay_to_end(const LevelPlayer& play, Harness& h, int level, std::ostream& out, const TouchRecorder& recorder) {
    const int result = play(h, level, out);
    while (static_cast<long long>(h.engine().frames_run()) < recorder.last_frame() + 2) h.frames(1);
    return result;
}

int autoplay_all(const LevelPlayer& play, double frame_delta, std::ostream& out, int threads) {
    const auto start = std::chrono::steady_clock::now();
    struct LevelPlay {
        std::ostringstream lines;
        // Starts as a loss, so a slot counts as a win only when a player has returned 0 into it.
        int result = 1;
        int stars = 0;
        double play_time = 0.0;
    };
    std::vector<LevelPlay> plays(kLevelCount);
    int accomplished = 0;
    int three_stars = 0;
    double play_time = 0.0;
    const auto play_level = [&](int i) {
        const int level = i + 1;
        LevelPlay& p = plays[static_cast<std::size_t>(i)];
        Harness h;
        h.set_frame_delta(frame_delta);
        // Declared after the harness, so it is destroyed first, while the engine it was given
        // still exists.
        TouchRecorder recorder(h.engine());
        p.result = autoplay_to_end(play, h, level, p.lines, recorder);
        p.stars = h.g().GameLSStar[GlobalVariableScope::level_index(level)];
        p.play_time = h.g().PlayerConsumedTime;
    };
    const auto report_level = [&](int i) {
        const LevelPlay& p = plays[static_cast<std::size_t>(i)];
        if (p.result == 0) {
            ++accomplished;
            if (p.stars == 3) ++three_stars;
        }
        // Lost levels add their time too; stars count only for levels won.
        play_time += p.play_time;
        out << p.lines.str();
        out.flush();
    };
    run_plays_in_order(kLevelCount, play_level, report_level, threads, longest_first());
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char summary[160];
    std::snprintf(summary, sizeof summary, "%d of %d accomplished, %d with 3 stars, total %.2f s of play in %.2f s\n",
                  accomplished, kLevelCount, three_stars, play_time, wall);
    out << summary;
    return accomplished == kLevelCount ? 0 : 1;
}

}  // namespace blindspot
