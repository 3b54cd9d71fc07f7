#pragma once

#include <string>

#include "engine/node.h"

namespace engine {

// A textured quad of `size` world units (before scale), centred on the object. A texture
// with several frames is a horizontal strip of equal frames.
class Sprite : public Node {
public:
    Sprite(std::string name, std::string texture, Vec2 size, int frames = 1);

    const std::string& texture() const { return texture_; }
    Vec2 size() const { return size_; }
    int frames() const { return frames_; }
    int frame() const { return frame_; }
    // Out-of-range frames are clamped to the strip.
    void set_frame(int frame);

protected:
    void draw_self(DrawList& out, const Transform& world, float opacity, int layer) const override;

private:
    std::string texture_;
    Vec2 size_;
    int frames_;
    int frame_ = 0;
};

}  // namespace engine
