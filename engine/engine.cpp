#include "engine/engine.h"

#include <algorithm>
#include <cmath>

#include "engine/sprite.h"

namespace engine {

Engine::Engine(std::unique_ptr<AudioBackend> audio) : audio_(std::move(audio)) {}

Engine::~Engine() {
    // Objects leave the tree while the physics world and the audio still exist, and tell
    // no behaviour about it: the game state they write may be gone already.
    physics_.silence();
    if (root_) root_->exit_tree();
    root_.reset();
    graveyard_.clear();
}

Node& Engine::set_root(std::unique_ptr<Node> root) {
    root_ = std::move(root);
    root_->enter_tree(this);
    root_->refresh_state();
    root_->run_set_ups();
    // The first frame draws whatever the tree shows first, read as it comes.
    loading_at_ = frames_run_ + 1;
    return *root_;
}

namespace {

void collect_pictures(const Node& node, std::vector<std::string>& out) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) out.push_back(sprite->texture());
    for (const auto& child : node.children()) collect_pictures(*child, out);
}

}  // namespace

void Engine::room_in_use(const Node& room) {
    // The frame being run, or the first one where the tree is set before any.
    loading_at_ = frames_run_ + 1;
    std::vector<std::string> pictures;
    collect_pictures(room, pictures);
    std::sort(pictures.begin(), pictures.end());
    pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
    pictures_in_use_ = std::move(pictures);
    pictures_wanted_ = std::move(wanting_);
    wanting_.clear();
}

void Engine::want_picture(const std::string& name) {
    // Levels built without a transition (a headless play's restarts) never take the list:
    // it names each picture once.
    if (std::find(wanting_.begin(), wanting_.end(), name) == wanting_.end()) wanting_.push_back(name);
}

Node* Engine::find(std::string_view path) const {
    if (!root_) return nullptr;
    const auto slash = path.find('/');
    if (path.substr(0, slash) != root_->name()) return nullptr;
    return slash == std::string_view::npos ? root_.get() : root_->find(path.substr(slash + 1));
}

void Engine::run_frame(double delta) {
    delta = std::clamp(delta, 0.0, kMaxFrameDelta);
    touch_.dispatch(*this);
    physics_.advance(delta);
    for (auto& update : frame_start_) update(delta);
    if (root_) root_->update_subtree(delta);
    audio_->advance(delta);
    graveyard_.clear();
    ++frames_run_;
}

DrawList Engine::draw_list() const {
    DrawList items;
    if (root_) root_->collect_draw(items, Transform{}, 1.0f, 0);
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return a.layer < b.layer; });
    return items;
}

void Engine::draw(Renderer& renderer) const { renderer.draw(draw_list(), view_centre()); }

// A camera that is not at a place (a non-finite position from a damaged save, say) would
// turn every drawn position and every touch into a NaN: the view stays where it last was.
Vec2 Engine::view_centre() const {
    if (!camera_) return {};
    const Vec2 centre = camera_->world_position();
    if (std::isfinite(centre.x) && std::isfinite(centre.y)) last_view_centre_ = centre;
    return last_view_centre_;
}

Vec2 Engine::view_to_world(Vec2 view) const { return view_centre() + view - kViewSize * 0.5f; }

Vec2 Engine::world_to_view(Vec2 world) const { return world - view_centre() + kViewSize * 0.5f; }

}  // namespace engine
