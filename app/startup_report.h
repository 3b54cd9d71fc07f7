#pragma once

namespace blindspot {

// With BLINDSPOT_STARTUP_REPORT set, says on stderr when the first frame was presented
// (wall clock in nanoseconds) and how much memory is resident, then again every 600 frames, for tools/measure_startup.sh.
void report_presented_frame(long long frame);

}  // namespace blindspot
