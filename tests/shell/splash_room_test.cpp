/*
 * Checks the opening splash against its clock. The swords start on a ring and fly in for two
 * seconds while the title fades in and rises, everything then holds, and at three seconds the room
 * asks for the transition to the start room. The ring positions are checked without a running
 * game; the other tests build a Harness and step it, so the time reached is the frame count times
 * the frame length. The last test mixes the sound into memory and measures its loudness.
 */
#include <gtest/gtest.h>

#include "shell/menu_support.h"
#include "shell/splash_room.h"

using blindspot::splash_room;
using namespace blindspot::testing;

namespace {

void expect_near(engine::Vec2 actual, engine::Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

}  // namespace

TEST(SplashRoom, TheStartPositionsLieOnTheRingInTheirDirections) {
    // Each point lies 540 from the centre, 60 degrees from its neighbours: 540 * cos 30 = 467.654
    // and 540 * sin 30 = 270. The order is that of the sword numbers, not the order round the
    // ring.
    const engine::Vec2 expected[] = {{467.654f, 270.0f}, {0.0f, -540.0f}, {-467.654f, 270.0f},
                                     {-467.654f, -270.0f}, {467.654f, -270.0f}, {0.0f, 540.0f}};
    for (int i = 0; i < splash_room::kSwordCount; ++i) {
        expect_near(splash_room::start_position(i), expected[i], "sword " + std::to_string(i + 1));
    }
}

TEST(SplashRoom, SwordsFlyInWhileTheTitleFadesInAndRisesThenHold) {
    // The values change linearly over two seconds. Frame 32 is at 0.5 s with 1.5 s to go: travel
    // 1.5 / 2 = 0.75, opacity 0.5 / 2 = 0.25, title y 180 + 1.5 * 30 = 225.
    struct Case {
        int frames;
        double delta;
        float travel;  // share of the start position still to go
        float opacity;
        float title_y;
    };
    // 1/64 s is exact in binary, so the clock lands on each time without rounding.
    const Case cases[] = {
        {1, 1.0 / 64, (2.0f - 1.0f / 64) / 2.0f, 1.0f / 128, 180.0f + (2.0f - 1.0f / 64) * 30.0f},
        {32, 1.0 / 64, 0.75f, 0.25f, 225.0f},
        {96, 1.0 / 64, 0.25f, 0.75f, 195.0f},
        {128, 1.0 / 64, 0.0f, 1.0f, 180.0f},
        {176, 1.0 / 64, 0.0f, 1.0f, 180.0f},
    };
    for (const Case& c : cases) {
        Harness h;
        h.frames(c.frames, c.delta);
        const std::string at = "after " + std::to_string(c.frames) + " frames";
        for (int i = 0; i < splash_room::kSwordCount; ++i) {
            expect_near(h.node("Splash_room/SprSword" + std::to_string(i + 1)).position(),
                        splash_room::start_position(i) * c.travel, at);
        }
        const engine::Node& title = h.node("Splash_room/SprWord");
        EXPECT_NEAR(title.opacity(), c.opacity, 1e-5) << at;
        EXPECT_NEAR(title.position().y, c.title_y, 1e-3) << at;
        EXPECT_EQ(title.position().x, 0.0f) << at;
        EXPECT_FALSE(h.g().RoomIsSwap) << at;
    }
}

TEST(SplashRoom, AtThreeSecondsItSavesThatItRanAndHandsOverToTheStartRoomOnce) {
    TempDir dir;
    Harness h(dir.path());
    ASSERT_EQ(dir.read("Settings.data").at(10), 0);
    // 191 / 64 = 2.984 s, the last frame before three seconds.
    h.frames(191, 1.0 / 64);
    EXPECT_FALSE(h.g().RoomIsSwap);
    EXPECT_FALSE(h.g().GameSplashPlayed);

    h.frames(1, 1.0 / 64);  // 3.0 s
    EXPECT_TRUE(h.g().RoomIsSwap);
    EXPECT_EQ(h.g().RoomSwapSource, h.g().rooms().Splash_room);
    EXPECT_EQ(h.g().RoomSwapDestination, h.g().rooms().Start_room);
    EXPECT_TRUE(h.g().GameSplashPlayed);
    EXPECT_EQ(dir.read("Settings.data").at(10), 1);

    // The transition suspends the splash from its next frame, so it asks no more.
    h.frames(1, 1.0 / 64);
    EXPECT_FALSE(running(h, "Splash_room"));
    auto& splash = *h.node("Splash_room").behaviour_as<splash_room>();
    const double stopped_at = splash.SplashTime;
    // With the frame above this makes 15 / 64 = 0.234 s of transition, just short of the 0.25 s at
    // which the shown room changes.
    h.frames(14, 1.0 / 64);
    EXPECT_EQ(splash.SplashTime, stopped_at);
    EXPECT_EQ(shown_room_name(h), "Splash_room");
    h.frames(1, 1.0 / 64);  // 0.25 s into the transition
    EXPECT_EQ(shown_room_name(h), "Start_room");
}

TEST(SplashRoom, IsHeardFromItsFirstFrameThroughItsThreeSeconds) {
    auto mixdown = std::make_shared<engine::MixedSound>();
    auto audio = engine::make_openal_mixdown_backend(blindspot::BlindspotGame::assets_directory() / "audio", mixdown);
    ASSERT_TRUE(audio) << "OpenAL Soft cannot render a mix without a device here";
    Harness h({}, std::move(audio));
    h.frames(180);
    // Each tenth of a second of the opening, as loud as a quiet sound at least.
    const std::size_t tenth = engine::MixedSound::kSampleRate / 10 * engine::MixedSound::kChannels;
    ASSERT_GE(mixdown->samples.size(), 30 * tenth);
    for (std::size_t part = 0; part < 30; ++part) {
        double sum = 0.0;
        for (std::size_t i = part * tenth; i < (part + 1) * tenth; ++i) sum += double(mixdown->samples[i]) * mixdown->samples[i];
        // The sum over the count is the mean square, so 10 * log10 gives the RMS level in dB. The
        // added 1e-30 makes pure silence read as -300 dB instead of minus infinity.
        const double rms_db = 10.0 * std::log10(sum / double(tenth) + 1e-30);
        EXPECT_GT(rms_db, -50.0) << "silent from " << double(part) / 10 << " s";
    }
}
