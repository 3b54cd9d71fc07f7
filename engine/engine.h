#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio_backend.h"
#include "engine/draw_list.h"
#include "engine/node.h"
#include "engine/physics_world.h"
#include "engine/touch_input.h"

namespace engine {

inline constexpr Vec2 kViewSize{1200.0f, 540.0f};

// The runtime: the object tree, its frame, and the services that objects reach through it.
class Engine {
public:
    // A frame never counts for more than this; a stall must not fling the game forward.
    static constexpr double kMaxFrameDelta = 0.25;

    explicit Engine(std::unique_ptr<AudioBackend> audio);
    ~Engine();

    // Runs before the tree's per-frame updates in every frame.
    void add_frame_start(std::function<void(double)> update) { frame_start_.push_back(std::move(update)); }
    // The tree enters the engine: every object's set-up runs, children before parents.
    Node& set_root(std::unique_ptr<Node> root);
    Node& root() const { return *root_; }
    // An absolute path whose first name is the root's.
    Node* find(std::string_view path) const;

    // The engine's share of a frame: the game's frame driver states the whole order.
    void run_frame(double delta);
    DrawList draw_list() const;
    void draw(Renderer& renderer) const;

    TouchInput& touch() { return touch_; }
    PhysicsWorld& physics() { return physics_; }
    AudioBackend& audio() { return *audio_; }

    void set_camera(Node* camera) { camera_ = camera; }
    Vec2 view_centre() const;
    Vec2 view_to_world(Vec2 view) const;
    Vec2 world_to_view(Vec2 world) const;
    Vec2 pointer_world() const { return view_to_world(touch_.pointer_view()); }

    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }
    std::uint64_t frames_run() const { return frames_run_; }

    // A room built behind the closed doors of a transition comes into use: its frame is a
    // loading frame, and the pictures of its sprites, hidden panels, pages and marks
    // included, are named for a renderer to read ahead of their showing.
    void room_in_use(const Node& room);
    // Whether the frame just run brought a room into use, or is the first.
    bool loading_frame() const { return loading_at_ == frames_run_; }
    // The pictures that the rooms in use may show.
    const std::vector<std::string>& pictures_in_use() const { return pictures_in_use_; }
    // A picture that the room being built will show soon, whatever its size: read ahead
    // with the room's own. Named before `room_in_use`.
    void want_picture(const std::string& name);
    const std::vector<std::string>& pictures_wanted() const { return pictures_wanted_; }

    void bury(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }

private:
    std::unique_ptr<AudioBackend> audio_;
    PhysicsWorld physics_;
    TouchInput touch_;
    std::vector<std::function<void(double)>> frame_start_;
    std::unique_ptr<Node> root_;
    Node* camera_ = nullptr;
    mutable Vec2 last_view_centre_{};
    std::vector<std::unique_ptr<Node>> graveyard_;
    bool quit_requested_ = false;
    std::uint64_t frames_run_ = 0;
    std::uint64_t loading_at_ = 0;
    std::vector<std::string> pictures_in_use_;
    std::vector<std::string> wanting_, pictures_wanted_;
};

}  // namespace engine
