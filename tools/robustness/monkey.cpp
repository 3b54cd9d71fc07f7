/*
 * Feeds the game random finger input over a span of game time and reports level counts, the most
 * trail sprites seen and resident memory at start and end. Each frame either requests the next
 * level or lets act make at most one finger move, and then advances the game by one frame.
 * finger_down_ carries the state of the single finger between frames and must match what the
 * harness was last told.
 */
#include "tools/robustness/monkey.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "drive/level_start.h"
#include "engine/touch_button.h"

namespace blindspot {
namespace {

constexpr engine::Vec2 kView{1200.0f, 540.0f};

void collect_buttons(const engine::Node& node, std::vector<const engine::TouchButton*>& out) {
    // A stopped or hidden node ends the descent, so buttons below it are left out even if they are
    // themselves shown.
    if (!node.is_running() || !node.is_shown()) return;
    if (const auto* button = dynamic_cast<const engine::TouchButton*>(&node)) out.push_back(button);
    for (const auto& child : node.children()) collect_buttons(*child, out);
}

}  // namespace

// Reads the process's own resident size from Linux's /proc: a line "VmRSS: 5120 kB" gives 5120, as
// stol skips the blanks and stops at the unit. Returns -1 where there is no such line.
long Monkey::resident_kilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

void Monkey::act() {
    // While the finger is down it can only lift, drag or rest, so a second press never comes
    // before the release.
    if (finger_down_) {
        if (chance(12)) {
            h_.release();
            finger_down_ = false;
        } else if (chance(3)) {
            h_.move({std::uniform_real_distribution<float>(0.0f, kView.x)(random_),
                     std::uniform_real_distribution<float>(0.0f, kView.y)(random_)});
        }
        return;
    }
    if (!chance(8)) return;
    std::vector<const engine::TouchButton*> buttons;
    collect_buttons(h_.engine().root(), buttons);
    // World positions become offsets from the view's corner, the coordinates press is given.
    // Buttons outside the view are dropped.
    const engine::Vec2 corner = h_.engine().view_centre() - kView * 0.5f;
    std::vector<engine::Vec2> in_view;
    for (const engine::TouchButton* button : buttons) {
        const engine::Vec2 at = button->world_position() - corner;
        if (at.x >= 0 && at.y >= 0 && at.x < kView.x && at.y < kView.y) in_view.push_back(at);
    }
    // Mostly buttons; sometimes anywhere, which steers the joystick and misses on purpose.
    engine::Vec2 at{std::uniform_real_distribution<float>(0.0f, kView.x)(random_),
                    std::uniform_real_distribution<float>(0.0f, kView.y)(random_)};
    if (!in_view.empty() && !chance(4)) {
        at = in_view[std::uniform_int_distribution<std::size_t>(0, in_view.size() - 1)(random_)];
    }
    h_.press(at);
    finger_down_ = true;
}

Monkey::Report Monkey::run(double seconds, std::ostream* log) {
    Report report;
    report.resident_kb_start = resident_kilobytes();
    GlobalVariableScope& g = h_.g();
    const auto frames = static_cast<long long>(seconds / h_.frame_delta());
    const long long per_hour = static_cast<long long>(3600.0 / h_.frame_delta());
    // Random taps rarely win a level: every two minutes the next level is opened and
    // started through a transition, as --level does.
    const long long per_jump = static_cast<long long>(120.0 / h_.frame_delta());
    std::int64_t last_status = g.PlayerGameStatus;
    for (long long frame = 0; frame < frames; ++frame) {
        // Falls on the last frame of each period: with 6000 frames to a period, on frames 5999 and
        // 11999. If a room change is under way then, the jump is skipped until the next period
        // ends.
        if (frame % per_jump == per_jump - 1 && !g.RoomIsSwap) {
            // Lifts the finger first, so that a held press does not carry over into the requested
            // level.
            if (finger_down_) h_.release();
            finger_down_ = false;
            // Unlocks the level before asking for it; the maximum keeps a higher value already
            // stored.
            g.GameLevelUnlock[next_level_ - 1] = std::max<std::int64_t>(g.GameLevelUnlock[next_level_ - 1], 1);
            request_level(h_.game(), next_level_);
            ++report.levels_started;
            // Levels count from 1, and the last is followed by 1 again.
            next_level_ = next_level_ % kLevelCount + 1;
        } else {
            act();
        }
        h_.frames(1);
        if (g.PlayerNeedFreeShadowCount > report.most_trail_sprites) report.most_trail_sprites = g.PlayerNeedFreeShadowCount;
        // Counts the change to a nonzero status, so an ended level that stays on screen for many
        // frames counts once.
        if (g.PlayerGameStatus != last_status && g.PlayerGameStatus != 0) {
            ++report.levels_ended;
            if (log) {
                *log << "level " << g.LSSLevel << (g.PlayerGameStatus == 1 ? " accomplished" : " failed") << " at "
                     << g.PlayerConsumedTime << " s, " << g.PlayerNeedFreeShadowCount << " trail sprites\n";
            }
        }
        last_status = g.PlayerGameStatus;
        if (log && frame % per_hour == per_hour - 1) {
            *log << "hour " << (frame + 1) / per_hour << ": resident " << resident_kilobytes() << " kB\n";
        }
        ++report.frames;
    }
    if (finger_down_) h_.release();
    finger_down_ = false;
    report.resident_kb_end = resident_kilobytes();
    return report;
}

}  // namespace blindspot
