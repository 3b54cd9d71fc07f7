#include "engine/label.h"

#include <algorithm>

#include "engine/text_measure.h"

namespace engine {

Label::Label(std::string name, std::string text, float font_size, TextAlign align, Colour colour)
    : Node(std::move(name)),
      text_(std::move(text)),
      font_size_(font_size),
      align_(align),
      drawn_text_(text_),
      colour_(colour),
      drawn_font_size_(font_size) {}

void Label::set_text(std::string text) {
    // Time labels write their text every frame; the fit is worked out only when it changes.
    if (text == text_) return;
    text_ = std::move(text);
    fit();
}

Label& Label::fit_into(Vec2 box) {
    box_ = box;
    fit();
    return *this;
}

bool Label::fits(const std::string& text, float size) const {
    const Vec2 e = text_extent(text, size);
    return (box_.x <= 0.0f || e.x <= box_.x) && (box_.y <= 0.0f || e.y <= box_.y);
}

void Label::fit() {
    drawn_text_ = text_;
    drawn_font_size_ = font_size_;
    if (fits(drawn_text_, drawn_font_size_)) return;
    // The extent grows in proportion to the size, bar a few fixed units of margin, so the
    // proportional guess is close and a few small steps finish it.
    const Vec2 extent = text_extent(text_, font_size_);
    float shrink = 1.0f;
    if (box_.x > 0.0f) shrink = std::min(shrink, box_.x / extent.x);
    if (box_.y > 0.0f) shrink = std::min(shrink, box_.y / extent.y);
    const float smallest = font_size_ * kSmallestScale;
    drawn_font_size_ = std::max(smallest, font_size_ * shrink);
    while (drawn_font_size_ > smallest && !fits(drawn_text_, drawn_font_size_)) {
        drawn_font_size_ = std::max(smallest, drawn_font_size_ * 0.97f);
    }
    if (!fits(drawn_text_, drawn_font_size_)) cut_to_fit();
}

void Label::cut_to_fit() {
    std::string out;
    std::size_t start = 0;
    while (start <= text_.size()) {
        const std::size_t end = std::min(text_.find('\n', start), text_.size());
        std::string line = text_.substr(start, end - start);
        if (box_.x > 0.0f && text_extent(line, drawn_font_size_).x > box_.x) {
            while (!line.empty() && text_extent(line + "...", drawn_font_size_).x > box_.x) {
                // A whole character: its continuation bytes, then its first.
                while (!line.empty()) {
                    const auto c = static_cast<unsigned char>(line.back());
                    line.pop_back();
                    if ((c & 0xC0) != 0x80) break;
                }
            }
            line += "...";
        }
        if (start > 0) out += '\n';
        out += line;
        start = end + 1;
    }
    // Lines beyond the box's height go, the last one kept ending in "...".
    while (box_.y > 0.0f && text_extent(out, drawn_font_size_).y > box_.y) {
        const std::size_t last = out.rfind('\n');
        if (last == std::string::npos) break;
        out.erase(last);
        if (out.size() < 3 || out.compare(out.size() - 3, 3, "...") != 0) out += "...";
    }
    drawn_text_ = std::move(out);
}

Vec2 Label::drawn_extent() const { return text_extent(drawn_text_, drawn_font_size_); }

void Label::draw_self(DrawList& out, const Transform& world, float opacity, int layer) const {
    if (opacity <= 0.0f || drawn_text_.empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::text;
    item.layer = layer;
    item.world = world;
    item.opacity = opacity;
    item.text = drawn_text_;
    item.font_size = drawn_font_size_;
    item.align = align_;
    item.colour = colour_;
    out.push_back(std::move(item));
}

}  // namespace engine
