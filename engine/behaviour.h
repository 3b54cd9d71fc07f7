#pragma once

#include <string_view>

namespace engine {

class Node;

// A small piece of logic attached to one object of the tree. Every entry point is optional.
class Behaviour {
public:
    virtual ~Behaviour() = default;

    Node& node() const { return *node_; }
    // Scripts, keys and tools address behaviours by this name. Each behaviour declares it
    // as its constant kName, so that renaming a class changes nothing they look up.
    virtual std::string_view name() const = 0;

    // Runs once when the object enters the live tree, after its children's set-ups.
    virtual void set_up() {}
    // A behaviour that keeps this default is left out of the per-frame pass once it has
    // run: it has nothing to do there.
    virtual void update(double delta);
    // Only called on rigid bodies, once per physics step, before the world steps.
    virtual void physics_step(double /*dt*/) {}
    virtual void on_press() {}
    virtual void on_release() {}
    virtual void on_body_entered(Node& /*body*/) {}
    virtual void on_body_exited(Node& /*body*/) {}
    // Runs within the show or hide call that changed the object's own visibility.
    virtual void on_visibility_changed(bool /*visible*/) {}

private:
    friend class Node;
    Node* node_ = nullptr;
    bool updates_ = true;
};

}  // namespace engine
