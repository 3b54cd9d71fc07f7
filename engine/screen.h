#pragma once

#include <filesystem>
#include <string>

#include "engine/draw_list.h"
#include "engine/pad_state.h"

namespace engine {

class Engine;

// What shows a run and hears its player: the desktop's window or the page's canvas. A
// headless run has none.
class Screen {
public:
    virtual ~Screen() = default;
    // Feeds this frame's touches to the engine and its keys and gamepad to `pad`; false
    // once the screen is closed.
    virtual bool pump_events(Engine& engine, PadInput& pad) = 0;
    // Shown and holding the focus: what the player is looking at.
    virtual bool active() const = 0;
    // Out of sight: nothing to draw.
    virtual bool hidden() const = 0;
    // Sleeps until an event comes, or `seconds` at most.
    virtual void wait_for_event(double seconds) = 0;
    // The view, with `overlay` drawn over it.
    virtual void render(const Engine& engine, const DrawList& overlay) = 0;
    // A screenshot must be taken between render and present.
    virtual void present() = 0;
    virtual bool save_png(const std::filesystem::path& file, std::string& error) const = 0;
};

}  // namespace engine
