#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Colour {
    unsigned char r = 255, g = 255, b = 255, a = 255;
};

enum class TextAlign { left, centre, right };

// One thing to draw, in world coordinates. Items are drawn in ascending layer order,
// tree order among equals.
struct DrawItem {
    enum class Kind { sprite, text, rect };
    Kind kind = Kind::sprite;
    int layer = 0;
    Transform world;  // maps the item's unit box (or text origin) into the world
    float opacity = 1.0f;
    Vec2 size{};      // world size before the transform's scale
    std::string texture;
    int frame = 0;
    int frames = 1;
    std::string text;
    float font_size = 24.0f;
    TextAlign align = TextAlign::centre;
    Colour colour{};
};

using DrawList = std::vector<DrawItem>;

// Implemented by the window and by the off-screen PNG writer.
class Renderer {
public:
    virtual ~Renderer() = default;
    // The view shows 1200 x 540 world units centred on view_centre.
    virtual void draw(const DrawList& items, Vec2 view_centre) = 0;
};

}  // namespace engine
