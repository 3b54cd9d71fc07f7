#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace blindspot {

// Records every touch as it enters the game, whatever made it (a finger, the mouse, the
// keyboard and gamepad controls, a script or the bot), with the frame it came in, and
// writes them as a touch script that replays the run. One recorder per engine.
class TouchRecorder {
public:
    explicit TouchRecorder(engine::Engine& engine);
    ~TouchRecorder();
    TouchRecorder(const TouchRecorder&) = delete;
    TouchRecorder& operator=(const TouchRecorder&) = delete;

    struct Touch {
        long long frame;
        engine::TouchEvent event;
    };
    const std::vector<Touch>& touches() const { return touches_; }
    // The frame of the last touch, or -1 before the first.
    long long last_frame() const { return touches_.empty() ? -1 : touches_.back().frame; }

    // The touches as a script that ends where a run of `frames_run` frames ended: a script
    // run stops one frame after its last command, so when the last touch came earlier, a
    // release of a finger that is up (which does nothing) marks the end. `header` and
    // `footer` are comment lines without their "# ".
    std::string script(long long frames_run, const std::vector<std::string>& header,
                       const std::vector<std::string>& footer) const;

private:
    engine::Engine& engine_;
    std::vector<Touch> touches_;
    int moved_into_view_ = 0;
};

// Writes `text` to `file`; false with `error` saying why.
bool write_text_file(const std::filesystem::path& file, const std::string& text, std::string& error);

}  // namespace blindspot
