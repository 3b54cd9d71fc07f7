#pragma once

#include <string_view>

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "state/global_variable_scope.h"

namespace blindspot {

// Base of the game's behaviours: they all share the one game state.
class GameBehaviour : public engine::Behaviour {
public:
    explicit GameBehaviour(GlobalVariableScope& state) : g(state) {}

protected:
    engine::Engine& engine() const { return *node().engine(); }
    engine::Node& root() const { return engine().root(); }
    // An object by its path below Root_Node, e.g. "Game_room/Player".
    template <class T = engine::Node>
    T& at(std::string_view path_below_root) const {
        return root().get<T>(path_below_root);
    }
    void play_click() const;
    // The two-frame button look: frame of this object's BaseButton and Button sprites.
    void set_look(int frame) const;
    void disable_and_hide_node(engine::Node& n) const { GlobalVariableScope::disable_and_hide_node(n); }
    void enable_and_show_node(engine::Node& n) const { GlobalVariableScope::enable_and_show_node(n); }

    GlobalVariableScope& g;
};

}  // namespace blindspot
