#pragma once

#include <cstdint>
#include <string>

#include "state/game_behaviour.h"

namespace blindspot {

// The level time on the HUD, written afresh only when its second changes.
class time_show : public GameBehaviour {
public:
    static constexpr std::string_view kName = "time_show";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;
    void update(double delta) override;

private:
    double shown_second_ = -1.0;
};

// This run's time on the accomplished panel; the clock no longer runs once the level ended.
class completed_consumed_time : public GameBehaviour {
public:
    static constexpr std::string_view kName = "completed_consumed_time";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;
    void update(double delta) override;
};

// The same time to the hundredth beside it ("30.72 s"), so that a clock text of 00:30 with
// two stars reads as what it is: a run just over the limit.
class completed_exact_time : public GameBehaviour {
public:
    static constexpr std::string_view kName = "completed_exact_time";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;
    void update(double delta) override;
};

// Beside the time on the accomplished panel: how fast the next star this run did not win
// asks to be, or that all three were won.
class completed_next_star : public GameBehaviour {
public:
    static constexpr std::string_view kName = "completed_next_star";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;
    void update(double delta) override;
};

// "Second star at 00:40 or less", "Third star at 00:30 or less", or "Three stars".
std::string next_star_text(std::int64_t stars, double three_star_time, double two_star_time);

// Seconds to the hundredth, rounded up, so that a time over a star limit never reads as
// on it. Differences below a millionth of a second, the clock's own sums of frame times,
// do not count.
std::string exact_time_text(double seconds);

}  // namespace blindspot
