/*
 * Follows the transition between rooms along its clock, RoomSwapTime, in the real game. The doors
 * are shut at 0.25 s, when the level is built if the game room is entered; that room resumes at
 * 0.4 s and the transition ends at 0.5 s. The fixture puts a recording callback round the level
 * build, so tests can tell how often, when and in which state of the room it ran. Tests request a
 * swap and step frames until RoomIsSwap falls, checking the order of these steps, restarts, long
 * frames, repeated requests and picture loading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/physics_bodies.h"
#include "engine/storage.h"
#include "state/level_initializer.h"

using blindspot::Harness;

namespace {

// The real game, with a counter around its level build that records how it was called.
struct TransitionFixture : ::testing::Test {
    Harness h;
    int builds = 0;
    // Holds the answer for the latest build only. It starts as true, so a test expecting false
    // cannot pass unless a build has run.
    bool room_ran_during_build = true;
    // The transition clock at each build, in the order of the builds.
    std::vector<double> build_times;

    void SetUp() override {
        auto& g = h.g();
        auto* real_build = dynamic_cast<blindspot::LevelInitializer*>(g.rooms().Game_room->behaviour());
        ASSERT_NE(real_build, nullptr);
        // Binds the same rooms again with a new build callback. It must still call the real build,
        // or the game room would be entered without its level.
        g.bind(g.rooms(), [this, real_build] {
            ++builds;
            room_ran_during_build = h.g().rooms().Game_room->is_running();
            build_times.push_back(h.g().RoomSwapTime);
            real_build->level_initialize();
        });
        g.LSSLevel = 1;
        h.frames(1);
    }
    // Takes a pointer to a member, so &Rooms::Start_room picks that field from the rooms of this
    // harness.
    engine::Node& room(engine::Node* blindspot::GlobalVariableScope::Rooms::*which) { return *(h.g().rooms().*which); }
    // Runs the transition to its end before returning; a request made while one is still running
    // would be ignored.
    void go(engine::Node* from, engine::Node* to) {
        h.g().request_room_swap(from, to);
        h.finish_room_transition();
    }
};

using Rooms = blindspot::GlobalVariableScope::Rooms;

}  // namespace

TEST_F(TransitionFixture, EveryTransitionEndsOnTheFirstFrameAtOrAfterHalfASecond) {
    auto& g = h.g();
    g.request_room_swap(&room(&Rooms::Splash_room), &room(&Rooms::Start_room));
    int frames = 0;
    while (g.RoomIsSwap) {
        h.frames(1);
        ++frames;
    }
    // At the default 1/60 s a frame, 29 frames give 0.483 s and 30 give 0.5 s.
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(g.RoomSwapTime, 0.0);
    EXPECT_FALSE(g.PlayerRestart);
    EXPECT_FALSE(g.PlayerRestarted);
    EXPECT_TRUE(room(&Rooms::Start_room).is_running());
    EXPECT_FALSE(room(&Rooms::Splash_room).self_visible());
    EXPECT_TRUE(room(&Rooms::Splash_room).self_suspended());
}

TEST_F(TransitionFixture, EnteringTheGameRoomBuildsWhileSuspendedAndResumesOnceAtPointFour) {
    go(&room(&Rooms::Splash_room), &room(&Rooms::LevelSelection_room));
    auto& g = h.g();
    g.LSSLevel = 1;
    g.request_room_swap(&room(&Rooms::LevelSelection_room), &room(&Rooms::Game_room));
    double resumed_at = -1.0;
    while (g.RoomIsSwap) {
        // Read before the frame because the clock goes back to 0 when the transition ends; adding
        // one frame length gives the time at which the room was found running.
        const double before = g.RoomSwapTime;
        h.frames(1);
        if (resumed_at < 0 && room(&Rooms::Game_room).is_running()) resumed_at = before + 1.0 / 60;
    }
    // Fatal on failure, since build_times[0] is read below.
    ASSERT_EQ(builds, 1);
    EXPECT_FALSE(room_ran_during_build);
    // The window is one frame wide: the build belongs to the first frame at or after 0.25 s. The
    // 1e-9 allows for rounding in the summed frame times.
    EXPECT_GE(build_times[0], 0.25 - 1e-9);
    EXPECT_LT(build_times[0], 0.25 + 1.0 / 60);
    EXPECT_GE(resumed_at, 0.4 - 1e-9);
    EXPECT_LT(resumed_at, 0.4 + 1.0 / 60);
    EXPECT_FALSE(g.PlayerTemporary);
    EXPECT_TRUE(room(&Rooms::LevelSelection_room).self_suspended());
    EXPECT_FALSE(room(&Rooms::LevelSelection_room).self_visible());
}

TEST_F(TransitionFixture, ARestartBuildsOnceAndNeverStopsTheRoom) {
    go(&room(&Rooms::Splash_room), &room(&Rooms::Game_room));
    // Entering the room has already built the level once, so the records are cleared to count the
    // restart alone.
    builds = 0;
    build_times.clear();
    auto& g = h.g();
    g.request_room_swap(&room(&Rooms::Game_room), &room(&Rooms::Game_room));
    bool always_running = true;
    while (g.RoomIsSwap) {
        h.frames(1);
        always_running = always_running && room(&Rooms::Game_room).is_running();
    }
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(room_ran_during_build);
    EXPECT_TRUE(always_running);
    EXPECT_GE(build_times[0], 0.25 - 1e-9);
    EXPECT_LT(build_times[0], 0.25 + 1.0 / 60);
}

TEST_F(TransitionFixture, LeavingTheGameRoomLeavesItSuspendedAndHiddenWithItsLevel) {
    go(&room(&Rooms::Splash_room), &room(&Rooms::Game_room));
    engine::Node* level = room(&Rooms::Game_room).child("LevelNode");
    // Without this check, a level missing both before and after leaving would compare equal below.
    ASSERT_NE(level, nullptr);
    go(&room(&Rooms::Game_room), &room(&Rooms::LevelSelection_room));
    EXPECT_TRUE(room(&Rooms::Game_room).self_suspended());
    EXPECT_FALSE(room(&Rooms::Game_room).self_visible());
    // The same pointer shows that the level node was kept, not removed and built again.
    EXPECT_EQ(room(&Rooms::Game_room).child("LevelNode"), level);
    EXPECT_TRUE(room(&Rooms::LevelSelection_room).is_running());
}

TEST_F(TransitionFixture, TheDoorsCloseAndOpenWithTheClock) {
    auto& left = h.node("Swap_animation/DoorLeft");
    auto& right = h.node("Swap_animation/DoorRight");
    EXPECT_FLOAT_EQ(left.position().x, -660.0f);
    EXPECT_FLOAT_EQ(right.position().x, 660.0f);
    h.g().request_room_swap(&room(&Rooms::Splash_room), &room(&Rooms::Start_room));
    // Five frames of 0.025 s are 0.125 s, half the closing time, so each door has covered half of
    // its 660 units; five more bring both to 0.
    h.frames(5, 0.025);
    EXPECT_NEAR(left.position().x, -330.0f, 1e-3);
    EXPECT_NEAR(right.position().x, 330.0f, 1e-3);
    h.frames(5, 0.025);
    EXPECT_NEAR(left.position().x, 0.0f, 1e-3);
    EXPECT_NEAR(right.position().x, 0.0f, 1e-3);
}

TEST_F(TransitionFixture, ALongFrameSkipsNoStepOfTheTimeline) {
    go(&room(&Rooms::Splash_room), &room(&Rooms::LevelSelection_room));
    h.g().LSSLevel = 1;
    h.g().request_room_swap(&room(&Rooms::LevelSelection_room), &room(&Rooms::Game_room));
    // Stops just before the build at 0.25 s, so the next frame alone would jump past the build,
    // the resume at 0.4 s and the end at 0.5 s.
    h.frames(1, 0.24);
    h.frames(1, 1.0);  // a stall far longer than the whole transition
    while (h.g().RoomIsSwap) h.frames(1, 1.0);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(room(&Rooms::Game_room).is_running());
    EXPECT_TRUE(room(&Rooms::Game_room).self_visible());
    EXPECT_FALSE(room(&Rooms::LevelSelection_room).self_visible());
}

TEST_F(TransitionFixture, ARequestWhileATransitionRunsIsIgnored) {
    auto& g = h.g();
    g.request_room_swap(&room(&Rooms::Splash_room), &room(&Rooms::Start_room));
    h.frames(3);
    g.request_room_swap(&room(&Rooms::Start_room), &room(&Rooms::Lobby_room));
    EXPECT_EQ(g.RoomSwapDestination, &room(&Rooms::Start_room));
    // Finishing shows that the second request was dropped, not queued: the lobby stays hidden.
    h.finish_room_transition();
    EXPECT_TRUE(room(&Rooms::Start_room).self_visible());
    EXPECT_FALSE(room(&Rooms::Lobby_room).self_visible());
}

TEST(SplashTransition, TheSplashEndingGivesOneTransitionAndSavesThatItWasSeen) {
    Harness h;
    int transitions = 0;
    bool was_swapping = false;
    // Six seconds cover the splash of three and the transition of half a second, and leave time
    // for a second transition to show itself.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        h.frames(1);
        // RoomIsSwap stays true for many frames, so only its change from false to true counts as a
        // transition.
        if (h.g().RoomIsSwap && !was_swapping) ++transitions;
        was_swapping = h.g().RoomIsSwap;
    }
    EXPECT_EQ(transitions, 1);
    EXPECT_TRUE(h.g().rooms().Start_room->is_running());
    // A separate Storage reads the file on disk, so the check does not rest on the flag in memory.
    engine::Storage storage(h.data_dir());
    EXPECT_EQ(storage.read("Settings.data")->at(10), 1);
}

namespace {

bool names(const std::vector<std::string>& pictures, const std::string& picture) {
    return std::find(pictures.begin(), pictures.end(), picture) != pictures.end();
}

// Behind the closed doors, on one loading frame, the room brought in names what it may
// show, its hidden panels included; a level that opens a hint page wants the pages.
TEST_F(TransitionFixture, TheRoomBroughtInBehindTheDoorsNamesItsPicturesOnOneLoadingFrame) {
    const struct {
        int level;
        std::int64_t unlock;  // 2: accomplished, so without its hint spots
        bool opens_pages;
    } levels[] = {{1, 2, false}, {5, 1, true}};
    for (const auto& level : levels) {
        go(&room(&Rooms::Game_room), &room(&Rooms::LevelSelection_room));
        h.g().LSSLevel = level.level;
        // Levels count from 1 and the array from 0: level 5 is slot 4.
        h.g().GameLevelUnlock[static_cast<std::size_t>(level.level - 1)] = level.unlock;
        h.g().request_room_swap(&room(&Rooms::LevelSelection_room), &room(&Rooms::Game_room));
        int loading_frames = 0;
        while (h.g().RoomIsSwap) {
            h.frames(1);
            if (!h.engine().loading_frame()) continue;
            ++loading_frames;
            EXPECT_GE(h.g().RoomSwapTime + 1e-9, 0.25) << "the doors are closed";
            EXPECT_FALSE(builds == 0) << "the level is built first";
        }
        EXPECT_EQ(loading_frames, 1) << "level " << level.level;
        const auto& in_use = h.engine().pictures_in_use();
        for (const char* picture : {"Panel.png", "ProgressRing.png", "HintPages.png", "Wall.png"}) {
            EXPECT_TRUE(names(in_use, picture)) << picture << ", level " << level.level;
        }
        EXPECT_FALSE(names(in_use, "LevelMap.png")) << "the room left behind";
        // Both levels have the hint pages in use, but only the level that opens one may list them
        // as wanted.
        EXPECT_EQ(names(h.engine().pictures_wanted(), "HintPages.png"), level.opens_pages) << "level " << level.level;
        h.frames(1);
        EXPECT_FALSE(h.engine().loading_frame());
    }
}

}  // namespace
