#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drive/harness.h"
#include "input/pad_controls.h"

namespace blindspot::testing {

// A real game headless with the pad controls between the frames, fed keys and gamepad
// buttons as a window would.
struct PadFixture : ::testing::Test {
    std::unique_ptr<blindspot::Harness> harness = std::make_unique<blindspot::Harness>();
    blindspot::PadControls pad;
    engine::PadInput next;

    blindspot::Harness& h() { return *harness; }
    // A fresh game, for the next case of a table.
    void restart() {
        harness = std::make_unique<blindspot::Harness>();
        pad = {};
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            pad.apply(h().engine(), next);
            next = {};
            h().frames(1);
        }
    }
    void down(engine::KeyEvent::Source source, const char* name) { next.events.push_back({source, name, true}); }
    void up(engine::KeyEvent::Source source, const char* name) { next.events.push_back({source, name, false}); }
    // Down and up again within one frame: shorter than a frame, as a quick tap may be.
    void tap(engine::KeyEvent::Source source, const char* name, int then_frames = 3) {
        down(source, name);
        up(source, name);
        frames(then_frames);
    }
    void hold(engine::KeyEvent::Source source, const char* name, int for_frames) {
        down(source, name);
        frames(for_frames);
        up(source, name);
        frames(1);
    }
    std::string focused() { return pad.focused() ? pad.focused()->path_name() : "none"; }
    void open_room(engine::Node* room) {
        h().frames(1);
        h().g().request_room_swap(h().g().rooms().Splash_room, room);
        h().frames(40);
    }
};

}  // namespace blindspot::testing
