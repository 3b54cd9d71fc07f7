/*
 * Listens to the engine's touches and turns them into script text that parse_touch_script can
 * read. The observer stores each touch with its frame while the game runs; the script is built
 * from that list on request, without changing it.
 */
#include "drive/touch_recorder.h"

#include <algorithm>
#include <set>

#include "drive/number_text.h"
#include "drive/output_file.h"

namespace blindspot {
namespace {

using Type = engine::TouchEvent::Type;

void append_coordinate(std::string& out, float v) {
    out += ' ';
    out += shortest_text(v);
}

std::string command_line(long long frame, const engine::TouchEvent& e) {
    std::string line = std::to_string(frame);
    line += e.type == Type::press ? " press" : e.type == Type::move ? " move" : " release";
    if (e.type != Type::release) {
        append_coordinate(line, e.view.x);
        append_coordinate(line, e.view.y);
    }
    return line + " " + std::to_string(e.finger) + "\n";
}

}  // namespace

// The observer holds `this`, which is why the destructor must unhook it and the class cannot be
// copied. The engine has to outlive the recorder.
TouchRecorder::TouchRecorder(engine::Engine& engine) : engine_(engine) {
    engine_.touch().set_observer([this](const engine::TouchEvent& event) {
        engine::TouchEvent kept = event;
        // A script holds view points only; a window's letterbox can report points beside it.
        kept.view = {std::clamp(event.view.x, 0.0f, engine::kViewSize.x), std::clamp(event.view.y, 0.0f, engine::kViewSize.y)};
        // A release is written without a point, so moving its point changes nothing in the script
        // and is not counted.
        if (event.type != Type::release && !(kept.view == event.view)) ++moved_into_view_;
        touches_.push_back({static_cast<long long>(engine_.frames_run()), kept});
    });
}

TouchRecorder::~TouchRecorder() { engine_.touch().set_observer(nullptr); }

std::string TouchRecorder::script(long long frames_run, const std::vector<std::string>& header,
                                  const std::vector<std::string>& footer) const {
    std::string text;
    for (const std::string& line : header) text += "# " + line + "\n";
    if (moved_into_view_ > 0) {
        text += "# " + std::to_string(moved_into_view_) + " touch points beside the view were moved onto its edge\n";
    }
    // Fingers still pressed after the last touch. The end marker must not use one of them, or the
    // replay would lift it: with 0 and 1 down, it uses 2.
    std::set<int> down;
    for (const Touch& t : touches_) {
        text += command_line(t.frame, t.event);
        if (t.event.type == Type::press) down.insert(t.event.finger);
        if (t.event.type == Type::release) down.erase(t.event.finger);
    }
    // Frames count from 0 and a replay runs one past its last command. A run of 100 frames ends
    // with frame 99, so its last command belongs in frame 98: a last touch at 50 needs the marker,
    // one at 98 needs nothing, and one at 99 makes the replay a frame longer.
    const long long end = frames_run - 2;
    if (end > last_frame()) {
        int idle = 0;
        while (down.count(idle)) ++idle;
        text += command_line(end, {Type::release, idle, {}});
        text += "# the run ends one frame after the line above; that finger is up, so its release does nothing\n";
    } else if (end < last_frame()) {
        text += "# the last touch came in the run's last frame: a replay runs one frame longer\n";
    }
    for (const std::string& line : footer) text += "# " + line + "\n";
    return text;
}

bool write_text_file(const std::filesystem::path& file, const std::string& text, std::string& error) {
    return write_output(file, std::vector<std::uint8_t>(text.begin(), text.end()), error);
}

}  // namespace blindspot
