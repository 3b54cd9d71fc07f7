#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/frame_driver.h"
#include "drive/harness.h"

namespace blindspot {
namespace {

using Outcome = FrameDriver::Outcome;

// Writes down what the driver asks of it, with the frames the engine had run by then.
class LoggingScreen : public engine::Screen {
public:
    explicit LoggingScreen(std::vector<std::string>& log) : log_(log) {}

    bool open = true;
    bool is_active = true;
    bool is_hidden = false;
    // Keys that the next frame's events bring.
    std::vector<engine::KeyEvent> keys;

    bool pump_events(engine::Engine& engine, engine::PadInput& pad) override {
        log_.push_back("events " + std::to_string(engine.frames_run()));
        pad.events = std::exchange(keys, {});
        return open;
    }
    bool active() const override { return is_active; }
    bool hidden() const override { return is_hidden; }
    void wait_for_event(double) override { log_.push_back("sleep"); }
    void render(const engine::Engine& engine, const engine::DrawList&) override {
        log_.push_back("draw " + std::to_string(engine.frames_run()));
    }
    void present() override { log_.push_back("present"); }
    bool save_png(const std::filesystem::path&, std::string&) const override { return true; }

private:
    std::vector<std::string>& log_;
};

// The null device, telling of every hold and release of the whole sound.
class SuspendLog : public engine::AudioBackend {
public:
    explicit SuspendLog(std::vector<std::string>& log)
        : inner_(engine::make_null_audio_backend(BlindspotGame::assets_directory() / "audio")), log_(log) {}
    int load(const std::string& sound) override { return inner_->load(sound); }
    double clip_length(int clip) const override { return inner_->clip_length(clip); }
    int create_voice() override { return inner_->create_voice(); }
    void destroy_voice(int voice) override { inner_->destroy_voice(voice); }
    void play(int voice, int clip, double offset) override { inner_->play(voice, clip, offset); }
    void stop(int voice) override { inner_->stop(voice); }
    void set_paused(int voice, bool paused) override { inner_->set_paused(voice, paused); }
    void set_pitch(int voice, float pitch) override { inner_->set_pitch(voice, pitch); }
    bool playing(int voice) override { return inner_->playing(voice); }
    double position(int voice) override { return inner_->position(voice); }
    void advance(double seconds) override { inner_->advance(seconds); }
    void set_suspended(bool suspended) override { log_.push_back(suspended ? "sound held" : "sound on"); }

private:
    std::unique_ptr<engine::AudioBackend> inner_;
    std::vector<std::string>& log_;
};

struct DriverFixture {
    explicit DriverFixture(std::optional<long long> frame_limit = std::nullopt)
        : h({}, std::make_unique<SuspendLog>(log)), plan(std::nullopt, frame_limit, std::nullopt), screen(log) {}

    // The frames run since the last look, and what happened in them.
    std::vector<std::string> take_log() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    Harness h;
    RunPlan plan;
    LoggingScreen screen;
    FrameDriver driver{h.game(), plan, FrameClock::fixed(Harness::kFrame), &screen};
};

}  // namespace

// Events come before the engine's frame, drawing after it, and the hooks on either side
// of presenting, each with the number of the frame.
TEST(FrameDriver, RunsEventsThenTheEngineThenDrawsAndPresentsBetweenItsHooks) {
    DriverFixture f;
    f.driver.set_before_present([&](long long frame) { f.log.push_back("before " + std::to_string(frame)); });
    f.driver.set_after_present([&](long long frame) { f.log.push_back("after " + std::to_string(frame)); });
    const std::uint64_t ran = f.h.engine().frames_run();
    f.take_log();
    ASSERT_EQ(f.driver.run_frame(), Outcome::ran);
    ASSERT_EQ(f.driver.run_frame(), Outcome::ran);
    const std::string r = std::to_string(ran), r1 = std::to_string(ran + 1), r2 = std::to_string(ran + 2);
    EXPECT_EQ(f.take_log(), (std::vector<std::string>{"events " + r, "draw " + r1, "before 0", "present", "after 0",
                                                      "events " + r1, "draw " + r2, "before 1", "present", "after 1"}));
    EXPECT_EQ(f.driver.frame(), 2);
}

// The plan's end and a closed screen stop the run before the engine's frame; a headless
// run runs the same frames with nothing drawn.
TEST(FrameDriver, EndsAtThePlansLimitOrAClosedScreenWithoutRunningTheFrame) {
    DriverFixture f(2);
    const std::uint64_t ran = f.h.engine().frames_run();
    EXPECT_EQ(f.driver.run_frame(), Outcome::ran);
    EXPECT_EQ(f.driver.run_frame(), Outcome::ran);
    EXPECT_EQ(f.driver.run_frame(), Outcome::ended);
    EXPECT_EQ(f.h.engine().frames_run(), ran + 2);

    DriverFixture closing;
    closing.screen.open = false;
    const std::uint64_t before = closing.h.engine().frames_run();
    EXPECT_EQ(closing.driver.run_frame(), Outcome::closed);
    EXPECT_EQ(closing.h.engine().frames_run(), before);

    Harness headless;
    RunPlan plan(std::nullopt, 3, std::nullopt);
    std::string error;
    const std::uint64_t start = headless.engine().frames_run();
    EXPECT_EQ(play_headless(headless, plan, error), 0) << error;
    EXPECT_EQ(headless.engine().frames_run(), start + 3);
}

// Out of focus, a level in play pauses and the sound holds; a hidden screen sleeps
// without running frames, except in the frame where it turned, so that the pause takes;
// back, the sound goes on and the level stays paused.
TEST(FrameDriver, LosingTheFocusPausesPlayHoldsTheSoundAndSleepsWhileHidden) {
    DriverFixture f;
    f.h.start_level(1);
    // Enter, through the screen's events, closes the level's hint.
    for (const bool down : {true, false}) {
        f.screen.keys = {{engine::KeyEvent::Source::key, "return", down}};
        for (int i = 0; i < 15; ++i) ASSERT_EQ(f.driver.run_frame(), Outcome::ran);
    }
    ASSERT_FALSE(f.h.g().LevelPaused);
    f.take_log();

    f.screen.is_active = false;
    f.screen.is_hidden = true;
    const std::uint64_t ran = f.h.engine().frames_run();
    EXPECT_EQ(f.driver.run_frame(), Outcome::ran);
    EXPECT_EQ(f.driver.run_frame(), Outcome::slept);
    EXPECT_EQ(f.driver.run_frame(), Outcome::slept);
    EXPECT_EQ(f.h.engine().frames_run(), ran + 1);
    const std::vector<std::string> away = f.take_log();
    EXPECT_EQ(std::count(away.begin(), away.end(), "sound held"), 1);
    EXPECT_EQ(std::count(away.begin(), away.end(), "sleep"), 2);

    f.screen.is_active = true;
    f.screen.is_hidden = false;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.driver.run_frame(), Outcome::ran);
    const std::vector<std::string> back = f.take_log();
    EXPECT_EQ(std::count(back.begin(), back.end(), "sound on"), 1);
    EXPECT_TRUE(f.h.g().LevelPaused) << "the level waits for the player";

    // A page hears of its focus between frames: the policy takes at once, and only once.
    EXPECT_TRUE(f.driver.set_active(false));
    EXPECT_FALSE(f.driver.set_active(false));
    EXPECT_EQ(f.take_log(), std::vector<std::string>{"sound held"});
}

}  // namespace blindspot
