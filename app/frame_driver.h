#pragma once

#include <functional>
#include <string>

#include "app/frame_clock.h"
#include "app/run_plan.h"
#include "composition/blindspot_game.h"
#include "drive/harness.h"
#include "engine/screen.h"

namespace blindspot {

// Runs the game frame by frame for the desktop window, the web page and headless runs
// alike. The whole order of a frame is run_frame's.
class FrameDriver {
public:
    enum class Outcome {
        ran,
        slept,    // the screen was out of sight: no frame ran
        ended,    // the plan's end: its frame limit, or the frame after its script
        fault,    // the plan could not go on; error() says why
        closed,   // the screen was closed
        stopped,  // a stop signal came (StopSignals)
        quit,     // the frame ran, and the game asked to quit in it
    };

    // Without a screen the run is headless: no events, no focus, nothing drawn.
    FrameDriver(BlindspotGame& game, RunPlan& plan, FrameClock clock, engine::Screen* screen = nullptr);

    // Runs between drawing and presenting, with the frame's number: where a screenshot is taken.
    void set_before_present(std::function<void(long long)> hook) { before_present_ = std::move(hook); }
    // Runs after presenting, with the frame's number: where a page sends its saves.
    void set_after_present(std::function<void(long long)> hook) { after_present_ = std::move(hook); }

    // One frame, in this order:
    //  1. A stop signal ends the run before anything of the frame happens.
    //  2. Events: the screen's touches join the engine's queue; its keys and gamepad are read.
    //  3. Focus: whether the screen is looked at goes through set_active's policy. A
    //     screen out of sight sleeps instead of running a frame, except in the frame where
    //     the focus turned, so that the pause takes.
    //  4. The run plan: the level request of --level, the script's touches and keys, then
    //     the pad controls, which turn the keys into presses of the game's buttons.
    //  5. Engine::run_frame, with the clock's delta capped at 0.25 s:
    //     a. the queued touches, in their order: a press holds every running, shown
    //        touch button under its finger until that finger lifts;
    //     b. the physics sub-steps that are due, 1/60 s each and at most 15 (time beyond
    //        is dropped). Each step runs the rigid bodies' physics steps, tests every
    //        sensor against the rigid bodies at their poses before the step, steps the
    //        Box2D world, takes the bodies' new poses, then hands out the sensors' reports
    //        (entered, left) in the order they were found;
    //     c. the frame-start updates: the room transition advances;
    //     d. the tree's updates, parent before its children and children in their order;
    //        a suspended object's subtree is skipped, and an object added meanwhile waits
    //        for the next frame;
    //     e. the audio's clock, then the freeing of the objects removed in the frame.
    //  6. Drawing, on a screen: the shown objects by layer, as the camera sees them, with
    //     the pad controls' focus outline over them; the before-present hook; presenting
    //     (paced to the screen's rate where the renderer does not wait for it); the
    //     after-present hook.
    // A headless run has steps 1, 4 and 5 only.
    Outcome run_frame();
    // Runs frames until one ends the run, and says how it ended.
    Outcome run_to_end();

    // The focus policy: out of sight or out of focus, a level in play pauses and every
    // sound holds; back, the sound goes on and the level waits paused for the player.
    // For a page, which hears of its focus between frames, as well. True when it turned.
    bool set_active(bool active);

    // The number of the next frame to run, from 0.
    long long frame() const { return frame_; }
    const std::string& error() const { return error_; }

private:
    // How long a screen out of sight sleeps at most before it looks again.
    static constexpr double kHiddenWait = 0.25;

    BlindspotGame& game_;
    RunPlan& plan_;
    FrameClock clock_;
    engine::Screen* screen_;
    std::function<void(long long)> before_present_;
    std::function<void(long long)> after_present_;
    std::string error_;
    long long frame_ = 0;
    bool active_ = true;
};

// Runs the plan headless until it ends, a stop signal comes or the game asks to quit.
// Returns 0, or 2 after a fault with `error` saying what.
int play_headless(Harness& h, RunPlan& plan, std::string& error);

}  // namespace blindspot
