#include "engine/text_measure.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// DejaVu Sans Bold's advance widths for ' ' to '~', in font units of 2048 to the em
// (read from assets/fonts/DejaVuSans-Bold.ttf).
constexpr std::array<int, 95> kAdvances{
    713,  934,  1067, 1716, 1425, 2052, 1786, 627,  936,  936,  1071, 1716, 778,  850,  778,  748,  1425, 1425, 1425,
    1425, 1425, 1425, 1425, 1425, 1425, 1425, 819,  819,  1716, 1716, 1716, 1188, 2048, 1585, 1561, 1503, 1700, 1399,
    1399, 1681, 1714, 762,  762,  1587, 1305, 2038, 1714, 1741, 1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579,
    1483, 1485, 936,  748,  936,  1716, 1024, 1024, 1382, 1466, 1214, 1466, 1389, 891,  1466, 1458, 702,  702,  1362,
    702,  2134, 1458, 1407, 1466, 1466, 1010, 1219, 979,  1458, 1335, 1892, 1321, 1335, 1192, 1458, 748,  1458, 1716};
constexpr float kUnitsPerEm = 2048.0f;
// Any other character is taken as wide as the widest of these.
constexpr int kWidest = 2259;
// Ascent plus descent (1901 + 483), which is also the distance from one line to the next.
constexpr float kLineHeight = 2384.0f / kUnitsPerEm;
// The drawer rounds the pixel size to a whole number, up by at most half a pixel, and each
// advance to whole pixels; the ink of a line's end glyphs may reach past their advances
// (a "J" hangs to the left), by up to a sixteenth of the size.
constexpr float kSizeRounding = 0.5f;
constexpr float kPerGlyph = 0.3f;
constexpr float kPerLine = 2.0f;
constexpr float kInkOverhang = 1.0f / 16.0f;

int advance(unsigned char c) {
    if (c >= 32 && c < 32 + kAdvances.size()) return kAdvances[c - 32];
    return kWidest;
}

}  // namespace

Vec2 text_extent(std::string_view text, float font_size) {
    if (text.empty() || font_size <= 0.0f) return {};
    const float size = font_size + kSizeRounding;
    float widest = 0.0f;
    int lines = 1;
    long units = 0;
    int glyphs = 0;
    const auto end_line = [&] {
        if (glyphs > 0) {
            widest = std::max(widest, float(units) / kUnitsPerEm * size + kPerGlyph * float(glyphs) +
                                          kInkOverhang * size + kPerLine);
        }
        units = 0;
        glyphs = 0;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            end_line();
            ++lines;
            continue;
        }
        // A UTF-8 character counts once, at its lead byte.
        if ((c & 0xC0) == 0x80) continue;
        units += advance(c);
        ++glyphs;
    }
    end_line();
    // Each line's height is rounded up to whole pixels as well.
    return {widest, float(lines) * (kLineHeight * size + 1.0f) + kPerLine};
}

}  // namespace engine
