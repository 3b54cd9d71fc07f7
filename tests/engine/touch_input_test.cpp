/*
 * Sends touches through a running engine and checks which buttons they press, hold and release. A
 * test builds its scene first, then calls start(), then queues touches that take one frame each.
 * Buttons write to one shared log through their recorder, and the tests compare that log, the
 * buttons' held state and the finger's position in world units.
 */
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/touch_button.h"
#include "engine_fixture.h"

using namespace blindspot::testing;

using engine::Node;
using engine::TouchButton;
using engine::TouchEvent;
using engine::Vec2;
using Log = std::vector<std::string>;

namespace {

// World and view coincide up to (600, 270) while the camera stands at the origin.
struct TouchFixture : EngineFixture {
    Log log;
    TouchButton& button(Node& parent, const std::string& name, Vec2 world, Vec2 size) {
        auto& b = parent.make<TouchButton>(name, size);
        b.set_position(world);
        b.attach_behaviour<Recorder>(log);
        return b;
    }
    // Queues one event and runs one frame, so the touch has been handled by the time this returns.
    // Two calls therefore never share a frame.
    void touch(TouchEvent::Type type, Vec2 view, int finger = 0) {
        engine.touch().queue({type, finger, view});
        engine.run_frame(1.0 / 60);
    }
    void press(Vec2 view, int finger = 0) { touch(TouchEvent::Type::press, view, finger); }
    void move(Vec2 view, int finger = 0) { touch(TouchEvent::Type::move, view, finger); }
    void release(int finger = 0) { touch(TouchEvent::Type::release, {}, finger); }
    // Keeps the log lines that begin with "press" or "release", in their order. rfind with
    // position 0 can match only at the start of the line, so a name containing either word does
    // not count.
    Log presses() const {
        Log out;
        for (const auto& line : log) {
            if (line.rfind("press", 0) == 0 || line.rfind("release", 0) == 0) out.push_back(line);
        }
        return out;
    }
};

}  // namespace

TEST(TouchInput, EveryButtonUnderTheFingerIsPressedEvenBeneathAPanel) {
    TouchFixture f;
    f.button(f.tree, "MapButton", {0, 0}, {100, 100});
    auto& panel = f.tree.make<Node>("Panel");
    f.button(panel, "PanelButton", {10, 0}, {100, 100});
    f.button(f.tree, "Elsewhere", {400, 0}, {50, 50});
    f.start();
    f.press({600, 270});
    EXPECT_EQ(f.presses(), (Log{"press MapButton", "press PanelButton"}));
}

TEST(TouchInput, APressHoldsWhereverTheFingerMovesUntilItLifts) {
    TouchFixture f;
    auto& b = f.button(f.tree, "Joystick", {0, 0}, {100, 100});
    f.start();
    f.press({600, 270});
    f.move({1100, 20});
    EXPECT_TRUE(b.held());
    // With the camera at the origin, world x is view x less 600: 1100 - 600 = 500, far outside the
    // 100-wide button that is still held.
    EXPECT_NEAR(b.finger_world_position().x, 500.0f, 1e-3);
    f.release();
    EXPECT_EQ(f.presses(), (Log{"press Joystick", "release Joystick"}));
}

TEST(TouchInput, HidingOrSuspendingAHeldButtonOrItsParentReleasesItWithinTheCall) {
    for (const bool suspend : {false, true}) {
        TouchFixture f;
        auto& panel = f.tree.make<Node>("Panel");
        auto& b = f.button(panel, "Close", {0, 0}, {100, 100});
        f.start();
        f.press({600, 270});
        if (suspend) {
            panel.set_suspended(true);
        } else {
            panel.set_visible(false);
        }
        // No frame runs between the call on the panel and this check, so the release has to happen
        // inside that call.
        EXPECT_FALSE(b.held());
        EXPECT_EQ(f.presses(), (Log{"press Close", "release Close"})) << (suspend ? "suspend" : "hide");
        f.release();
        EXPECT_EQ(f.presses().size(), 2u) << "the lift reports nothing more";
    }
}

TEST(TouchInput, HiddenOrSuspendedButtonsTakeNoPress) {
    TouchFixture f;
    f.button(f.tree, "Hidden", {0, 0}, {100, 100}).set_visible(false);
    f.button(f.tree, "Suspended", {0, 0}, {100, 100}).set_suspended(true);
    f.start();
    f.press({600, 270});
    EXPECT_TRUE(f.presses().empty());
}

TEST(TouchInput, EachHeldButtonFollowsItsOwnFingerAndThePointerIsTheLatestFinger) {
    TouchFixture f;
    auto& stick = f.button(f.tree, "Joystick", {-400, 100}, {300, 300});
    auto& stealth = f.button(f.tree, "Stealth", {400, 100}, {200, 200});
    f.start();
    f.press({200, 370}, 1);
    f.move({260, 330}, 1);
    f.press({1000, 370}, 2);
    // Finger 1 lands at (200 - 600, 370 - 270) = (-400, 100), the stick's own position, and moves
    // to (260 - 600, 330 - 270) = (-340, 60). The later press by finger 2 must not disturb this.
    EXPECT_NEAR(stick.finger_world_position().x, -340.0f, 1e-3);
    EXPECT_NEAR(stick.finger_world_position().y, 60.0f, 1e-3);
    EXPECT_NEAR(stealth.finger_world_position().x, 400.0f, 1e-3);
    EXPECT_NEAR(f.engine.pointer_world().x, 400.0f, 1e-3);
    // Lifting finger 2 ends only the press that finger began.
    f.release(2);
    EXPECT_TRUE(stick.held());
    EXPECT_FALSE(stealth.held());
}

TEST(TouchInput, ButtonsFollowTheCameraAndTurnWithTheirObject) {
    TouchFixture f;
    auto& camera = f.tree.make<engine::Camera>("Camera");
    f.engine.set_camera(&camera);
    auto& slider = f.button(f.tree, "Slider", {1000, 500}, {40, 400});
    slider.set_rotation(1.5707964f);  // lies along the screen's x axis now
    f.start();
    camera.set_position({1000, 500});
    // The camera now stands on the slider, so this touch is 150 units to the right of its centre.
    // The unturned slider reaches only 20 units sideways; turned by a quarter, it reaches 200.
    f.press({600 + 150, 270});
    EXPECT_EQ(f.presses(), (Log{"press Slider"}));
}
