#pragma once

#include <optional>
#include <vector>

#include "engine/node.h"

namespace engine {

class Sprite;

// A rectangle of `size` world units centred on the object (turning and scaling with it)
// that reports presses and releases to its behaviour.
class TouchButton : public Node {
public:
    TouchButton(std::string name, Vec2 size);

    Vec2 size() const { return size_; }
    bool contains_world(Vec2 point) const;
    bool held() const { return held_finger_.has_value(); }
    // World position of the finger that holds the button, or of the pointer when idle.
    Vec2 finger_world_position() const;
    // A picture that shows the button's press, its frames in pairs: an even frame at rest
    // and the odd one after it pressed. Whenever the button is shown again its pictures
    // come back to rest, so a press that closed its panel or left its room never greets
    // the next opening. The picture must be a child of the button.
    void add_look(Sprite& picture);

protected:
    void on_running_changed(bool running) override;
    void on_shown_changed(bool shown) override;
    void on_exit_tree() override;

private:
    friend class TouchInput;
    Vec2 size_;
    std::optional<int> held_finger_;
    std::vector<Sprite*> looks_;
};

}  // namespace engine
