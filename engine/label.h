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
    void set_text(std::string text) { text_ = std::move(text); }
    float font_size() const { return font_size_; }

protected:
    void draw_self(DrawList& out, const Transform& world, float opacity, int layer) const override;

private:
    std::string text_;
    float font_size_;
    TextAlign align_;
    Colour colour_;
};

}  // namespace engine
