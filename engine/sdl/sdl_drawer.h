#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "engine/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Draws a draw list through an SDL renderer: the 1200 x 540 view at one pixel per world
// unit, or any world rectangle at any scale. Images come from <assets>/images, the font from <assets>/fonts; a missing image is
// drawn as a magenta box so that it shows.
class SdlDrawer final : public Renderer {
public:
    SdlDrawer(SDL_Renderer* renderer, std::filesystem::path assets_dir, float text_scale = 1.0f);
    ~SdlDrawer() override;
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    void draw(const DrawList& items, Vec2 view_centre) override;
    // The world from `world_top_left` at `pixels_per_unit`, into an output of `output_size`
    // pixels (what lies beyond is culled).
    void draw_region(const DrawList& items, Vec2 world_top_left, float pixels_per_unit, Vec2 output_size);
    // Pixel density of the output against the view, for sharp text on high-DPI screens.
    void set_text_scale(float scale) { text_scale_ = scale; }

private:
    SDL_Texture* texture(const std::string& name);
    TTF_Font* font(int pixel_size);
    SDL_Texture* text_texture(const DrawItem& item, int pixel_size, int& w, int& h);
    void draw_sprite(const DrawItem& item, Vec2 centre);
    void draw_text(const DrawItem& item, Vec2 anchor);
    void draw_rect(const DrawItem& item, Vec2 centre);
    // Draws a turned picture from the kept ones; false where it is too large to keep.
    bool draw_kept_turn(SDL_Texture* picture, const SDL_Rect& src, Vec2 centre, Vec2 size, double degrees,
                        float opacity);
    SDL_Texture* turned_picture(SDL_Texture* picture, const SDL_Rect& src, int w, int h, int degrees);
    void forget_turned_pictures();

    SDL_Renderer* renderer_;
    std::filesystem::path assets_dir_;
    float text_scale_;
    float pixels_per_unit_ = 1.0f;
    Vec2 last_view_centre_{};
    Vec2 output_size_{};
    std::map<std::string, SDL_Texture*> textures_;
    std::map<int, TTF_Font*> fonts_;
    struct CachedText {
        SDL_Texture* texture;
        int w, h;
    };
    std::map<std::tuple<std::string, int, unsigned>, CachedText> texts_;
    // SDL's software renderer turns a picture pixel by pixel at every draw, which is most
    // of its frame when a dash leaves its trail: small turned pictures are kept, turned
    // once, by picture, frame, drawn size in pixels and whole degree.
    bool software_ = false;
    std::map<std::tuple<SDL_Texture*, int, int, int, int>, SDL_Texture*> turned_;
    long long turned_bytes_ = 0;
};

}  // namespace engine
