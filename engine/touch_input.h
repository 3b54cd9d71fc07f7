#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Engine;
class Node;
class TouchButton;

// View coordinates: 0..1200 by 0..540, origin at the top left of the view.
struct TouchEvent {
    enum class Type { press, move, release };
    Type type = Type::press;
    int finger = 0;
    Vec2 view{};
};

// The input the player used last: prompts name its controls, and the touch controls
// step aside while keys or a gamepad play.
enum class InputKind { touch, keys, pad };

// Fingers and the buttons they hold. A press goes to every running, shown button under
// the finger and holds until that finger lifts, wherever it moves.
class TouchInput {
public:
    void queue(TouchEvent event) { pending_.push_back(event); }
    // Forgets what arrived since the last frame: for a run that no finger may steer.
    void drop_pending() { pending_.clear(); }
    // Sees every event as it enters the game, at the start of its frame: one place where
    // a recorder catches the touches of every source.
    void set_observer(std::function<void(const TouchEvent&)> observer) { observer_ = std::move(observer); }
    // First step of every frame: the presses, moves and releases that arrived since.
    void dispatch(Engine& engine);

    // The pointer: the finger that went down last and is still down, else where the
    // last finger was.
    Vec2 pointer_view() const;
    std::optional<Vec2> finger_view(int finger) const;
    // Presses dispatched so far, of every finger.
    std::uint64_t presses() const { return presses_; }
    // Touch until a key or gamepad control says otherwise; its owner sets it back at a
    // touch of the player's own.
    InputKind input_kind() const { return input_kind_; }
    void set_input_kind(InputKind kind) { input_kind_ = kind; }

    // A held button that stops running or is hidden releases at once.
    void release_button(TouchButton& button);
    // A freed button is dropped without a report.
    void forget_button(TouchButton& button);

private:
    struct Finger {
        int id;
        Vec2 view;
        std::uint64_t order;
        std::vector<TouchButton*> held;
    };
    Finger* find(int id);
    const Finger* find(int id) const;
    void press(Engine& engine, int id, Vec2 view);
    void release(int id);

    std::vector<TouchEvent> pending_;
    std::vector<TouchEvent> dispatching_;
    std::function<void(const TouchEvent&)> observer_;
    std::vector<Finger> fingers_;
    Vec2 last_view_{600.0f, 270.0f};
    std::uint64_t next_order_ = 0;
    std::uint64_t presses_ = 0;
    InputKind input_kind_ = InputKind::touch;
};

}  // namespace engine
