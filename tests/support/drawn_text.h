#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include <SDL_ttf.h>

#include "composition/blindspot_game.h"
#include "engine/geometry.h"

namespace blindspot::testing {

// The size in pixels that the game's drawer gives a text at a font size, at one pixel per
// world unit: the same font, pixel rounding and line wrapping as engine::SdlDrawer.
class DrawnText {
public:
    DrawnText() {
        if (!TTF_WasInit()) TTF_Init();
    }
    ~DrawnText() {
        for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    }
    DrawnText(const DrawnText&) = delete;
    DrawnText& operator=(const DrawnText&) = delete;

    engine::Vec2 size(const std::string& text, float font_size) {
        const int pixels = std::max(4, int(std::lround(font_size)));
        TTF_Font*& font = fonts_[pixels];
        if (!font) {
            const auto path = blindspot::BlindspotGame::assets_directory() / "fonts" / "DejaVuSans-Bold.ttf";
            font = TTF_OpenFont(path.c_str(), pixels);
        }
        if (!font || text.empty()) return {};
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
        if (!surface) return {};
        const engine::Vec2 out{float(surface->w), float(surface->h)};
        SDL_FreeSurface(surface);
        return out;
    }

private:
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace blindspot::testing
