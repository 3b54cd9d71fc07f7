#pragma once

#include "engine/node.h"

namespace engine {

// The one view of the game: its world position is the centre of the 1200 x 540 view.
class Camera : public Node {
public:
    using Node::Node;
};

}  // namespace engine
