/*
 * Plays levels with the bot and reports how they went. One play starts the level, lets a planning
 * player drive it by touch while a trace looks on after each frame, then reads the outcome from
 * the game's global state. The single run prints that outcome as a line, and the catalogue repeats
 * the play over all levels and five seeds, possibly on several threads, and judges the careful
 * player by its wins.
 */
#include "bot/autoplay.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <vector>

#include "bot/light_forecast.h"
#include "bot/plan_player.h"
#include "bot/play_trace.h"
#include "drive/ordered_plays.h"
#include "engine/physics_bodies.h"
#include "game/game_room.h"

namespace blindspot {

namespace {

using G = GlobalVariableScope;

// Returns the stream so that calls chain: the text passed in with `out` is written first, then the
// time. The fixed two-digit format stays set on the stream afterwards.
std::ostream& seconds(std::ostream& out, double t) { return out << std::fixed << std::setprecision(2) << t << " s"; }

}  // namespace

AutoplayResult autoplay_level(Harness& h, int level, const bot::PlayerOptions& options) {
    G& g = h.g();
    h.start_level(level);
    auto* room = h.node("Game_room").behaviour_as<game_room>();
    AutoplayResult result;
    // A level without a description builds nothing and cannot be won.
    if (room && room->LevelBuilt && g.LSSLevel == level) {
        // Declared before the player, whose callback holds a reference to it, so the trace
        // outlives its user.
        bot::PlayTrace trace(*room);
        bot::PlanPlayer player(h, *room, h.frame_delta(), options, [&] { trace.after_frame(g, h.frame_delta()); });
        result.accomplished = player.play();
        result.way = player.way().cells();
        result.way_length = player.way().length();
        result.figures = trace.figures();
        result.fresh_plans = player.fresh_plans();
        // A play that runs into the player's own frame or clock limit ends here too, since the
        // level is still proceeding then.
        result.gave_up = !result.accomplished && g.PlayerGameStatus == G::PlayerGameStatusProceeding;
        // The light the detection sweep named, even in a frame that completed a stealth entry.
        if (!result.accomplished && g.PlayerGameStatus == G::PlayerGameStatusFailed && room->CatchingLight >= 0) {
            const DetectLight& light = room->DetectLightArray[static_cast<std::size_t>(room->CatchingLight)];
            // Taking the origin off turns the light's position into level coordinates, rounded to
            // whole units below.
            const Vec2 at = light.light_object()->position() - game_room::kLevelOrigin;
            result.caught_by = CaughtBy{room->CatchingLight, bot::light_kind_name(light.LightClass),
                                        static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
        }
    }
    result.clock = g.PlayerConsumedTime;
    // Read only after a win; any other outcome keeps the default of 0 stars.
    if (result.accomplished) result.stars = static_cast<int>(g.GameLSStar[G::level_index(level)]);
    return result;
}

int run_autoplay(Harness& h, int level, std::ostream& out, const bot::PlayerOptions& options) {
    const AutoplayResult result = autoplay_level(h, level, options);
    out << "level " << level << ": ";
    if (result.gave_up) {
        seconds(out << "gave up at ", result.clock) << ": no safe way on\n";
        return 1;
    }
    if (!result.accomplished) {
        seconds(out << "failed at ", result.clock);
        if (const auto& c = result.caught_by) {
            out << ": caught by light " << c->light << " (" << c->kind << ") at (" << c->x << ", " << c->y << ")";
        }
        out << "\n";
        return 1;
    }
    seconds(out << "accomplished in ", result.clock)
        << ", " << result.stars << (result.stars == 1 ? " star" : " stars") << "\n";
    return 0;
}

int run_careful_catalogue(double frame_delta, std::ostream& out, bool stealth, int threads) {
    constexpr int kSeeds = 5;
    constexpr int kLeastWins = 4;
    int levels_held = 0;
    int wins = 0;
    // Sized in full beforehand: each play writes its own slot and the vector never grows, so plays
    // on different threads need no lock here.
    std::vector<AutoplayResult> all(static_cast<std::size_t>(kLevelCount * kSeeds));
    const auto play = [&](int i) {
        Harness h;
        h.set_frame_delta(frame_delta);
        // A play's number holds both its level and its seed, counted from 0: play 37 is level 37 /
        // 5 + 1 = 8 with seed 37 % 5 + 1 = 3.
        const auto seed = static_cast<std::uint64_t>(i % kSeeds + 1);
        all[static_cast<std::size_t>(i)] = autoplay_level(h, i / kSeeds + 1, {bot::PlayerKind::careful, seed, stealth});
    };
    const auto report = [&](int i) {
        // A level's line waits for its last seed. This relies on reports arriving in order, so
        // that the four plays before it have already ended: play 39 reports level 8 from slots 35
        // to 39.
        if (i % kSeeds != kSeeds - 1) return;
        const int level = i / kSeeds + 1;
        const auto first = all.begin() + (level - 1) * kSeeds;
        // A copy, printed in seed order first and sorted only afterwards for the median.
        std::vector<AutoplayResult> plays(first, first + kSeeds);
        out << "level " << level << ":";
        int won = 0;
        for (const AutoplayResult& p : plays) {
            if (p.accomplished) {
                ++won;
                seconds(out << " ", p.clock) << " " << p.stars << "*";
            } else {
                seconds(out << (p.gave_up ? " gave up at " : " failed at "), p.clock);
            }
            // Compares addresses to find the last play, so the loop must go by reference and not
            // by value.
            out << (&p == &plays.back() ? ";" : ",");
        }
        // Failures rank after every win.
        std::sort(plays.begin(), plays.end(), [](const AutoplayResult& a, const AutoplayResult& b) {
            return a.accomplished != b.accomplished ? a.accomplished : a.clock < b.clock;
        });
        // With three wins the middle one of five is the slowest win; with two it is a failure, and
        // the level's median reads as failed.
        const AutoplayResult& median = plays[kSeeds / 2];
        out << " " << won << " of " << kSeeds << " won, median ";
        if (median.accomplished) {
            seconds(out, median.clock) << ", " << median.stars << (median.stars == 1 ? " star" : " stars") << "\n";
        } else {
            out << "failed\n";
        }
        out.flush();
        wins += won;
        if (won >= kLeastWins) ++levels_held;
    };
    run_plays_in_order(kLevelCount * kSeeds, play, report, threads);
    out << "careful player: " << wins << " of " << kLevelCount * kSeeds << " plays won; " << levels_held << " of "
        << kLevelCount << " levels won on at least " << kLeastWins << " of " << kSeeds << " seeds\n";
    // The verdict counts levels, not plays: one level with only 3 wins fails the catalogue even if
    // all the others win every seed.
    return levels_held == kLevelCount ? 0 : 1;
}

}  // namespace blindspot
