#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <SDL_rect.h>

#include "engine/draw_list.h"
#include "engine/sdl/kept_textures.h"
#include "engine/sdl/picture_turner.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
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
    // The pictures that the rooms in use may show, and those they will show. On the
    // loading frame that brings their room in, rather than on the frame that shows them,
    // are read those wanted, and those of the smaller ones named (panels, marks, rings)
    // that have come back; while named, these stay however long they wait. The rest go by
    // the idle rule as any picture. Large ones that the rooms left behind go once this
    // frame is drawn.
    void use_pictures(const std::vector<std::string>& names, const std::vector<std::string>& wanted);
    // Whether the picture's pixels or full-size texture are held now.
    bool holds(const std::string& picture) const;
    // Pixel density of the output against the view, for sharp text on high-DPI screens.
    void set_text_scale(float scale) { text_scale_ = scale; }
    // The surface a software renderer made with SDL_CreateSoftwareRenderer draws on (one
    // made for a window finds the window's own): large turned pictures are blended straight
    // onto its pixels.
    void set_output_surface(SDL_Surface* surface) { output_surface_ = surface; }

private:
    // A picture's texture is made at its first draw that needs it; until then its pixels
    // wait, read at the first sight of its name. A large one that no draw has needed for a
    // while is let go, and read again when it is wanted.
    struct Picture {
        std::string name;
        SDL_Surface* pixels = nullptr;
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;  // none where the file could not be read
        long long used_at = 0;  // the frame it last made a copy or was drawn
        bool in_use = false;  // named by the rooms in use
        bool wanted = false;  // to be shown by the rooms in use
        bool opaque = false;
        // Every pixel the same: drawn as a fill.
        bool uniform = false;
        Colour colour{};
    };
    Picture& picture(const std::string& name);
    SDL_Surface* load_pixels(const std::string& name) const;
    SDL_Surface* take_pixels(Picture& picture);
    SDL_Texture* texture(Picture& picture);
    TTF_Font* font(int pixel_size);
    SDL_Texture* text_texture(const DrawItem& item, int pixel_size, int& w, int& h);
    // Draws items[index]; returns how many items after it were drawn with it.
    std::size_t draw_sprite(const DrawList& items, std::size_t index, Vec2 centre);
    void draw_text(const DrawItem& item, Vec2 anchor);
    void draw_rect(const DrawItem& item, Vec2 centre);
    // The software renderer's way: every picture from a copy kept at the size, turn and
    // fade it is drawn at, or turned here; false where no such copy can be had.
    bool draw_kept(Picture& picture, const SDL_Rect& src, Vec2 centre, Vec2 size, double degrees, std::uint8_t alpha);
    // Blends a large turned picture straight onto the output's pixels; false where the
    // output is not a surface of a kind the turner blends onto.
    bool draw_turned_here(Picture& picture, const SDL_Rect& src, float left, float top, int w, int h,
                          double degrees, std::uint8_t alpha);
    // Makes and keeps `src` of `from`, scaled to the key's size (or at its own), turned
    // and faded.
    SDL_Texture* make_copy(const KeptTextures::Key& key, SDL_Texture* from, const SDL_Rect& src, bool scales,
                           double degrees, std::uint8_t alpha);
    void release_unused_pictures();
    void release_left_behind();
    // Blends a fill of one colour straight onto the output's pixels, as SDL would blend it
    // there; false where the output is not a surface of a kind it blends onto.
    bool fill_here(const SDL_FRect& dst, Colour colour, std::uint8_t alpha);
    // The output's pixels that the renderer draws on.
    SDL_Rect output_viewport();
    // On the first frame of new rooms, a large picture that turns or may turn (a light,
    // in view or not) has its turner made, rather than on the frame it first turns in
    // view: its picture read from disk and scaled there took 15 to 22 ms.
    void prepare_turner(const DrawItem& item, Vec2 size);
    PictureTurner* turner(Picture& picture, const SDL_Rect& src, int w, int h, std::uint32_t order);
    // The pixels the software renderer draws on now, where a turner can blend onto them.
    SDL_Surface* turning_output() const;
    // Copies `src` of `texture` onto `dst` (in view units), scaled: only what the output shows.
    void copy_visible_part(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst);
    // Copies `texture` onto whole output pixels from its top left at `left`, `top`, so that
    // the renderer's rounding lands on them and nothing is scaled.
    void copy_unscaled(SDL_Texture* texture, const SDL_Rect& src, float left, float top);

    SDL_Renderer* renderer_;
    std::filesystem::path assets_dir_;
    float text_scale_;
    float pixels_per_unit_ = 1.0f;
    Vec2 last_view_centre_{};
    Vec2 output_size_{};
    std::map<std::string, Picture> pictures_;
    std::vector<std::string> in_use_, wanted_;
    bool rooms_changed_ = false;
    std::map<int, TTF_Font*> fonts_;
    struct CachedText {
        SDL_Texture* texture;
        int w, h;
    };
    std::map<std::tuple<std::string, int, unsigned>, CachedText> texts_;
    // SDL's software renderer scales, turns and fades a picture pixel by pixel at every
    // draw, through temporary pictures and its slowest blits: most of a frame where a
    // turning light is in view or a dash leaves its trail.
    bool software_ = false;
    long long frame_ = 0;
    float scale_x_ = 1.0f, scale_y_ = 1.0f;
    KeptTextures kept_;
    // Each keeps its picture's pixels in the order of the output's colours.
    struct Turner {
        std::unique_ptr<PictureTurner> turner;
        std::uint32_t order = 0;
    };
    std::map<std::tuple<const Picture*, int, int, int>, Turner> turners_;
    SDL_Surface* output_surface_ = nullptr;
};

}  // namespace engine
