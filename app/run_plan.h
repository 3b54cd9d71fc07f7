#pragma once

#include <optional>
#include <string>

#include "drive/harness.h"
#include "drive/touch_script.h"
#include "input/pad_controls.h"

namespace blindspot {

// What a run does frame by frame: the level request of --level, the touches, keys and
// gamepad buttons of a script, and where it ends (a frame limit, else one frame after the
// script's last command). Keys reach the game through its pad controls, the window's
// own with the script's.
class RunPlan {
public:
    RunPlan(std::optional<int> level, std::optional<long long> frame_limit, std::optional<TouchScript> script);

    enum class Next { frame, end, fault };
    // Readies frame `frame`, or says that the run ends before it; a script target that
    // cannot be pressed is a fault, with `error` naming it. `live` holds the keys and
    // gamepad of a window.
    Next before_frame(BlindspotGame& game, long long frame, std::string& error, const engine::PadInput& live = {});
    PadControls& pad() { return pad_; }

private:
    std::optional<int> level_;
    std::optional<long long> frame_limit_;
    std::optional<ScriptPlayer> script_;
    long long script_end_ = 0;
    PadControls pad_;
};

}  // namespace blindspot
