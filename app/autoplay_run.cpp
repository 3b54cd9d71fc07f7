#include "app/autoplay_run.h"

#include <chrono>
#include <cstdio>
#include <ostream>

namespace blindspot {

int autoplay_to_end(const LevelPlayer& play, Harness& h, int level, std::ostream& out, const TouchRecorder& recorder) {
    const int result = play(h, level, out);
    while (static_cast<long long>(h.engine().frames_run()) < recorder.last_frame() + 2) h.frames(1);
    return result;
}

int autoplay_all(const LevelPlayer& play, double frame_delta, std::ostream& out) {
    const auto start = std::chrono::steady_clock::now();
    int accomplished = 0;
    int three_stars = 0;
    double play_time = 0.0;
    for (int level = 1; level <= kLevelCount; ++level) {
        Harness h;
        h.set_frame_delta(frame_delta);
        TouchRecorder recorder(h.engine());
        if (autoplay_to_end(play, h, level, out, recorder) == 0) {
            ++accomplished;
            if (h.g().GameLSStar[GlobalVariableScope::level_index(level)] == 3) ++three_stars;
        }
        play_time += h.g().PlayerConsumedTime;
        out.flush();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char summary[160];
    std::snprintf(summary, sizeof summary, "%d of %d accomplished, %d with 3 stars, total %.2f s of play in %.2f s\n",
                  accomplished, kLevelCount, three_stars, play_time, wall);
    out << summary;
    return accomplished == kLevelCount ? 0 : 1;
}

}  // namespace blindspot
