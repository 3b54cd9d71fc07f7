/*
 * Keeps a tree of owned objects and the state that runs along it. Moves only mark world transforms
 * stale down the subtree, and the next reader works them out through its ancestors. The running
 * and shown flags are stored in each object and pushed down by refresh_state, while counts of
 * updating behaviours are pushed up, so that update_pass can go straight to the children that need
 * it. Attaching and freeing must keep all of these in step, even when they happen inside a running
 * update.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {
namespace {

// Attachments and update passes counted over the thread, so that a pass can tell the
// children it found from those attached while it runs. A tree lives on one thread, and
// games played side by side on others must not share the counts.
thread_local std::uint64_t attachments = 0;
thread_local std::uint64_t update_passes = 0;

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

// Looks at direct children only; of two with the same name the one attached first is found.
Node* Node::child(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
    }
    return nullptr;
}

// An empty part of the path stays where it is, so "a//b" finds the same object as "a/b", and an
// empty path gives this object itself.
Node* Node::find(std::string_view path) {
    Node* at = this;
    while (at && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        at = head.empty() ? at : at->child(head);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

std::string Node::path_name() const {
    return parent_ ? parent_->path_name() + "/" + name_ : name_;
}

void Node::set_position(Vec2 p) {
    position_ = p;
    moved();
}

void Node::set_rotation(float r) {
    rotation_ = r;
    moved();
}

void Node::set_scale(Vec2 s) {
    scale_ = s;
    moved();
}

// The marks come before the hook, so an override that reads the transform gets the new one. The
// hook runs for this object alone; descendants are only marked stale.
void Node::moved() {
    local_stale_ = true;
    invalidate_world();
    on_transform_changed();
}

// A stale object has only stale descendants, so the walk stops where it finds one.
void Node::invalidate_world() {
    if (world_stale_) return;
    world_stale_ = true;
    for (auto& c : children_) c->invalidate_world();
}

Transform Node::local_transform() const {
    if (local_stale_) {
        local_ = Transform::make(position_, rotation_, scale_);
        local_stale_ = false;
    }
    return local_;
}

void Node::work_out_world() const {
    // Asking the parent first freshens every stale ancestor, so no fresh object is left below a
    // stale one. invalidate_world relies on that when it stops early.
    world_ = parent_ ? parent_->world_transform() * local_transform() : local_transform();
    world_stale_ = false;
    ++world_version_;
}

void Node::set_suspended(bool suspended) {
    if (suspended_ == suspended) return;
    suspended_ = suspended;
    refresh_state();
}

void Node::set_visible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    refresh_state();
    // The behaviour hears of its own object's flag only. A change that comes from an ancestor
    // reaches descendants through on_shown_changed.
    if (behaviour_) behaviour_->on_visibility_changed(visible);
}

// Reaching this base version shows there is no per-frame work here, so the first call takes the
// behaviour out of the counts and later passes can step over it. The check on the node keeps a
// behaviour it does not hold from lowering its count.
void Behaviour::update(double /*delta*/) {
    if (!updates_) return;
    updates_ = false;
    if (node_ && node_->behaviour_.get() == this) node_->add_updating_below(-1);
}

void Node::set_behaviour(std::unique_ptr<Behaviour> behaviour) {
    // Read before the old behaviour goes: only the difference is passed up. Swapping one updating
    // behaviour for another gives 0 and touches nothing.
    const int before = own_updating();
    behaviour_ = std::move(behaviour);
    if (behaviour_) behaviour_->node_ = this;
    add_updating_below(own_updating() - before);
}

// Carries a change up to the root. A parent's list changes only when the child's count crosses
// zero: going from 0 to 2 lists the child, 2 to 1 leaves it, 1 to 0 removes it. The count must
// change first, because set_child_updating reads it.
void Node::add_updating_below(int delta) {
    if (delta == 0) return;
    const bool had = updating_below_ > 0;
    updating_below_ += delta;
    if (!parent_) return;
    if (had != (updating_below_ > 0)) parent_->set_child_updating(*this, !had);
    parent_->add_updating_below(delta);
}

void Node::set_child_updating(Node& child, bool updating) {
    if (updating) {
        // Rare: a behaviour given to an object already attached. Tree order decides the
        // place.
        updating_children_.clear();
        for (const auto& c : children_) {
            if (c->updating_below_ > 0) updating_children_.push_back(c.get());
        }
    } else {
        std::erase(updating_children_, &child);
    }
    // Tells an update_pass going through this list that its index no longer holds.
    ++updating_version_;
}

