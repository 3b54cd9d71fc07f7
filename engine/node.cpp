#include "engine/node.h"

#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>

#include "engine/engine.h"

namespace engine {

std::string Behaviour::name() const {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : typeid(*this).name();
    std::free(demangled);
    const auto template_start = full.find('<');
    const auto last_colon = full.rfind("::", template_start);
    return last_colon == std::string::npos ? full : full.substr(last_colon + 2);
}

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

Node* Node::child(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
    }
    return nullptr;
}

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
    on_transform_changed();
}

void Node::set_rotation(float r) {
    rotation_ = r;
    on_transform_changed();
}

void Node::set_scale(Vec2 s) {
    scale_ = s;
    on_transform_changed();
}

Transform Node::world_transform() const {
    return parent_ ? parent_->world_transform() * local_transform() : local_transform();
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
    if (behaviour_) behaviour_->on_visibility_changed(visible);
}

void Node::set_behaviour(std::unique_ptr<Behaviour> behaviour) {
    behaviour_ = std::move(behaviour);
    if (behaviour_) behaviour_->node_ = this;
}

void Node::attach(std::unique_ptr<Node> child) {
    Node& ref = *child;
    ref.parent_ = this;
    children_.push_back(std::move(child));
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
    running_ = !suspended_ && (!parent_ || parent_->running_);
    on_enter_tree();
    for (auto& c : children_) c->enter_tree(engine);
}

void Node::run_set_ups() {
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->run_set_ups();
    if (behaviour_) behaviour_->set_up();
}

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
    running_ = running;
    shown_ = shown;
    if (running_changed) on_running_changed(running);
    if (shown_changed) on_shown_changed(shown);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refresh_state();
}

void Node::free() {
    if (!parent_) return;
    Engine* engine = engine_;
    if (engine_) exit_tree();
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    if (engine) engine->bury(std::move(self));
}

void Node::update_subtree(double delta) {
    if (!running_) return;
    if (behaviour_) behaviour_->update(delta);
    // Behaviours may add or free objects while the tree updates: walk a snapshot and skip
    // what left this parent meanwhile.
    std::vector<Node*> snapshot;
    snapshot.reserve(children_.size());
    for (auto& c : children_) snapshot.push_back(c.get());
    for (Node* c : snapshot) {
        if (c->parent_ == this) c->update_subtree(delta);
    }
}

void Node::collect_draw(DrawList& out, const Transform& parent_world, float parent_opacity, int parent_layer) const {
    if (!visible_) return;
    const Transform world = parent_world * local_transform();
    const float opacity = parent_opacity * std::clamp(opacity_, 0.0f, 1.0f);
    const int layer = parent_layer + draw_layer_;
    draw_self(out, world, opacity, layer);
    for (const auto& c : children_) c->collect_draw(out, world, opacity, layer);
}

}  // namespace engine
