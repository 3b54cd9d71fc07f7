#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// A key or gamepad button going down or up, by the name that scripts use for it. Keys
// come as events, so a tap shorter than a frame still counts.
struct KeyEvent {
    enum class Source { key, pad };
    Source source = Source::key;
    std::string name;
    bool down = true;
    // A key held down long enough to repeat.
    bool repeat = false;
};

// A frame's keyboard and gamepad input: the events since the last frame in their order,
// and the gamepad's left stick as it stands (-1..1 each way).
struct PadInput {
    std::vector<KeyEvent> events;
    Vec2 stick{};
};

}  // namespace engine
