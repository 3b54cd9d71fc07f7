#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace engine {

// The size, in the units of `font_size`, that a label's text takes when drawn in the game's
// font (DejaVu Sans Bold), lines split at '\n'. It is worked out from the font's own advance
// widths, so it needs no font library and reads the same with or without a screen. It errs
// on the large side: the drawer rounds the pixel size and each glyph's advance to whole
// pixels, and this allows for both, so the drawn text is never larger than this.
Vec2 text_extent(std::string_view text, float font_size);

}  // namespace engine
