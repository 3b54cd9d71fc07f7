#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/draw_list.h"
#include "engine/geometry.h"

namespace engine {

class Engine;

// One object of the tree. A parent owns its children; an object is "in the tree" once it
// hangs below the engine's root, and only then does it update, draw, take touches or
// take part in physics.
class Node {
public:
    explicit Node(std::string name);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    Node* parent() const { return parent_; }
    Engine* engine() const { return engine_; }
    bool in_tree() const { return engine_ != nullptr; }

    // Attaches a child. When this object is in the tree, the child's subtree enters it now
    // and runs its set-ups, children before parents.
    template <class T>
    T& add(std::unique_ptr<T> child) {
        T& ref = *child;
        attach(std::unique_ptr<Node>(std::move(child)));
        return ref;
    }
    template <class T, class... Args>
    T& make(Args&&... args) {
        return add(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // Removes this object and its subtree from the tree at once: touches, bodies and
    // sensors go within the call. The memory lives on until the frame ends.
    void free();

    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* child(std::string_view name) const;
    // A relative path of names separated by '/'.
    Node* find(std::string_view path);
    template <class T = Node>
    T& get(std::string_view path) {
        Node* found = find(path);
        T* typed = found ? dynamic_cast<T*>(found) : nullptr;
        if (!typed) throw std::logic_error("missing object '" + std::string(path) + "' below '" + path_name() + "'");
        return *typed;
    }
    std::string path_name() const;

    Vec2 position() const { return position_; }
    void set_position(Vec2 p);
    float rotation() const { return rotation_; }
    void set_rotation(float r);
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 s);
    float opacity() const { return opacity_; }
    void set_opacity(float o) { opacity_ = o; }
    int draw_layer() const { return draw_layer_; }
    void set_draw_layer(int layer) { draw_layer_ = layer; }
    Transform local_transform() const;
    // Kept until this object or an ancestor moves, turns, scales or changes parent.
    const Transform& world_transform() const {
        if (world_stale_) work_out_world();
        return world_;
    }
    // Grows whenever the world transform is worked out afresh.
    std::uint64_t world_transform_version() const { return world_version_; }
    Vec2 world_position() const { return world_transform().t; }

    bool self_suspended() const { return suspended_; }
    void set_suspended(bool suspended);
    bool self_visible() const { return visible_; }
    void set_visible(bool visible);
    // In the tree, and neither this object nor an ancestor is suspended.
    bool is_running() const { return running_; }
    // Neither this object nor an ancestor is hidden.
    bool is_shown() const { return shown_; }

    void set_behaviour(std::unique_ptr<Behaviour> behaviour);
    template <class T, class... Args>
    T& attach_behaviour(Args&&... args) {
        auto b = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *b;
        set_behaviour(std::move(b));
        return ref;
    }
    Behaviour* behaviour() const { return behaviour_.get(); }
    template <class T>
    T* behaviour_as() const { return dynamic_cast<T*>(behaviour_.get()); }

    // Engine-internal passes. The update visits every behaviour of the subtree, parents
    // first, and steps over the parts that hold none (walls, pictures).
    void update_subtree(double delta);
    void collect_draw(DrawList& out, const Transform& parent_world, float parent_opacity, int parent_layer) const;

protected:
    virtual void on_enter_tree() {}
    virtual void on_exit_tree() {}
    virtual void on_running_changed(bool /*running*/) {}
    virtual void on_shown_changed(bool /*shown*/) {}
    virtual void on_transform_changed() {}
    virtual void draw_self(DrawList& /*out*/, const Transform& /*world*/, float /*opacity*/, int /*layer*/) const {}

private:
    friend class Engine;
    friend class Behaviour;
    void attach(std::unique_ptr<Node> child);
    void enter_tree(Engine* engine);
    void run_set_ups();
    void exit_tree();
    void refresh_state();
    void moved();
    void invalidate_world();
    void work_out_world() const;
    void update_pass(double delta, std::uint64_t pass);
    void add_updating_below(int delta);
    int own_updating() const { return behaviour_ && behaviour_->updates_ ? 1 : 0; }
    void set_child_updating(Node& child, bool updating);

    std::string name_;
    Node* parent_ = nullptr;
    Engine* engine_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::unique_ptr<Behaviour> behaviour_;
    Vec2 position_{};
    float rotation_ = 0.0f;
    Vec2 scale_{1.0f, 1.0f};
    float opacity_ = 1.0f;
    int draw_layer_ = 0;
    bool suspended_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool shown_ = true;

    mutable Transform local_{};
    mutable Transform world_{};
    mutable bool local_stale_ = true;
    mutable bool world_stale_ = true;
    mutable std::uint64_t world_version_ = 0;

    // Behaviours with a per-frame update in this subtree, this object's own included, and
    // the children whose subtrees hold any, in tree order.
    int updating_below_ = 0;
    std::vector<Node*> updating_children_;
    std::uint64_t updating_version_ = 0;
    // When this object was attached, and the update pass that last reached it.
    std::uint64_t attach_stamp_ = 0;
    std::uint64_t visited_pass_ = 0;
};

}  // namespace engine
