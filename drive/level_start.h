#pragma once

#include "composition/blindspot_game.h"

namespace blindspot {

// A level is started through a normal room transition, requested before this frame: the
// first frame of a fresh game must run idle before the timeline takes a request, as any
// button press would follow one. `--level`, the harness and so the bot all start a level
// this way, so their runs are the same frame for frame.
inline constexpr long long kLevelRequestFrame = 1;

// Requests the transition from the shown room into level `level`.
void request_level(BlindspotGame& game, int level);

}  // namespace blindspot
