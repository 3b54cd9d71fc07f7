#include "game/progress_ring.h"

#include <algorithm>
#include <cmath>

#include "engine/sprite.h"

namespace blindspot {

int progress_ring_frame(double time, double full) {
    if (!(full > 0.0) || !(time > 0.0)) return 0;
    const double share = std::min(time / full, 1.0);
    // Rounded up: the first moment on the spot already shows a sliver.
    return static_cast<int>(std::ceil(share * (kProgressRingFrames - 1)));
}

void show_progress_ring(engine::Sprite& ring, double time, double full) {
    ring.set_visible(time > 0.0);
    ring.set_frame(progress_ring_frame(time, full));
}

}  // namespace blindspot
