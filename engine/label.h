#pragma once

#include <string>

#include "engine/node.h"

namespace engine {

// A line (or several, split at '\n') of text anchored at the object's position.
class Label : public Node {
public:
    Label(std::string name, std::string text, float font_size, TextAlign align = TextAlign::centre,
          Colour colour = {});

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    float font_size() const { return font_size_; }
    TextAlign align() const { return align_; }

    // The box the text must stay in, in the label's own units. It lies centred on the
    // anchor, or starts at it (left) or ends at it (right) as the text is aligned, and is
    // centred on it from top to bottom. Text too large for it is drawn at a smaller size,
    // down to a readable limit; text that is too long even then is cut short with "...".
    // A zero side leaves that side free.
    Label& fit_into(Vec2 box);
    Vec2 box() const { return box_; }
    // The size the text is drawn at: the font size, or less where the box asks for it.
    float drawn_font_size() const { return drawn_font_size_; }
    // The text as drawn: the text, or its lines cut short where even the smallest size
    // leaves them too long for the box.
    const std::string& drawn_text() const { return drawn_text_; }
    // The drawn text's extent at the drawn size (see text_extent), in the label's own units.
    Vec2 drawn_extent() const;

    // The smallest size a fitted text is drawn at, against its font size.
    static constexpr float kSmallestScale = 0.4f;

protected:
    void draw_self(DrawList& out, const Transform& world, float opacity, int layer) const override;

private:
    void fit();
    bool fits(const std::string& text, float size) const;
    void cut_to_fit();

    std::string text_;
    float font_size_;
    TextAlign align_;
    std::string drawn_text_;
    Colour colour_;
    Vec2 box_{};
    float drawn_font_size_;
};

}  // namespace engine
