/*
 * Reads touch scripts and plays them into the engine. Loading checks the file and hands its text
 * to the parser, which turns each line into a command and leaves the list ordered by frame. The
 * player then walks that list with one index, frame by frame, queueing touches and keeping the
 * releases that taps and holds still owe. Syntax faults stop the load, while a target is only
 * looked up when its frame comes, as it depends on the game at that moment.
 */
#include "drive/touch_script.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "drive/number_text.h"
#include "drive/printable_text.h"
#include "drive/targets.h"
#include "input/key_bindings.h"

namespace blindspot {
namespace {

// The whole word must be the number: "12x" is refused, and so are an empty word, a leading plus
// and a value too large for the type.
template <class T>
bool number(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Chosen over the template for float arguments, so coordinates go through parse_float.
bool number(std::string_view text, float& out) { return parse_float(text, out); }

// The words of a line as the stream operator would split it, without copying them.
void split_words(std::string_view line, std::vector<std::string_view>& words) {
    // The caller reuses one vector for all lines. The words point into the line's text and are
    // valid only as long as that text is.
    words.clear();
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    for (std::size_t at = 0; at < line.size();) {
        if (space(line[at])) {
            ++at;
            continue;
        }
        const std::size_t from = at;
        while (at < line.size() && !space(line[at])) ++at;
        words.push_back(line.substr(from, at - from));
    }
}

// Fills `cmd` and returns an empty string, or returns the fault, in which case `cmd` may be half
// filled. `words` must hold at least one word, as the first is read unchecked.
std::string parse_line(const std::vector<std::string_view>& words, ScriptCommand& cmd) {
    if (!number(words[0], cmd.frame) || cmd.frame < 0 || cmd.frame > kMostFrames) {
        return "the frame '" + printable(words[0]) + "' is not a whole number from 0 to " + std::to_string(kMostFrames);
    }
    if (words.size() < 2) return "a command is missing after the frame";
    const std::string verb(words[1]);
    // The finger is an optional last word, and `max_words` is the count with it present. For press
    // that is 5: "10 press 600 270 1" sets finger 1, four words leave the command's default
    // finger, and six are too many.
    const auto finger_at = [&](std::size_t i, std::size_t max_words) -> std::string {
        if (words.size() > max_words) return "too many arguments for '" + printable(verb) + "'";
        if (words.size() == max_words && (!number(words[i], cmd.finger) || cmd.finger < 0)) {
            return "the finger '" + printable(words[i]) + "' is not a whole number >= 0";
        }
        return {};
    };
    if (verb == "press" || verb == "move") {
        cmd.kind = verb == "press" ? ScriptCommand::Kind::press : ScriptCommand::Kind::move;
        if (words.size() < 4) return "'" + verb + "' needs X and Y";
        if (!number(words[2], cmd.view.x) || !number(words[3], cmd.view.y)) return "X and Y must be numbers";
        if (cmd.view.x < 0 || cmd.view.x > 1200 || cmd.view.y < 0 || cmd.view.y > 540) {
            return "the point lies outside the view (0..1200 x 0..540)";
        }
        return finger_at(4, 5);
    }
    if (verb == "release") {
        cmd.kind = ScriptCommand::Kind::release;
        return finger_at(2, 3);
    }
    if (verb == "tap") {
        cmd.kind = ScriptCommand::Kind::tap;
        if (words.size() != 3) return "'tap' needs exactly one TARGET";
        cmd.target = std::string(words[2]);
        return {};
    }
    if (verb == "hold") {
        cmd.kind = ScriptCommand::Kind::hold;
        if (words.size() != 4) return "'hold' needs TARGET and FRAMES";
        cmd.target = std::string(words[2]);
        if (!number(words[3], cmd.hold_frames) || cmd.hold_frames < 1 || cmd.hold_frames > kMostFrames) {
            return "FRAMES must be a whole number from 1 to " + std::to_string(kMostFrames);
        }
        return {};
    }
    if (verb == "key" || verb == "pad") {
        cmd.kind = ScriptCommand::Kind::key;
        const auto source = verb == "key" ? engine::KeyEvent::Source::key : engine::KeyEvent::Source::pad;
        const std::string what = verb == "key" ? "key" : "gamepad button";
        if (words.size() != 4) return "'" + verb + "' needs a NAME and down or up";
        // Checked while parsing, so a misspelt key is reported before the run starts and not in
        // the middle of it.
        if (!find_binding(source, words[2])) {
            return "unknown " + what + " '" + printable(words[2]) + "' (known: " + binding_names(source) + ")";
        }
        if (words[3] != "down" && words[3] != "up") return "a " + what + " goes 'down' or 'up', not '" + printable(words[3]) + "'";
        cmd.key = {source, std::string(words[2]), words[3] == "down"};
        return {};
    }
    return "unknown command '" + printable(verb) + "'";
}

}  // namespace

// Counts the releases that before_frame will add: a tap at frame 10 ends at 11, a hold of 30
// frames at 40. Every command is looked at because an early hold can outlast later ones. A script
// without commands gives 0.
long long TouchScript::last_frame() const {
    long long last = 0;
    for (const ScriptCommand& c : commands) {
        const long long end = c.frame + (c.kind == ScriptCommand::Kind::tap ? 1 : c.kind == ScriptCommand::Kind::hold ? c.hold_frames : 0);
        last = std::max(last, end);
    }
    return last;
}

// `error` must be empty on entry, since any text in it after the read counts as a failure.
std::optional<TouchScript> load_touch_script(const std::filesystem::path& file, std::string& error) {
    const std::string name = printable(file.string());
    // Non-blocking, so that a pipe with no writer cannot hang the start.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = name + ": cannot be read: " + std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    struct stat info {};
    // Asks the open descriptor, not the path, so the file checked is the file read even if the
    // name is replaced in between. When fstat fails, the zeroed `info` leads to the "not a regular
    // file" message.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = name + (S_ISDIR(info.st_mode) ? ": is a folder, not a script" : ": is not a regular file");
    } else if (std::size_t(info.st_size) > kMostScriptBytes) {
        error = name + ": larger than " + std::to_string(kMostScriptBytes >> 20) + " MB, too large for a script";
    } else {
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            // A signal that interrupts the read is no failure; the read is tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) error = name + ": cannot be read: " + std::strerror(errno);
            if (n <= 0) break;
            text.append(buffer, std::size_t(n));
            // The size was checked before reading, but the file can still be growing; this bounds
            // the memory used.
            if (text.size() > kMostScriptBytes) {
                error = name + ": grew past " + std::to_string(kMostScriptBytes >> 20) + " MB while read";
                break;
            }
        }
    }
    ::close(fd);
    if (!error.empty()) return std::nullopt;
    return parse_touch_script(file, text, error);
}

