#pragma once

namespace engine {
class Sprite;
}

namespace blindspot {

// The ring round the info point and the exit that fills clockwise over their count.
inline constexpr int kProgressRingFrames = 20;
inline constexpr const char* kProgressRingTexture = "ProgressRing.png";

// The frame of the ring for `time` of `full` seconds counted: 0 empty, the last one full.
int progress_ring_frame(double time, double full);

// Shows the ring at that frame, and not at all while nothing is counted.
void show_progress_ring(engine::Sprite& ring, double time, double full);

}  // namespace blindspot
