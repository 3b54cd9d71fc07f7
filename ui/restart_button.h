#pragma once

#include "state/game_behaviour.h"

namespace blindspot {

// A touch button without logic of its own. It covers the hint page: a tap on the picture
// does nothing, only the close button leaves the page.
class restart_button : public GameBehaviour {
public:
    static constexpr std::string_view kName = "restart_button";
    std::string_view name() const override { return kName; }

    using GameBehaviour::GameBehaviour;
};

}  // namespace blindspot
