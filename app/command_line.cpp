#include "app/command_line.h"

#include <charconv>

namespace blindspot {
namespace {

template <class T>
bool parse_number(const std::string& text, T& out, T low, T high) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
    out = value;
    return true;
}

}  // namespace

std::string usage_text() {
    return "usage: blindspot [options]\n"
           "  --data-dir DIR      keep Settings.data and GameData.data in DIR\n"
           "  --headless          no window and no audio device; fixed frames as fast as possible\n"
           "  --fps N             frame rate of a headless run (1-1000, default 60)\n"
           "  --frames N          quit after N frames\n"
           "  --script FILE       feed touches from FILE (see README)\n"
           "  --print-state       print the game state as JSON on stdout at exit\n"
           "  --screenshot FILE   write the last frame as a PNG at exit\n"
           "  --level N           start straight in level N (1-30), for testing and development\n"
           "  --autoplay N        let the bot play level N headless; exit 0 on a win, 1 on a failure\n"
           "  --help              show this text\n";
}

std::optional<CommandLine> parse_command_line(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        const auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = flag + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (flag == "--headless") {
            cl.headless = true;
        } else if (flag == "--print-state") {
            cl.print_state = true;
        } else if (flag == "--help" || flag == "-h") {
            cl.help = true;
        } else if (flag == "--data-dir" || flag == "--script" || flag == "--screenshot") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = flag + " needs a non-empty path";
                return std::nullopt;
            }
            (flag == "--data-dir" ? cl.data_dir : flag == "--script" ? cl.script : cl.screenshot) = *v;
        } else if (flag == "--fps" || flag == "--frames" || flag == "--level" || flag == "--autoplay") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            bool ok = false;
            if (flag == "--fps") {
                ok = parse_number(*v, cl.fps, 1, 1000);
            } else if (flag == "--frames") {
                long long n = 0;
                ok = parse_number(*v, n, 0LL, 1LL << 40);
                cl.frames = n;
            } else {
                int n = 0;
                ok = parse_number(*v, n, 1, 30);
                (flag == "--level" ? cl.level : cl.autoplay) = n;
            }
            if (!ok) {
                error = "bad value '" + *v + "' for " + flag;
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + flag + "'";
            return std::nullopt;
        }
    }
    if (cl.autoplay && !cl.headless) {
        error = "--autoplay needs --headless";
        return std::nullopt;
    }
    if (cl.autoplay && (cl.level || cl.script)) {
        error = "--autoplay cannot be combined with --level or --script";
        return std::nullopt;
    }
    return cl;
}

}  // namespace blindspot
