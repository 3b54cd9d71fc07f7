#include "engine/label.h"

namespace engine {

Label::Label(std::string name, std::string text, float font_size, TextAlign align, Colour colour)
    : Node(std::move(name)), text_(std::move(text)), font_size_(font_size), align_(align), colour_(colour) {}

void Label::draw_self(DrawList& out, const Transform& world, float opacity, int layer) const {
    if (opacity <= 0.0f || text_.empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::text;
    item.layer = layer;
    item.world = world;
    item.opacity = opacity;
    item.text = text_;
    item.font_size = font_size_;
    item.align = align_;
    item.colour = colour_;
    out.push_back(std::move(item));
}

}  // namespace engine