std::optional<TouchScript> parse_touch_script(const std::filesystem::path& file, std::string_view text,
                                              std::string& error) {
    TouchScript script{file, {}};
    // One more than the newlines, as the last line may lack its own; blank and comment lines make
    // this an upper bound.
    script.commands.reserve(std::size_t(std::count(text.begin(), text.end(), '\n')) + 1);
    std::vector<std::string_view> words;
    std::size_t at = 0;
    for (int line = 1; at < text.size(); ++line) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view content = text.substr(at, end - at);
        // Steps over the newline. After a last line without one this lies past the end, which the
        // loop condition accepts.
        at = end + 1;
        // A comment may start anywhere in a line, even inside a word, because there is no quoting.
        if (const auto hash = content.find('#'); hash != std::string_view::npos) content = content.substr(0, hash);
        split_words(content, words);
        if (words.empty()) continue;
        ScriptCommand cmd;
        // Counts from 1 and includes blank and comment lines, so it matches an editor; the player
        // uses it for faults found during the run.
        cmd.line = line;
        if (const std::string fault = parse_line(words, cmd); !fault.empty()) {
            error = printable(file.string()) + ":" + std::to_string(line) + ": " + fault;
            return std::nullopt;
        }
        script.commands.push_back(std::move(cmd));
    }
    // A recording comes in order already.
    const auto by_frame = [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; };
    if (!std::is_sorted(script.commands.begin(), script.commands.end(), by_frame)) {
        // Stable, because commands of one frame must keep their order in the file: a press
        // followed by a release in the same frame must not swap.
        std::stable_sort(script.commands.begin(), script.commands.end(), by_frame);
    }
    return script;
}

// For callers without key input: the script's key and pad commands are consumed but go nowhere.
bool ScriptPlayer::before_frame(engine::Engine& engine, long long frame, std::string& error) {
    engine::PadInput ignored;
    return before_frame(engine, frame, ignored, error);
}

// Call it once for each frame, in rising order: a release is matched by its exact frame, and
// commands of frames already past are skipped. On false, `error` names the script line, and
// touches queued earlier in the call stay queued.
bool ScriptPlayer::before_frame(engine::Engine& engine, long long frame, engine::PadInput& keys, std::string& error) {
    using Type = engine::TouchEvent::Type;
    // Owed releases go before this frame's commands. With taps at frames 10 and 11, the first
    // finger goes up at 11 before the second press, which uses the same finger, is queued.
    for (auto it = releases_.begin(); it != releases_.end();) {
        if (it->frame == frame) {
            engine.touch().queue({Type::release, it->finger, {}});
            it = releases_.erase(it);
        } else {
            ++it;
        }
    }
    const auto& commands = script_.commands;
    while (next_ < commands.size() && commands[next_].frame < frame) ++next_;
    // `next_` keeps its place between calls, so the list is walked once over the whole run; this
    // relies on the order the parser leaves.
    for (; next_ < commands.size() && commands[next_].frame == frame; ++next_) {
        const ScriptCommand& cmd = commands[next_];
        switch (cmd.kind) {
            case ScriptCommand::Kind::press:
                engine.touch().queue({Type::press, cmd.finger, cmd.view});
                break;
            case ScriptCommand::Kind::move:
                engine.touch().queue({Type::move, cmd.finger, cmd.view});
                break;
            case ScriptCommand::Kind::release:
                engine.touch().queue({Type::release, cmd.finger, {}});
                break;
            case ScriptCommand::Kind::key:
                keys.events.push_back(cmd.key);
                break;
            case ScriptCommand::Kind::tap:
            case ScriptCommand::Kind::hold:
                try {
                    // The centre is taken now and held until the release; a target that moves
                    // during a hold is not followed.
                    engine.touch().queue({Type::press, cmd.finger, target_centre(engine, cmd.target)});
                } catch (const std::runtime_error& e) {
                    error = script_.file.string() + ":" + std::to_string(cmd.line) + ": " + e.what() +
                            " at frame " + std::to_string(frame);
                    return false;
                }
                // A tap at frame 10 is released at 11, a hold of 5 frames at 15.
                releases_.push_back({frame + (cmd.kind == ScriptCommand::Kind::tap ? 1 : cmd.hold_frames), cmd.finger});
                break;
        }
    }
    return true;
}

}  // namespace blindspot
