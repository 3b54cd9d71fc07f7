/*
 * Turns a sprite's size, texture and current frame into one draw item, or none at zero opacity.
 */
#include "engine/sprite.h"

#include <algorithm>

namespace engine {

// At least one frame, or set_frame would give clamp an upper bound below its lower one, which is
// undefined.
Sprite::Sprite(std::string name, std::string texture, Vec2 size, int frames)
    : Node(std::move(name)), texture_(std::move(texture)), size_(size), frames_(std::max(frames, 1)) {}

void Sprite::set_frame(int frame) { frame_ = std::clamp(frame, 0, frames_ - 1); }

void Sprite::draw_self(DrawList& out, const Transform& world, float opacity, int layer) const {
    if (opacity <= 0.0f) return;
    DrawItem item;
    item.kind = DrawItem::Kind::sprite;
    item.layer = layer;
    item.world = world;
    item.opacity = opacity;
    item.size = size_;
    item.texture = texture_;
    item.frame = frame_;
    item.frames = frames_;
    out.push_back(std::move(item));
}

}  // namespace engine
