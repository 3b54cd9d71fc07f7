#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace blindspot {

class GlobalVariableScope;

// The room transition: half a second in which the doors close over the source room and
// open on the destination. At a quarter the rooms trade places and the game room builds
// its level; the destination runs again by the end. Its state is the game state's Room
// and Player fields, which behaviours read.
class RoomTransition {
public:
    // The rooms and the game room's level build, bound once the tree exists.
    struct Rooms {
        engine::Node* Splash_room = nullptr;
        engine::Node* Start_room = nullptr;
        engine::Node* Lobby_room = nullptr;
        engine::Node* LevelSelection_room = nullptr;
        engine::Node* Game_room = nullptr;
        engine::Node* Player = nullptr;
    };

    // The transition clock never moves by more than this in one frame, so no step of the
    // timeline is skipped by a long frame.
    static constexpr double kMaxSwapStep = 0.05;

    explicit RoomTransition(GlobalVariableScope& g) : g_(g) {}

    void bind(const Rooms& rooms, std::function<void()> level_initialize);
    const Rooms& rooms() const { return rooms_; }
    // A transition request, as every requester makes it.
    void request(engine::Node* source, engine::Node* destination);
    // Advances a running transition by a frame.
    void advance(double delta);

private:
    GlobalVariableScope& g_;
    Rooms rooms_;
    std::function<void()> level_initialize_;
};

}  // namespace blindspot
