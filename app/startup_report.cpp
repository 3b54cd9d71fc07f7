/*
 * Prints the time and the process's memory use to stderr at every 600th frame, if an environment
 * variable asks for it.
 */
#include "app/startup_report.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace blindspot {
namespace {

// A "Name:   1234 kB" line of /proc/self/status, in kilobytes.
long status_kilobytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // strtol skips the blanks after the name and stops at the unit; a missing line gives -1.
        if (line.rfind(name, 0) == 0) return std::strtol(line.c_str() + name.size(), nullptr, 10);
    }
    return -1;
}

}  // namespace

void report_presented_frame(long long frame) {
    // Static, so the environment is read on the first call only.
    static const bool wanted = std::getenv("BLINDSPOT_STARTUP_REPORT") != nullptr;
    // Frame 0 passes too, as 0 % 600 is 0.
    if (!wanted || frame % 600 != 0) return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::cerr << "startup: frame " << frame << " presented at "
              << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << " ns, resident "
              << status_kilobytes("VmRSS:") << " kB, peak " << status_kilobytes("VmHWM:") << " kB\n";
}

}  // namespace blindspot
