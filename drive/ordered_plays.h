#pragma once

#include <functional>
#include <vector>

namespace blindspot {

// Plays that do not touch one another (each in its own harness) run side by side on a
// few threads, while what they report still comes out in their order: `play(i)` runs for
// every i below `count`, and `report(i)` runs on the calling thread, in order of i, once
// play i and every one before it have ended. The plays start in `start_order` where it is
// given (each i below `count` once), else from the last: in a batch the longest must not
// start last. An exception from a play comes out of its report's turn.
void run_plays_in_order(int count, const std::function<void(int)>& play, const std::function<void(int)>& report,
                        int threads, const std::vector<int>& start_order = {});

// The threads worth taking on this machine: a small machine's cores, half a large one's up
// to a few, so that a batch of plays leaves the other cores to the rest of the machine.
int play_threads();
// The same for a machine of `cores`.
int play_threads(unsigned cores);

// The cores this process may run on: fewer than the machine's in a run pinned to some.
unsigned usable_cores();

}  // namespace blindspot
