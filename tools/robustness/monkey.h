#pragma once

#include <cstdint>
#include <iosfwd>
#include <random>

#include "drive/harness.h"

namespace blindspot {

// A seeded monkey for the soak: random taps on whatever touch buttons are in view, random
// drags (the joystick among them) and releases, and now and then a jump into the next
// level, so that in time it plays through every room and all 30 levels.
class Monkey {
public:
    struct Report {
        long long frames = 0;
        int levels_started = 0;
        int levels_ended = 0;
        long resident_kb_start = 0;
        long resident_kb_end = 0;
        long long most_trail_sprites = 0;
    };

    Monkey(Harness& h, std::uint64_t seed) : h_(h), random_(seed) {}
    // Plays `seconds` of game time. With a log, says when each level ends and how many
    // trail sprites were alive then, and how much memory is resident every simulated hour.
    Report run(double seconds, std::ostream* log);

    // Resident memory of this process in kilobytes, -1 when it cannot be read.
    static long resident_kilobytes();

private:
    void act();
    bool chance(int one_in) { return std::uniform_int_distribution<int>(1, one_in)(random_) == 1; }

    Harness& h_;
    std::mt19937_64 random_;
    bool finger_down_ = false;
    int next_level_ = 1;
};

}  // namespace blindspot
