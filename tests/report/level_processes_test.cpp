/*
 * Checks that a level's plays survive being written as text and read back, and that playing levels
 * in child processes gives the same plays as playing them here. Plays are mostly compared through
 * plays_text: two records count as equal when it gives the same string for both.
 */
#include "report/level_processes.h"

#include <gtest/gtest.h>

#include "game/level_catalogue.h"
#include "report/level_plays_text.h"

namespace blindspot::report {
namespace {

// 1.0 / 3.0 has no finite decimal form, so a writer that rounded too early would show up when the
// text is read back.
LevelPlays sample() {
    LevelPlays p;
    p.full_star_time = 110.0;
    p.two_star_time = 1.0 / 3.0;
    p.expert = {true, 9.016666666666667, 3, 0.1};
    p.way = {{0, 0}, {1, 0}, {1, 1}};
    p.way_units = 812.4000244140625;
    p.in_play = {1, 0, 0, 1};
    p.lit_stretches = 4;
    p.waits = 2;
    p.careful = {{true, 10.2, 3, 0.0}, {false, 1.1, 0, 0.35}};
    p.expert_wins_without_stealth = true;
    return p;
}

TEST(LevelPlaysText, EveryNumberComesBackExactly) {
    const std::string text = plays_text(sample());
    const auto back = plays_from_text(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(plays_text(*back), text);
    EXPECT_EQ(back->two_star_time, 1.0 / 3.0);
    EXPECT_EQ(back->careful[1].stealth_seconds, 0.35);
    EXPECT_EQ(back->way, sample().way);
    EXPECT_EQ(back->in_play, sample().in_play);
}

TEST(LevelPlaysText, RefusesARecordNotWhole) {
    const std::string text = plays_text(sample());
    // If `from` is not in the text, find gives npos and replace throws, so a case cannot slip
    // through with the text unchanged.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    // Nothing at all, half a record, a record without its closing "end", another version number, a
    // flag that is neither 0 nor 1, and counts larger than the three cells that follow.
    for (const std::string& bad : {std::string(), text.substr(0, text.size() / 2), text.substr(0, text.rfind("end")),
                                   replaced("blindspot-level-plays 1", "blindspot-level-plays 2"),
                                   replaced("in_play 4 1 0 0 1", "in_play 4 1 0 2 1"), replaced("way 3", "way 4"),
                                   replaced("way 3", "way 99999999")}) {
        EXPECT_FALSE(plays_from_text(bad)) << bad;
    }
}

TEST(LevelProcesses, PlaysInChildrenExactlyAsInThisProcess) {
    std::string error;
    // Asked for out of order on purpose: the results follow the request, not the level numbers.
    const auto plays = play_in_processes({5, 3}, 2, error);
    ASSERT_TRUE(plays) << error;
    ASSERT_EQ(plays->size(), 2u);
    EXPECT_EQ(plays_text((*plays)[0]), plays_text(play_level(*level_description(5), nullptr)));
    EXPECT_EQ(plays_text((*plays)[1]), plays_text(play_level(*level_description(3), nullptr)));
}

// One child without plays fails the whole call, even though level 3 was asked for as well.
TEST(LevelProcesses, AChildWithoutPlaysIsNamed) {
    std::string error;
    EXPECT_FALSE(play_in_processes({3, 31}, 2, error));
    EXPECT_EQ(error, "the process playing level 31 exited with status 1 without its plays");
}

}  // namespace
}  // namespace blindspot::report
