// The soak: a seeded monkey plays a fresh game headless for a given stretch of game time.
//   blindspot_monkey [--seed N] [--minutes M | --hours H]      (seed 1, 5 minutes)
// Prints each level's end with its trail-sprite count, the memory every simulated hour,
// and a summary. Exit 0 when the run ends; a crash or a sanitizer report is the finding.
#include <iostream>
#include <string>

#include "drive/harness.h"
#include "tools/robustness/monkey.h"

int main(int argc, char** argv) {
    unsigned long long seed = 1;
    double seconds = 300.0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        try {
            if (arg == "--seed" && has_value) {
                seed = std::stoull(argv[++i]);
            } else if (arg == "--minutes" && has_value) {
                seconds = std::stod(argv[++i]) * 60.0;
            } else if (arg == "--hours" && has_value) {
                seconds = std::stod(argv[++i]) * 3600.0;
            } else {
                throw std::invalid_argument(arg);
            }
        } catch (const std::exception&) {
            std::cerr << "blindspot_monkey: bad argument '" << arg << "'\nusage: blindspot_monkey [--seed N] [--minutes M | --hours H]\n";
            return 2;
        }
    }
    blindspot::Harness h;
    blindspot::Monkey monkey(h, seed);
    const blindspot::Monkey::Report r = monkey.run(seconds, &std::cout);
    std::cout << "seed " << seed << ": " << r.frames << " frames (" << r.frames / 60.0 / 3600.0 << " h of play), "
              << r.levels_started << " levels started, " << r.levels_ended << " ended, at most "
              << r.most_trail_sprites << " trail sprites alive; resident " << r.resident_kb_start << " kB at the start, "
              << r.resident_kb_end << " kB at the end\n";
    return 0;
}
