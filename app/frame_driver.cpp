/*
 * Carries one frame from input to picture and reports how it went; run_to_end repeats this until
 * an outcome other than ran or slept comes up. The plan, the game and the optional screen are
 * borrowed, so they must outlive the driver.
 */
#include "app/frame_driver.h"

#include "drive/stop_signals.h"

namespace blindspot {

FrameDriver::FrameDriver(BlindspotGame& game, RunPlan& plan, FrameClock clock, engine::Screen* screen)
    : game_(game), plan_(plan), clock_(clock), screen_(screen) {}

FrameDriver::Outcome FrameDriver::run_frame() {
    if (StopSignals::caught()) return Outcome::stopped;
    engine::Engine& engine = game_.engine();
    engine::PadInput keys;
    if (screen_) {
        if (!screen_->pump_events(engine, keys)) return Outcome::closed;
        const bool turned = set_active(screen_->active());
        if (screen_->hidden() && !turned) {
            screen_->wait_for_event(kHiddenWait);
            clock_.restart();
            return Outcome::slept;
        }
    }
    switch (plan_.before_frame(game_, frame_, error_, keys)) {
        case RunPlan::Next::fault: return Outcome::fault;
        case RunPlan::Next::end: return Outcome::ended;
        case RunPlan::Next::frame: break;
    }
    game_.run_frame(clock_.next_delta());
    if (screen_) {
        screen_->render(engine, plan_.pad().focus_outline());
        if (before_present_) before_present_(frame_);
        screen_->present();
        if (after_present_) after_present_(frame_);
    }
    // Counted after both hooks, so the plan and the hooks see the same number for a frame; a frame
    // slept through is not counted.
    ++frame_;
    return engine.quit_requested() ? Outcome::quit : Outcome::ran;
}

FrameDriver::Outcome FrameDriver::run_to_end() {
    for (;;) {
        const Outcome outcome = run_frame();
        if (outcome != Outcome::ran && outcome != Outcome::slept) return outcome;
    }
}

bool FrameDriver::set_active(bool active) {
    // The driver starts out active, so a first call with true changes nothing, and repeated calls
    // pause the play only once.
    if (active == active_) return false;
    active_ = active;
    if (!active) plan_.pad().pause_play(game_.engine());
    game_.engine().audio().set_suspended(!active);
    return true;
}

int play_headless(Harness& h, RunPlan& plan, std::string& error) {
    FrameDriver driver(h.game(), plan, FrameClock::fixed(h.frame_delta()));
    // Every outcome but a fault gives 0, a stop signal included.
    if (driver.run_to_end() != FrameDriver::Outcome::fault) return 0;
    error = driver.error();
    return 2;
}

}  // namespace blindspot