void Node::attach(std::unique_ptr<Node> child) {
    Node& ref = *child;
    ref.parent_ = this;
    ref.attach_stamp_ = ++attachments;
    // The child may have worked out a world transform while it had no parent.
    ref.invalidate_world();
    children_.push_back(std::move(child));
    if (ref.updating_below_ > 0) {
        // The newest child comes last in tree order.
        updating_children_.push_back(&ref);
        ++updating_version_;
        add_updating_below(ref.updating_below_);
    }
    // The whole subtree gets its engine and flags before the first set_up runs, so a set_up can
    // rely on both.
    if (engine_) {
        ref.enter_tree(engine_);
        ref.refresh_state();
        ref.run_set_ups();
    } else {
        ref.refresh_state();
    }
}

void Node::enter_tree(Engine* engine) {
    engine_ = engine;
    // Set here without a report, so on_enter_tree can already read it and the refresh_state that
    // follows finds no change to announce.
    running_ = !suspended_ && (!parent_ || parent_->running_);
    on_enter_tree();
    for (auto& c : children_) c->enter_tree(engine);
}

void Node::run_set_ups() {
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->run_set_ups();
    if (behaviour_) behaviour_->set_up();
}

// The engine pointer is cleared last, so that on_exit_tree can still use it.
void Node::exit_tree() {
    for (auto& c : children_) c->exit_tree();
    on_exit_tree();
    running_ = false;
    engine_ = nullptr;
}

void Node::refresh_state() {
    const bool running = engine_ && !suspended_ && (!parent_ || parent_->running_);
    const bool shown = visible_ && (!parent_ || parent_->shown_);
    const bool running_changed = running != running_;
    const bool shown_changed = shown != shown_;
    // Both flags are stored before either hook runs, and before the children, who work out their
    // own from them.
    running_ = running;
    shown_ = shown;
    if (running_changed) on_running_changed(running);
    if (shown_changed) on_shown_changed(shown);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refresh_state();
}

void Node::free() {
    // The root, or an object already freed, has no parent and is left alone.
    if (!parent_) return;
    // Kept aside because exit_tree clears the member, and bury needs it below.
    Engine* engine = engine_;
    if (engine_) exit_tree();
    Node* parent = parent_;
    auto& siblings = parent->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    invalidate_world();
    // This object keeps its own count for its subtree; only the former ancestors lose it.
    if (updating_below_ > 0) {
        parent->set_child_updating(*this, false);
        parent->add_updating_below(-updating_below_);
    }
    // Without an engine, self deletes this object on return, so nothing may touch it afterwards.
    if (engine) engine->bury(std::move(self));
}

void Node::update_subtree(double delta) { update_pass(delta, ++update_passes); }

void Node::update_pass(double delta, std::uint64_t pass) {
    if (!running_) return;
    // Runs before the attachment count is noted, so children the behaviour attaches to its own
    // object here can still update in this pass.
    if (behaviour_) behaviour_->update(delta);
    // Behaviours may add or free objects while the tree updates. The pass reaches the
    // children this object had when its turn came, in order, and skips those that left
    // meanwhile and those attached since; after a change it looks again from the front.
    const std::uint64_t attached_before = attachments;
    std::uint64_t version = updating_version_;
    for (std::size_t i = 0; i < updating_children_.size();) {
        Node* c = updating_children_[i];
        if (c->attach_stamp_ > attached_before || c->visited_pass_ == pass) {
            ++i;
            continue;
        }
        c->visited_pass_ = pass;
        c->update_pass(delta, pass);
        if (updating_version_ == version) {
            ++i;
        } else {
            // Starting over repeats nothing, since visited children carry this pass's number. With
            // A, B and C listed, if B frees A the list becomes B, C; going on at index 2 would
            // miss C, while from 0 B is skipped and C runs.
            version = updating_version_;
            i = 0;
        }
    }
}

// A hidden object cuts off its whole subtree, but a suspended one is still drawn. Opacities
// multiply and layers add: 0.5 below 0.5 draws at 0.25, and layer 2 below layer 3 draws at 5.
void Node::collect_draw(DrawList& out, const Transform& parent_world, float parent_opacity, int parent_layer) const {
    if (!visible_) return;
    const Transform world = parent_world * local_transform();
    const float opacity = parent_opacity * std::clamp(opacity_, 0.0f, 1.0f);
    const int layer = parent_layer + draw_layer_;
    draw_self(out, world, opacity, layer);
    for (const auto& c : children_) c->collect_draw(out, world, opacity, layer);
}

}  // namespace engine
