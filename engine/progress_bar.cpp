/*
 * Draws a bar as two rectangles, the whole back first and then the filled part over it.
 */
#include "engine/progress_bar.h"

#include <algorithm>

namespace engine {

ProgressBar::ProgressBar(std::string name, Vec2 size, float max_value, Colour fill, Colour back)
    : Node(std::move(name)), size_(size), max_value_(max_value), fill_(fill), back_(back) {}

void ProgressBar::draw_self(DrawList& out, const Transform& world, float opacity, int layer) const {
    if (opacity <= 0.0f) return;
    DrawItem back;
    back.kind = DrawItem::Kind::rect;
    back.layer = layer;
    back.world = world;
    back.opacity = opacity;
    back.size = size_;
    back.colour = back_;
    out.push_back(back);

    // A maximum of zero or less shows an empty bar and avoids the division.
    const float ratio = max_value_ > 0.0f ? std::clamp(value_ / max_value_, 0.0f, 1.0f) : 0.0f;
    if (ratio <= 0.0f) return;
    DrawItem fill = back;
    // Rectangles are centred, so a narrower fill must also shift left: at a quarter of 200 it is
    // 50 wide and moves by -75, covering -100 to -50.
    fill.size = {size_.x * ratio, size_.y};
    // Keep the fill anchored on the bar's left end.
    fill.world = world * Transform::make({-size_.x * (1.0f - ratio) / 2.0f, 0.0f}, 0.0f, {1.0f, 1.0f});
    fill.colour = fill_;
    out.push_back(fill);
}

}  // namespace engine
