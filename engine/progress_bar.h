#pragma once

#include "engine/node.h"

namespace engine {

// A horizontal bar, filled from the left by value / max_value (shown clamped to 0..1).
class ProgressBar : public Node {
public:
    ProgressBar(std::string name, Vec2 size, float max_value, Colour fill, Colour back);

    float value() const { return value_; }
    void set_value(float value) { value_ = value; }
    float max_value() const { return max_value_; }

protected:
    void draw_self(DrawList& out, const Transform& world, float opacity, int layer) const override;

private:
    Vec2 size_;
    float max_value_;
    float value_ = 0.0f;
    Colour fill_;
    Colour back_;
};

}  // namespace engine
