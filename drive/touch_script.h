#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/pad_state.h"

namespace blindspot {

// A file of touches, one command per line, '#' starting a comment:
//   FRAME press X Y [FINGER] | FRAME move X Y [FINGER] | FRAME release [FINGER]
//   FRAME tap TARGET | FRAME hold TARGET FRAMES
//   FRAME key NAME down|up | FRAME pad BUTTON down|up
// in view coordinates (0..1200 x 0..540, origin top left); FRAME counts from 0.
//
// Frames, and a hold's FRAMES, run up to kMostFrames (2^40, over 500 years at 60 fps), so
// that a frame plus a hold never overflows; a larger number is refused.
inline constexpr long long kMostFrames = 1LL << 40;
// More than any script of days of play; a larger file is refused rather than read.
inline constexpr std::size_t kMostScriptBytes = std::size_t(1) << 30;

struct ScriptCommand {
    enum class Kind { press, move, release, tap, hold, key };
    Kind kind = Kind::press;
    long long frame = 0;
    engine::Vec2 view{};
    int finger = 0;
    std::string target;
    long long hold_frames = 0;
    engine::KeyEvent key;
    int line = 0;
};

struct TouchScript {
    std::filesystem::path file;
    std::vector<ScriptCommand> commands;
    // The frame after which nothing more happens.
    long long last_frame() const;
};

// Nothing, with `error` naming the file, the line and the fault, for a bad script; nothing,
// with `error` saying why, for a name that is not a regular file (a folder, a pipe, a
// device) or one that cannot be read.
std::optional<TouchScript> load_touch_script(const std::filesystem::path& file, std::string& error);

// The commands of a script's text, sorted by frame; `file` only names it in messages.
std::optional<TouchScript> parse_touch_script(const std::filesystem::path& file, std::string_view text, std::string& error);

// Feeds a script's touches to the engine frame by frame, in time linear in its length:
// frames come in order, so each command is looked at once.
class ScriptPlayer {
public:
    explicit ScriptPlayer(TouchScript script) : script_(std::move(script)) {}
    // Queues the touches of `frame` and adds its keys and gamepad buttons to `keys`; false
    // with `error` when a target cannot be pressed.
    bool before_frame(engine::Engine& engine, long long frame, std::string& error);
    bool before_frame(engine::Engine& engine, long long frame, engine::PadInput& keys, std::string& error);

private:
    struct PendingRelease {
        long long frame;
        int finger;
    };
    TouchScript script_;
    std::size_t next_ = 0;
    std::vector<PendingRelease> releases_;
};

}  // namespace blindspot
